// The game's texts are Latin-1 bytes; SDL wants UTF-8 for window titles and message boxes.
#pragma once
#include <string>

namespace plat::detail {

inline std::string Latin1ToUtf8(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace plat::detail
