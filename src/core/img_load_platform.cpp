// The image loaders as the game calls them: through the platform's decoder.
#include <vector>

#include "core/img_load.h"
#include "core/screen.h"
#include "platform/draw.h"
#include "platform/stream.h"

namespace {

std::optional<plat::PixelBuffer> ReadPicture(const std::string& path) {
    auto stream = plat::OpenStream(path, plat::FileMode::Read);
    if (!stream || stream->Size() <= 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream->Size()));
    if (!stream->ReadBytes(bytes.data(), bytes.size())) return std::nullopt;
    return plat::DecodeImage({bytes.data(), bytes.size()});
}

// A strip must be a whole number of frames across and down: any other picture
// was made for another frame size, and cutting it would give garbage frames.
plat::ImageRef LoadStrip(const std::string& path, int w, int h, int first, int count, int flags) {
    auto pixels = ReadPicture(path);
    if (!pixels || pixels->width % w != 0 || pixels->height % h != 0) return nullptr;
    return plat::Image_FromPixelsAnim(*pixels, w, h, first, count, flags);
}

const ImageSource& PlatformSource() {
    static const ImageSource source{
        [](const std::string& path, int flags) { return plat::Image_Load(path, flags); }, LoadStrip};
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
