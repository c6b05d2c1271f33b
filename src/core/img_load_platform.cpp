// The image loaders as the game calls them: through the platform's decoder.
#include "core/img_load.h"
#include "core/screen.h"
#include "platform/draw.h"

namespace {

// Strips must be whole frames across and down (Image_LoadStrip).
const ImageSource& PlatformSource() {
    static const ImageSource source{
        [](const std::string& path, int flags) { return plat::Image_Load(path, flags); }, plat::Image_LoadStrip};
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

void DrawBackground(plat::Image* img) {
    if (!img) return;
    if (ScreenW == 800)
        plat::DrawImage(img, 0, 0, 0);
    else
        plat::DrawImageStretched(img, 0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH), 0);
}
