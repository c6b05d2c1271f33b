// Start-up reading of both settings files into the settings globals.
#include "core/config.h"

#include "core/app_data_folder.h"
#include "core/game_state.h"
#include "core/level_counts.h"
#include "core/localization.h"
#include "core/user_files.h"
#include "core/value_text.h"
#include "platform/files.h"

// Start-up runs through CFG_Load: it settles the folder, builds the paths, applies config.txt and
// then brings in config.bin. The text comes first because it sets PlayerCrt and that player's
// volumes, which CFGBIN_Defaults then copies to every slot. Volumes stored in config.bin replace
// those copies.
std::string PlayerNames[kPlayerSlots];
int PlayerCrt = 0;
int UsersCount = 10;
int SlowPC = 0;
float BgLight = 1.0f;
int FirstRun = 0;

namespace {

std::string ValueOr(const std::string& text, const char* key, const char* fallback) {
    // A key with nothing after its equals sign counts as missing.
    std::string v = CFG_Read_ParamA(text, key);
    return v.empty() ? std::string(fallback) : v;
}

float VolumeOr(const std::string& text, const char* key, float fallback) {
    // Out-of-range numbers are clamped, not rejected: a parsed 1.7 becomes 1.
    float v = Str_ToFloat(ValueOr(text, key, ""), fallback);
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

}  // namespace

void CFG_SetPaths() {
    CfgTxtPath = AppData_Path("config.txt");
    CfgBinPath = AppData_Path("config.bin");
}

void CFG_ApplyText(const std::string& text) {
    for (int p = 0; p < kPlayerSlots; ++p)
        PlayerNames[p] = ValueOr(text, ("PLAYER" + std::to_string(p)).c_str(), "Anonymous");
    PlayerCrt = Str_ToInt(ValueOr(text, "PLAYER_CRT", "0"));
    // PlayerCrt indexes the volume arrays just below, so it must be in range first; 10 becomes 0.
    if (PlayerCrt < 0 || PlayerCrt >= kPlayerSlots) PlayerCrt = 0;
    FxVolume[PlayerCrt] = VolumeOr(text, "FX_VOL", 0.8f);
    MusicVolume[PlayerCrt] = VolumeOr(text, "MUSIC_VOL", 0.8f);
    AmbientVolume[PlayerCrt] = VolumeOr(text, "AMBIENT_VOL", 0.5f);
    WindowedMode = Str_ToInt(ValueOr(text, "WINDOWED_MODE", "0"));
    LevelsCount = Str_ToInt(ValueOr(text, "LEVELS_COUNT", "211"));
    UsersCount = Str_ToInt(ValueOr(text, "USERS_COUNT", "10"));
    SlowPC = Str_ToInt(ValueOr(text, "SLOW_PC", "0"));
    BgLight = Str_ToFloat(ValueOr(text, "BG_LIGHT", "1.0"), 1.0f);
    std::string version = CFG_Read_ParamA(text, "VERSION");
    if (!version.empty()) VersionText = version;
}

void CFG_Load() {
    GetAppDataFolder();
    CFG_SetPaths();

    auto bytes = UserFile_Read(CfgTxtPath, "CFG_Load");
    std::string text;
    if (bytes) {
        text.assign(bytes->begin(), bytes->end());
    } else {
        // A config.txt that is there but unreadable keeps the players' names: leave it be.
        if (!UserFile_Exists(CfgTxtPath)) CFG_CreateDefault();
        // Start-up goes on from the built-in text even when config.txt could not be written.
        text = CFG_DefaultText();
    }
    CFG_ApplyText(text);

    // Offsets must exist before blocks are read or written.
    CFGBIN_InitTable();
    if (UserFile_Exists(CfgBinPath)) {
        FirstRun = 0;
        // Blocks a short file lacks keep their defaults, not zeros.
        CFGBIN_Defaults();
        CFGBIN_LoadAll();
    } else {
        FirstRun = 1;
        // CFGBIN_SaveAll writes the arrays as they stand, so the defaults go in first.
        CFGBIN_Defaults();
        CFGBIN_SaveAll();
    }
}
