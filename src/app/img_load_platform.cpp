// The image loaders as the game calls them: through the platform's decoder.
#include "app/img_load.h"
#include "app/screen.h"
#include "platform/draw.h"

namespace {
// The static is built on the first call and lives until exit, so the reference handed out stays
// valid. Both lambdas capture nothing and just forward to the platform.
const ImageSource& PlatformSource() {
    static const ImageSource source{
        [](const std::string& path, int flags) { return plat::Image_Load(path, flags); },
        [](const std::string& path, int w, int h, int first, int count, int flags) {
            return plat::Image_LoadAnim(path, w, h, first, count, flags);
        }};
    return source;
}
}  // namespace

plat::ImageRef Img_Load(const std::string& name, int flags, int from_resources, int quiet) {
    return Img_LoadFrom(PlatformSource(), name, flags, from_resources, quiet);
}

plat::ImageRef Img_LoadAnim(const std::string& name, int frame_w, int frame_h, int frames, int flags,
                            int from_resources, int quiet) {
    return Img_LoadAnimFrom(PlatformSource(), name, frame_w, frame_h, frames, flags, from_resources, quiet);
}

// A null image draws nothing. At a screen width of 800 the picture goes out unscaled from the top
// left corner; at 1024 x 768 it is stretched to 1024 by 768.
void DrawBackground(plat::Image* img) {
    if (!img) return;
    if (ScreenW == 800)
        plat::DrawImage(img, 0, 0, 0);
    else
        plat::DrawImageStretched(img, 0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH), 0);
}
