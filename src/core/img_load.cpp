// The naming, failure and progress rules shared by both image loaders.
#include "core/img_load.h"

#include <stdexcept>

#include "core/loading_progress.h"
#include "core/log.h"

std::string AssetPrefix = "incbin::";
std::string LevelAssetPrefix = "incbin::";

namespace {

// Folds ASCII letters only, so the result does not depend on the locale and other bytes pass
// unchanged.
std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

plat::ImageRef Finish(plat::ImageRef img, const char* loader, const std::string& path, int quiet, int ticks) {
    if (!img) {
        if (quiet != 0) return nullptr;
        const std::string message = std::string(loader) + ": failed loading " + path;
        Log(message);
        throw std::runtime_error(message);
    }
    // Reached only with an image in hand, so a quiet miss moves the loading bar by nothing.
    Loading_AddProgress(ticks);
    return img;
}

}  // namespace

// Exactly 1 selects the resources folder and other values take AssetPrefix. The prefix keeps its
// case: "Gui\A.JPG" with 0 gives "incbin::gui\a.jpg".
std::string Img_Path(const std::string& name, int from_resources) {
    return (from_resources == 1 ? ResourcesDir : AssetPrefix) + Lower(name);
}

plat::ImageRef Img_LoadFrom(const ImageSource& source, const std::string& name, int flags, int from_resources,
                            int quiet) {
    const std::string path = Img_Path(name, from_resources);
    return Finish(source.load(path, flags), "Img_Load", path, quiet, 1);
}

plat::ImageRef Img_LoadAnimFrom(const ImageSource& source, const std::string& name, int frame_w, int frame_h,
                                int frames, int flags, int from_resources, int quiet) {
    const std::string path = Img_Path(name, from_resources);
    plat::ImageRef img;
    // A strip needs a positive frame size and count; anything else is a broken request.
    if (frame_w > 0 && frame_h > 0 && frames > 0) img = source.load_anim(path, frame_w, frame_h, 0, frames, flags);
    // A rejected size leaves img null without calling the source, so it takes the same quiet or
    // throwing path as a failed load. A strip counts 2 ticks, a single image 1.
    return Finish(std::move(img), "Img_LoadAnim", path, quiet, 2);
}
