#include "support/test_display.h"

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/system.h"

namespace testing_support {

bool OpenTestDisplay() {
    if (!plat::Platform_Init() || !plat::Display_Open(plat::DisplayMode{})) return false;
    plat::Display_SetPacing(false);
    return true;
}

void CloseTestDisplay() { plat::Display_Close(); }

std::vector<std::uint32_t> ScreenSquare(int x, int y, int side) {
    plat::ImageRef grab = plat::Image_Create(side, side, 1, plat::kImgDynamic);
    plat::GrabBackBuffer(grab.get(), x, y);
    const plat::PixelBuffer* px = grab->Lock();
    std::vector<std::uint32_t> out;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) out.push_back(px->ReadPixel(i, j) & 0xFFFFFFu);
    grab->Unlock();
    return out;
}

}  // namespace testing_support
