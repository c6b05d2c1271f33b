// config.txt: the default text, reading a key, rewriting a key in place.
#include "core/config_text.h"

#include "core/log.h"
#include "core/player_name.h"
#include "core/user_files.h"
#include "platform/files.h"

// Keys are looked up by scanning the raw text, with no parsed copy kept. CFG_FindValue locates a
// value, and both reading and replacing build on it, so they agree on what counts as a key. The
// key functions for the file read it afresh on each call, and writes replace it whole.
std::string CfgTxtPath;

namespace {

// A value ends at the first line break of either kind, so a hand-edited file
// with LF-only lines reads and rewrites one line at a time.
std::size_t ValueEnd(const std::string& text, std::size_t start) {
    return text.find_first_of("\r\n", start);
}

// An unreadable file gives empty text; CFG_WriteKey then finds no key in it and leaves the file
// alone.
std::string LoadText() {
    auto bytes = plat::File_ReadAll(CfgTxtPath);
    if (!bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

const std::string& CFG_DefaultText() {
    static const std::string text =
        "PLAYER0=New Player\r\nPLAYER1=New Player\r\nPLAYER2=New Player\r\nPLAYER3=New Player\r\n"
        "PLAYER4=New Player\r\nPLAYER5=New Player\r\nPLAYER6=New Player\r\nPLAYER7=New Player\r\n"
        "PLAYER8=New Player\r\nPLAYER9=New Player\r\nPLAYER_CRT=0\r\nFX_VOL=0.800000012\r\n"
        "MUSIC_VOL=0.800000012\r\nAMBIENT_VOL=0.500000000\r\nWINDOWED_MODE=0\r\nLEVELS_COUNT=150\r\n"
        "USERS_COUNT=10\r\nSLOW_PC=0\r\nBG_LIGHT=1.00000000";
    return text;
}

// In "A=1\r\nFX_VOL=0.5" the key FX_VOL matches at 5, after a line break, and the result is 12.
// The key VOL matches inside FX_VOL but is refused, because an underscore precedes it.
std::size_t CFG_FindValue(const std::string& text, const std::string& key) {
    const std::string needle = key + "=";
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        if (at == 0 || text[at - 1] == '\r' || text[at - 1] == '\n') return at + needle.size();
    }
    return std::string::npos;
}

std::string CFG_Read_ParamA(const std::string& text, const std::string& key) {
    std::size_t start = CFG_FindValue(text, key);
    if (start == std::string::npos) return {};
    std::size_t end = ValueEnd(text, start);
    if (end == std::string::npos) {
        // The last line has no line break; its value still runs to the end.
        Log("CFG_Read_ParamA: failed to find end of param " + key);
        end = text.size();
    }
    return text.substr(start, end - start);
}

std::string CFG_ReplaceValue(const std::string& text, const std::string& key, const std::string& value) {
    std::size_t start = CFG_FindValue(text, key);
    if (start == std::string::npos) return text;
    std::size_t end = ValueEnd(text, start);
    if (end == std::string::npos) end = text.size();
    // Every value passes through PlayerName_ForConfig, not only names. The old line break and all
    // other lines are carried over untouched.
    return text.substr(0, start) + PlayerName_ForConfig(value) + text.substr(end);
}

bool CFG_CreateDefault() {
    if (!UserFile_MayWrite(CfgTxtPath)) return false;
    const std::string& text = CFG_DefaultText();
    return plat::File_WriteAtomic(CfgTxtPath, text.data(), text.size());
}

std::string CFG_ReadKey(const std::string& key) {
    auto bytes = UserFile_Read(CfgTxtPath, "CFG_ReadKey");
    if (!bytes) {
        // Only a missing file is recreated; one that exists but cannot be read is not overwritten.
        if (!UserFile_Exists(CfgTxtPath)) CFG_CreateDefault();
        // The caller gets an empty string even when defaults were just written, so it needs its
        // own fallback.
        return {};
    }
    return CFG_Read_ParamA(std::string(bytes->begin(), bytes->end()), key);
}

bool CFG_WriteKey(const std::string& key, const std::string& value) {
    if (!UserFile_MayWrite(CfgTxtPath)) return false;
    if (!plat::File_Exists(CfgTxtPath) && !CFG_CreateDefault()) return false;
    const std::string text = LoadText();
    const std::string changed = CFG_ReplaceValue(text, key, value);
    // Equal text means the value is already there or the key is absent; both return true without a
    // write.
    if (changed == text) return true;
    return plat::File_WriteAtomic(CfgTxtPath, changed.data(), changed.size());
}
