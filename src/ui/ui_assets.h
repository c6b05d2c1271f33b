// Loading the interface's images from the embedded store. A required image
// that is missing ends the program with "Img_Load: failed loading <path>".
#pragma once
#include <string>

#include "platform/image.h"

// Single image, or a strip of `frames` cells of w x h when frames is not 1.
plat::ImageRef UiImg_Load(const std::string& path, int frames = 1, int w = 0, int h = 0);
// Null instead of an error when the file is missing.
plat::ImageRef UiImg_LoadOptional(const std::string& path, int frames = 1, int w = 0, int h = 0);
// A file beside the program (localised images), required.
plat::ImageRef UiImg_LoadFile(const std::string& path);
