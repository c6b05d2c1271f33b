// Loading the interface's images through the game's image loaders, so they
// count loading ticks and fail the way every required image does.
#pragma once
#include <string>

#include "platform/image.h"

// Single image, or a strip of `frames` cells of w x h when frames is not 1.
plat::ImageRef UiImg_Load(const std::string& path, int frames = 1, int w = 0, int h = 0);
// Null instead of an error when the file is missing.
plat::ImageRef UiImg_LoadOptional(const std::string& path, int frames = 1, int w = 0, int h = 0);
// A required file of the resources folder (localised images), by its name there.
plat::ImageRef UiImg_LoadResource(const std::string& name);
