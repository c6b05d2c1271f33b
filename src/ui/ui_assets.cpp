// Embedded interface images, required or optional.
#include "ui/ui_assets.h"

#include <stdexcept>

#include "app/log.h"

namespace {
constexpr const char* kAssetPrefix = "incbin::";

plat::ImageRef LoadFrom(const std::string& name, int frames, int w, int h) {
    if (frames != 1 && frames > 0 && w > 0 && h > 0)
        return plat::Image_LoadAnim(name, w, h, 0, frames, plat::kImgDefault);
    return plat::Image_Load(name, plat::kImgDefault);
}

[[noreturn]] void Fail(const std::string& path) {
    Log("Img_Load: failed loading " + path);
    throw std::runtime_error("Img_Load: failed loading " + path);
}
}  // namespace

plat::ImageRef UiImg_Load(const std::string& path, int frames, int w, int h) {
    plat::ImageRef img = LoadFrom(kAssetPrefix + path, frames, w, h);
    if (!img) Fail(path);
    return img;
}

plat::ImageRef UiImg_LoadOptional(const std::string& path, int frames, int w, int h) {
    return LoadFrom(kAssetPrefix + path, frames, w, h);
}

plat::ImageRef UiImg_LoadFile(const std::string& path) {
    plat::ImageRef img = plat::Image_Load(path, plat::kImgDefault);
    if (!img) Fail(path);
    return img;
}
