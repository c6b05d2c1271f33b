/*
 * Opens a display for drawing tests and reads back what was drawn, either as a square of the back
 * buffer or as the window after each flip. The picture helpers supply something to draw and a way
 * to change it between frames.
 */
#include "support/test_display.h"

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/system.h"

namespace testing_support {

bool OpenTestDisplay() {
    // The display is opened only if the platform came up.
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

plat::ImageRef PatternedPicture(int w, int h, std::uint32_t argb, bool round) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(w, h, plat::PixelFormat::BGRA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Doubled coordinates keep the centre whole. In a 20 x 20 picture the corner (0, 0)
            // gives 800, above 400, and is clear, while (10, 0) gives exactly 400 and is kept.
            const int dx = 2 * x - w, dy = 2 * y - h;
            const bool outside = round && dx * dx + dy * dy > w * h;
            // Only the low five bits change, so the tint stays within blue: at (3, 2) the value is
            // 27.
            p.WritePixel(x, y, outside ? 0u : argb ^ static_cast<std::uint32_t>((x * 7 + y * 3) & 31));
        }
    return plat::Image_FromPixels(p, 0);
}

void WriteAPixel(const plat::ImageRef& img, int i) {
    plat::PixelBuffer* px = img->Lock();
    // The picture must be more than 10 pixels wide and high.
    px->WritePixel(10, 10, 0xFF000000u | static_cast<std::uint32_t>(i * 40));
    img->Unlock();
}

std::vector<std::vector<std::uint8_t>> WindowsOfFrames(int frames, const std::function<void(int i)>& draw) {
    plat::ResetDrawState();
    plat::SetClsColor(1, 2, 3);
    plat::Cls();
    plat::Display_Flip();
    std::vector<std::vector<std::uint8_t>> windows;
    for (int i = 0; i < frames; ++i) {
        draw(i);
        plat::Display_Flip();
        windows.push_back(plat::Display_ReadWindow().data);
    }
    return windows;
}

}  // namespace testing_support
