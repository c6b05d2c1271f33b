// The ten player profiles kept in the settings: finding, choosing, adding into
// a free slot, renaming and deleting. Names are Latin-1 text that only ever
// reaches config.txt, the score table and captions; files go by slot number.
#pragma once
#include <string>

constexpr float kDefaultFxVolume = 0.8f;
constexpr float kDefaultMusicVolume = 0.8f;
constexpr float kDefaultAmbientVolume = 0.5f;

// What the profiles reach outside the settings.
struct PlayerProfileHooks {
    void (*delete_match_files)(int slot) = nullptr;  // the slot's saved match
    void (*current_player_changed)() = nullptr;      // the menu's User caption
};
extern PlayerProfileHooks PlayerProfileLinks;

// The first used slot whose name equals name exactly (case counts), or -1.
int Player_FindByName(const std::string& name);
// The first slot not in use, or -1 when all ten are.
int Player_FirstFree();
// The first used slot other than slot, or -1.
int Player_FirstOtherUsed(int slot);
// The name config.txt holds for the slot; an empty one shows as "Anonymous".
std::string Player_ListName(int slot);

// Stores the name in the slot and in config.txt.
void Player_StoreName(int slot, const std::string& name);
// Deletes the slot's match files, names it "New Player" + (slot + 1), marks it
// free and clears its castle flags in memory. Its progress stays.
void Player_Delete(int slot);
// Makes the slot current and in use; a slot not in use first gets the
// default volumes.
void Player_Select(int slot);
// A new player in a freed slot starts afresh: progress, failures, tutorial
// bits, castle flags, the first-gamble flag and volumes as a first start has
// them, written to config.bin at once.
void Player_ResetProfile(int slot);
