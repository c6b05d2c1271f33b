// Boards drawn as small ASCII pictures for tests: one character per cell.
//   .  empty cell        #  void cell          1..7  gems
//   W  multicolour (8)   L  launcher (9)       T  tar (15)
//   B  bacteria (12)     C  coin (19)          G  golden click piece (11)
// A second picture of the same size can mark cells:
//   c one chain, d two chains, f frozen, P overlay, S spawn cell,
//   2 two tile layers, 0 no tile layer, b bomb, l laser, g golden
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/random.h"

namespace boardtest {

struct TestBoard {
    std::unique_ptr<Board> board = std::make_unique<Board>();
    plat::Random random{12345};
    Board& b() { return *board; }
};

std::unique_ptr<TestBoard> Make(const std::vector<std::string>& rows, const std::vector<std::string>& marks = {});
// Fills the board from pictures (48-pixel cells at the origin, no spawn cells
// unless marked, one tile layer everywhere unless marked).
void Fill(Board& b, const std::vector<std::string>& rows, const std::vector<std::string>& marks = {});
// The pieces as a picture in the same characters.
std::vector<std::string> Picture(const Board& b);
// Cells of the current match, as a picture: 'x' in the match, '.' not.
std::vector<std::string> MatchPicture(const Board& b);
// Runs frames of `ms` milliseconds until nothing moves (or the limit).
int Settle(Board& b, float ms = 16.0f, int maxFrames = 2000);
// Every invariant of a board between frames; empty when all hold.
std::string CheckInvariants(const Board& b, bool settled);

char KindChar(int kind);
int CharKind(char c);

}  // namespace boardtest
