// Decoding texts.txt and looking its keys up.
#include "core/text_table.h"

#include "core/localization.h"
#include "core/log.h"
#include "core/resources_dir.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/notice.h"

// Turns the bytes of a language's file into one string, TextTable, which later key lookups search.
// StringsFromFile drives it: build the path, read, decode, then have Texts_FillAll call
// StrFileReadParam for each key. The table must be loaded before any lookup, since an empty one
// finds no key.
std::string TextTable;

std::string TextTable_Decode(const std::vector<std::uint8_t>& bytes, bool* was_unicode) {
    std::string out;
    const bool unicode = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    if (was_unicode) *was_unicode = unicode;
    if (unicode) {
        out.reserve(bytes.size() / 2);
        // Starts past the two mark bytes and takes low byte first: E9 00 gives 0xE9. An odd last
        // byte is dropped.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            unsigned unit = bytes[i] | (bytes[i + 1] << 8);
            if (unit == 0) break;
            out.push_back(unit <= 0xFF ? static_cast<char>(unit) : '?');
        }
    } else {
        out.reserve(bytes.size());
        for (std::uint8_t b : bytes) {
            if (b == 0) break;
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

std::string TextTable_Unescape(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A "~" at the very end has no partner and is copied as it is.
        if (value[i] == '~' && i + 1 < value.size() && (value[i + 1] == 'r' || value[i + 1] == 'n')) {
            out.push_back(value[i + 1] == 'r' ? '\r' : '\n');
            ++i;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

std::string StrFileReadParam(const std::string& key) {
    // The "=" keeps TUTORIAL_TEXT1 from matching TUTORIAL_TEXT10.
    const std::string needle = key + "=";
    std::size_t at = TextTable.find(needle);
    if (at == std::string::npos) {
        plat::Notice_Show("StrFileReadParam", "StrFileReadParam: could not find string " + key);
        return {};
    }
    std::size_t start = at + needle.size();
    std::size_t cr = TextTable.find('\r', start);
    // A value with no carriage return after it counts as empty, without a notice.
    if (cr == std::string::npos) return {};
    // Unescaping comes after the cut, so a "~r" inside a value does not end it.
    return TextTable_Unescape(TextTable.substr(start, cr - start));
}

std::string TextTable_Path() {
    // The parts are joined without separators, so both directories must bring their own trailing
    // slash.
    if (ResourcesDir.empty()) ResourcesDir_Init();
    return ResourcesDir + LocalDir + "texts.txt";
}

int StringsFromFile() {
    const std::string path = TextTable_Path();
    auto bytes = plat::File_ReadAll(path);
    if (!bytes) {
        plat::Notice_Show("StringsFromFile", " can't read file " + path);
        return 0;
    }
    bool unicode = false;
    // The table must be replaced before Texts_FillAll, which reads it.
    TextTable = TextTable_Decode(*bytes, &unicode);
    if (unicode) Log("StringsFromFile:  is unicode");
    Texts_FillAll();
    return 0;
}

int Texts_Init() { return StringsFromFile(); }
