#include "support/test_display.h"

#include "platform/display.h"
#include "platform/system.h"

namespace testing_support {

bool OpenTestDisplay() {
    if (!plat::Platform_Init() || !plat::Display_Open(plat::DisplayMode{})) return false;
    plat::Display_SetPacing(false);
    return true;
}

void CloseTestDisplay() { plat::Display_Close(); }

}  // namespace testing_support
