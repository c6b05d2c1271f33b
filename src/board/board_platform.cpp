// Connects the board's file warnings to the platform's modal notice. The
// game calls this once at start-up; tests and tools leave the board alone.
#include "board/board_platform.h"

#include "platform/notice.h"

void Board_ConnectPlatform(Board& b) {
    b.asks.notice = [](const std::string& title, const std::string& text) { plat::Notice_Show(title, text); };
}
