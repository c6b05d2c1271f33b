// Player profiles over the settings' per-player arrays.
#include "core/player_profiles.h"

#include <algorithm>

#include "core/config.h"
#include "core/config_bin.h"
#include "core/config_text.h"
#include "core/player_name.h"

// Both hooks are null until they are set, so each call below tests its pointer first.
PlayerProfileHooks PlayerProfileLinks;

namespace {
constexpr int kBlockPlayerUsed = 17;

bool InRange(int slot) { return slot >= 0 && slot < kPlayerSlots; }
std::string PlayerKey(int slot) { return "PLAYER" + std::to_string(slot); }
}  // namespace

// Only a flag of exactly 1 counts as used, so the "New Player3" left in a deleted slot 2 is not
// found. The lowest slot wins when names repeat.
int Player_FindByName(const std::string& name) {
    for (int p = 0; p < kPlayerSlots; ++p)
        if (PlayerUsed[p] == 1 && PlayerNames[p] == name) return p;
    return -1;
}

int Player_FirstFree() {
    for (int p = 0; p < kPlayerSlots; ++p)
        if (PlayerUsed[p] != 1) return p;
    return -1;
}

int Player_FirstOtherUsed(int slot) {
    for (int p = 0; p < kPlayerSlots; ++p)
        if (p != slot && PlayerUsed[p] == 1) return p;
    return -1;
}

std::string Player_ListName(int slot) {
    const std::string value = CFG_ReadKey(PlayerKey(slot));
    return value.empty() ? "Anonymous" : value;
}

void Player_StoreName(int slot, const std::string& name) {
    if (!InRange(slot)) return;
    // The cleaned name goes to memory and file alike, so a later search must use the cleaned
    // spelling: "Al\nex" is stored as "Alex".
    PlayerNames[slot] = PlayerName_ForConfig(name);
    CFG_WriteKey(PlayerKey(slot), PlayerNames[slot]);
}

void Player_Delete(int slot) {
    if (!InRange(slot)) return;
    // Runs first, while the slot still has its old name and used flag. PlayerCrt is not changed
    // here, even when it names this slot.
    if (PlayerProfileLinks.delete_match_files) PlayerProfileLinks.delete_match_files(slot);
    Player_StoreName(slot, "New Player" + std::to_string(slot + 1));
    PlayerUsed[slot] = 0;
    CFGBIN_WriteBlock(kBlockPlayerUsed);
    // The flags lie in one flat array, kCastleCount per slot, so slot 2 starts at 2 *
    // kCastleCount.
    std::fill_n(CastleCompleted + slot * kCastleCount, kCastleCount, 0);
}

void Player_Select(int slot) {
    if (!InRange(slot)) return;
    PlayerCrt = slot;
    CFG_WriteKey("PLAYER_CRT", std::to_string(slot));
    // This test has to come before the flag is set below; afterwards no slot would look new and
    // the default volumes would not be applied.
    if (PlayerUsed[slot] != 1) {
        FxVolume[slot] = kDefaultFxVolume;
        MusicVolume[slot] = kDefaultMusicVolume;
        AmbientVolume[slot] = kDefaultAmbientVolume;
    }
    PlayerUsed[slot] = 1;
    CFGBIN_WriteBlock(kBlockPlayerUsed);
    // Called last, so the hook already sees the new PlayerCrt, volumes and used flag.
    if (PlayerProfileLinks.current_player_changed) PlayerProfileLinks.current_player_changed();
}

void Player_ResetProfile(int p) {
    if (!InRange(p)) return;
    CfgBinReserved0[p] = 0;
    CfgBinReserved1[p] = 0;
    PlayerLastLevel[p] = 0;
    CfgBinReserved10[p] = 5;
    for (int l = 0; l < kLevelSlots; ++l) {
        CfgBinReserved2[p][l] = 0;
        CfgBinReserved4[p][l] = 0;
        LevelStatus[p][l] = 0;
        LevelStarts[p][l] = 0;
        LevelBestTime[p][l] = 0;
        CfgBinReserved8[p][l] = 0;
        LevelFails[p][l] = 0;
    }
    // Must follow the loop, which has just zeroed this entry along with the rest.
    LevelStatus[p][1] = -1;
    FxVolume[p] = kDefaultFxVolume;
    MusicVolume[p] = kDefaultMusicVolume;
    AmbientVolume[p] = kDefaultAmbientVolume;
    std::fill_n(CastleCompleted + p * kCastleCount, kCastleCount, 0);
    std::fill_n(TutStates + p * kTutSteps, kTutSteps, 0);
    GambleFirst[p] = 1;
    CFGBIN_SaveAll();
}
