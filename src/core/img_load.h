// Loading the game's images by name: embedded assets through "incbin::",
// files of the resources folder through ".\resources\". Names are
// lower-cased first, so callers may write them in any case. A required image
// that cannot be loaded is logged and ends the program with a runtime error
// naming the full path; a quiet one just gives null.
#pragma once
#include <functional>
#include <string>

#include "core/resources_dir.h"
#include "platform/image.h"

extern std::string AssetPrefix;       // "incbin::"
extern std::string LevelAssetPrefix;  // "incbin::"

plat::ImageRef Img_Load(const std::string& name, int flags, int from_resources, int quiet);
plat::ImageRef Img_LoadAnim(const std::string& name, int frame_w, int frame_h, int frames, int flags,
                            int from_resources, int quiet);

// Frame 0 as the full-screen background (stretched when the screen is not 800 wide).
void DrawBackground(plat::Image* img);
inline void DrawBackground(const plat::ImageRef& img) { DrawBackground(img.get()); }

// The path a loader opens: the prefix and the lower-cased name.
std::string Img_Path(const std::string& name, int from_resources);

// Where the pictures come from; the game uses the platform's loaders, tests
// put their own in.
struct ImageSource {
    std::function<plat::ImageRef(const std::string& path, int flags)> load;
    std::function<plat::ImageRef(const std::string& path, int frame_w, int frame_h, int first, int count, int flags)>
        load_anim;
};
plat::ImageRef Img_LoadFrom(const ImageSource& source, const std::string& name, int flags, int from_resources,
                            int quiet);
plat::ImageRef Img_LoadAnimFrom(const ImageSource& source, const std::string& name, int frame_w, int frame_h,
                                int frames, int flags, int from_resources, int quiet);
