// Writing the generated sounds: 16-bit PCM WAV and Ogg Vorbis.
#pragma once
#include <string>

#include "synth.h"

namespace sg {

// Each returns the number of bytes written, 0 on failure.
std::size_t WriteWav(const std::string& path, const Buffer& mono);
std::size_t WriteOgg(const std::string& path, const Buffer& left, const Buffer* right, float quality);

}  // namespace sg
