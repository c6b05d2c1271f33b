// Embedded interface images, required or optional.
#include "ui/ui_assets.h"

#include "core/img_load.h"

namespace {

// Sends each load to the strip loader or the single-image loader; a strip needs a positive cell
// size and a positive frame count other than 1, and anything else loads as one image.
plat::ImageRef LoadEmbedded(const std::string& name, int frames, int w, int h, int quiet) {
    if (frames != 1 && frames > 0 && w > 0 && h > 0)
        return Img_LoadAnim(name, w, h, frames, plat::kImgDefault, 0, quiet);
    return Img_Load(name, plat::kImgDefault, 0, quiet);
}

}  // namespace

plat::ImageRef UiImg_Load(const std::string& path, int frames, int w, int h) {
    return LoadEmbedded(path, frames, w, h, 0);
}

// Differs from UiImg_Load only in the quiet flag.
plat::ImageRef UiImg_LoadOptional(const std::string& path, int frames, int w, int h) {
    return LoadEmbedded(path, frames, w, h, 1);
}

plat::ImageRef UiImg_LoadResource(const std::string& name) { return Img_Load(name, plat::kImgDefault, 1, 0); }
