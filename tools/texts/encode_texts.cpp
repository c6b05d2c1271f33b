// Turns an authored text file (UTF-8, any line ends) into the form the game
// reads: CR LF after every line, either UTF-16 LE behind an FF FE mark or
// one Latin-1 byte per character. Characters beyond Latin-1 fail the build,
// since the game's fonts cannot draw them.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool DecodeUtf8(const std::string& in, std::vector<unsigned>& out, std::string& error) {
    for (std::size_t i = 0; i < in.size();) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        unsigned cp;
        int extra;
        if (c < 0x80) cp = c, extra = 0;
        else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0) cp = c & 0x07, extra = 3;
        else {
            error = "bad UTF-8 at byte " + std::to_string(i);
            return false;
        }
        if (i + extra >= in.size() + (extra == 0 ? 1 : 0)) {
            error = "cut UTF-8 at byte " + std::to_string(i);
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(in[i + k]) & 0xC0) != 0x80) {
                error = "bad UTF-8 at byte " + std::to_string(i + k);
                return false;
            }
        }
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + extra;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s utf16|latin1 <in> <out>\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "encode_texts: cannot read %s\n", argv[2]);
        return 1;
    }
    std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned> chars;
    std::string error;
    if (!DecodeUtf8(src, chars, error)) {
        std::fprintf(stderr, "encode_texts: %s: %s\n", argv[2], error.c_str());
        return 1;
    }

    std::vector<unsigned> lines;  // the text with CR LF line ends, a line end after the last line
    int line = 1;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        unsigned cp = chars[i];
        if (cp == '\r') continue;
        if (cp == '\n') {
            lines.push_back('\r');
            lines.push_back('\n');
            ++line;
            continue;
        }
        if (cp > 0xFF) {
            std::fprintf(stderr, "encode_texts: %s:%d: character U+%04X is not Latin-1\n", argv[2], line, cp);
            return 1;
        }
        lines.push_back(cp);
    }
    if (!lines.empty() && lines.back() != '\n') {
        lines.push_back('\r');
        lines.push_back('\n');
    }

    std::string out;
    if (mode == "utf16") {
        out += '\xFF';
        out += '\xFE';
        for (unsigned cp : lines) {
            out += static_cast<char>(cp & 0xFF);
            out += static_cast<char>(cp >> 8);
        }
    } else if (mode == "latin1") {
        for (unsigned cp : lines) out += static_cast<char>(cp);
    } else {
        std::fprintf(stderr, "encode_texts: unknown mode %s\n", mode.c_str());
        return 2;
    }
    std::ofstream o(argv[3], std::ios::binary | std::ios::trunc);
    o.write(out.data(), static_cast<std::streamsize>(out.size()));
    return o ? 0 : 1;
}
