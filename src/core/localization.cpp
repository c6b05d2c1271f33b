// Reading localization.txt: language folder, version text, voice-over switch.
#include "core/localization.h"

#include <stdexcept>

#include "core/log.h"
#include "core/resources_dir.h"
#include "core/value_text.h"
#include "platform/files.h"

std::string LocalDir = "default/";
std::string VersionText = "1.1";
int VoiceOver = 0;

namespace {

// Finds key from `from` on; returns where its value starts (npos when the
// key or the carriage return after it is missing) and the value itself.
std::size_t FindValue(const std::string& text, const char* key, std::size_t from, std::string& value) {
    // The value is written only on success. After a miss it still holds the previous key's text,
    // so callers must test the returned position.
    std::size_t at = text.find(key, from);
    if (at == std::string::npos) return std::string::npos;
    std::size_t start = at + std::char_traits<char>::length(key);
    std::size_t cr = text.find('\r', start);
    if (cr == std::string::npos) return std::string::npos;
    value = text.substr(start, cr - start);
    return start;
}

}  // namespace

bool Localization_IsSafeFolder(const std::string& folder) {
    if (folder.empty()) return true;
    if (folder[0] == '/' || folder[0] == '\\') return false;
    if (folder.size() >= 2 && folder[1] == ':') return false;  // a drive letter
    std::size_t i = 0;
    // Compares whole path segments: "a/../b" is refused at its second segment, while "a..b"
    // passes. The <= lets i reach the end after a trailing slash, where the segment is empty.
    while (i <= folder.size()) {
        std::size_t j = folder.find_first_of("/\\", i);
        if (j == std::string::npos) j = folder.size();
        if (folder.compare(i, j - i, "..") == 0) return false;
        i = j + 1;
    }
    // Read as unsigned so that bytes from 0x80 up, as in accented names, are not negative and
    // taken for control characters.
    for (unsigned char c : folder)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

void Localization_FromText(const std::string& text) {
    std::string folder = "default";
    // Empty text selects the default folder but leaves VersionText and VoiceOver as they were.
    if (!text.empty()) {
        std::string value;
        std::size_t from = 0;
        std::size_t at = FindValue(text, "LOCAL=", 0, value);
        if (at != std::string::npos) {
            folder = value;
            from = at;
        }
        // Cleared first, so text without a VO value switches the voice-over off; a missing VERSION
        // keeps the old text.
        VoiceOver = 0;
        at = FindValue(text, "VERSION=", from, value);
        if (at != std::string::npos) VersionText = value;
        // Each search starts at the previous value, so VERSION is looked for only after LOCAL. If
        // VERSION is missing, VO is searched from the beginning of the text.
        from = at == std::string::npos ? 0 : at;
        if (FindValue(text, "VO=", from, value) != std::string::npos) VoiceOver = Str_ToInt(value);
    }
    if (!Localization_IsSafeFolder(folder)) {
        Log("Localization_Load: refused folder outside the resources: " + folder + ", using default");
        folder = "default";
    }
    Log("local: " + folder);
    LocalDir = folder + "/";
}

void Localization_Load() {
    if (ResourcesDir.empty()) ResourcesDir_Init();
    const std::string path = ResourcesDir + "localization.txt";
    auto bytes = plat::File_ReadAll(path);
    if (!bytes) throw std::runtime_error("Localization_Load: failed loading " + path);
    Localization_FromText(std::string(bytes->begin(), bytes->end()));
}
