// Keeping player names harmless wherever they are written.
#include "core/player_name.h"

namespace {
// Taking an unsigned char matters: a Latin-1 byte such as 0xE9 compares as 233 and passes, where a
// negative char would fall below 0x20.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
}  // namespace

std::string PlayerName_ForConfig(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name)
        if (!IsControl(c)) out.push_back(static_cast<char>(c));
    return out;
}

std::string PlayerName_ForFileName(const std::string& part) {
    std::string out;
    out.reserve(part.size());
    for (unsigned char c : part) {
        bool bad = IsControl(c) || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
                   c == '<' || c == '>' || c == '|';
        out.push_back(bad ? '_' : static_cast<char>(c));
    }
    // Both dots of a pair are overwritten and the search resumes there, so "a...b" becomes
    // "a__.b"; a lone dot stays.
    for (std::size_t at = out.find(".."); at != std::string::npos; at = out.find("..", at)) out[at] = out[at + 1] = '_';
    if (out.empty()) out.push_back('_');
    return out;
}
