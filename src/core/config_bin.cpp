// config.bin: the block table, defaults, and whole-file atomic reads and writes.
#include "core/config_bin.h"

#include <cmath>
#include <cstring>

#include "core/config.h"
#include "core/user_files.h"
#include "platform/files.h"

std::string CfgBinPath;

std::int32_t CfgBinReserved0[kPlayerSlots];
std::int32_t CfgBinReserved1[kPlayerSlots];
std::int32_t CfgBinReserved2[kPlayerSlots][kLevelSlots];
std::int32_t PlayerLastLevel[kPlayerSlots];
std::int32_t CfgBinReserved4[kPlayerSlots][kLevelSlots];
std::int32_t LevelStatus[kPlayerSlots][kLevelSlots];
std::int32_t LevelStarts[kPlayerSlots][kLevelSlots];
std::int32_t LevelBestTime[kPlayerSlots][kLevelSlots];
std::int32_t CfgBinReserved8[kPlayerSlots][kLevelSlots];
std::int32_t LevelTotalTime[kLevelSlots];
std::int32_t CfgBinReserved10[kPlayerSlots];
float FxVolume[kPlayerSlots];
float MusicVolume[kPlayerSlots];
float AmbientVolume[kPlayerSlots];
std::int32_t LevelFails[kPlayerSlots][kLevelSlots];
std::uint8_t CfgBinReserved16[4];
std::int32_t PlayerUsed[kPlayerSlots];
std::int32_t CastleCompleted[kPlayerSlots * kCastleCount];
std::int32_t TutStates[kPlayerSlots * kTutSteps];
std::int32_t GambleFirst[kPlayerSlots];
std::int32_t LoadingTotal = kLoadingTotalDefault;

std::size_t CfgBinOffset[kCfgBinTableRoom];
std::size_t CfgBinSizeOf[kCfgBinTableRoom];

namespace {

struct BlockSource {
    void* data;
    std::size_t size;
};

// Block 15 is a second copy of block 10: it reads into and writes from the same values.
const BlockSource kBlocks[kCfgBinBlocks] = {
    {CfgBinReserved0, sizeof CfgBinReserved0},   {CfgBinReserved1, sizeof CfgBinReserved1},
    {CfgBinReserved2, sizeof CfgBinReserved2},   {PlayerLastLevel, sizeof PlayerLastLevel},
    {CfgBinReserved4, sizeof CfgBinReserved4},   {LevelStatus, sizeof LevelStatus},
    {LevelStarts, sizeof LevelStarts},           {LevelBestTime, sizeof LevelBestTime},
    {CfgBinReserved8, sizeof CfgBinReserved8},   {LevelTotalTime, sizeof LevelTotalTime},
    {CfgBinReserved10, sizeof CfgBinReserved10}, {FxVolume, sizeof FxVolume},
    {MusicVolume, sizeof MusicVolume},           {AmbientVolume, sizeof AmbientVolume},
    {LevelFails, sizeof LevelFails},             {CfgBinReserved10, sizeof CfgBinReserved10},
    {CfgBinReserved16, sizeof CfgBinReserved16}, {PlayerUsed, sizeof PlayerUsed},
    {CastleCompleted, sizeof CastleCompleted},   {TutStates, sizeof TutStates},
    {GambleFirst, sizeof GambleFirst},           {&LoadingTotal, sizeof LoadingTotal},
};

bool g_table_ready = false;

// What config.bin holds on disk as far as this run knows (written or read by us).
std::vector<std::uint8_t> g_disk_image;
std::string g_disk_path;

void RememberDisk(const std::vector<std::uint8_t>& bytes) {
    g_disk_image = bytes;
    g_disk_path = CfgBinPath;
}

void EnsureTable() {
    if (!g_table_ready) CFGBIN_InitTable();
}

float SaneVolume(float v, float fallback) {
    if (!std::isfinite(v)) return fallback;
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

// Values that later divide or bound something must not come back unusable.
void SanitiseAfterLoad() {
    if (LoadingTotal <= 0) LoadingTotal = kLoadingTotalDefault;
    for (int p = 0; p < kPlayerSlots; ++p) {
        FxVolume[p] = SaneVolume(FxVolume[p], 0.8f);
        MusicVolume[p] = SaneVolume(MusicVolume[p], 0.8f);
        AmbientVolume[p] = SaneVolume(AmbientVolume[p], 0.5f);
    }
}

}  // namespace

void CFGBIN_InitTable() {
    std::size_t offset = 0;
    for (int b = 0; b < kCfgBinTableRoom; ++b) {
        std::size_t size = b < kCfgBinBlocks ? kBlocks[b].size : 0;
        CfgBinOffset[b] = offset;
        CfgBinSizeOf[b] = size;
        offset += size;
    }
    g_table_ready = true;
}

void CFGBIN_Defaults() {
    const int crt = PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0;
    const float fx = FxVolume[crt], music = MusicVolume[crt], ambient = AmbientVolume[crt];
    for (const BlockSource& b : kBlocks) std::memset(b.data, 0, b.size);
    for (int p = 0; p < kPlayerSlots; ++p) {
        CfgBinReserved10[p] = 5;
        LevelStatus[p][1] = -1;
        FxVolume[p] = fx;
        MusicVolume[p] = music;
        AmbientVolume[p] = ambient;
        GambleFirst[p] = 1;
    }
    LoadingTotal = kLoadingTotalDefault;
}

std::vector<std::uint8_t> CFGBIN_Image() {
    EnsureTable();
    std::vector<std::uint8_t> image(kCfgBinSize);
    for (int b = 0; b < kCfgBinBlocks; ++b) std::memcpy(image.data() + CfgBinOffset[b], kBlocks[b].data, kBlocks[b].size);
    return image;
}

void CFGBIN_ApplyImage(const std::vector<std::uint8_t>& bytes) {
    EnsureTable();
    plat::MemoryBuffer stream{std::vector<std::uint8_t>(bytes)};
    for (int b = 0; b < kCfgBinBlocks; ++b) CFGBIN_ReadBlock(stream, b, kBlocks[b].data);
    SanitiseAfterLoad();
}

bool CFGBIN_ReadBlock(plat::Stream& stream, int block, void* destination) {
    EnsureTable();
    if (block < 0 || block >= kCfgBinBlocks) return false;
    if (!stream.Seek(static_cast<std::int64_t>(CfgBinOffset[block]))) return false;
    // A file that ends inside the block keeps the program's values for the rest.
    std::size_t got = stream.Read(destination, CfgBinSizeOf[block]);
    return got == CfgBinSizeOf[block];
}

bool CFGBIN_LoadAll() {
    auto bytes = UserFile_Read(CfgBinPath, "CFGBIN_LoadAll");
    if (!bytes) return false;
    CFGBIN_ApplyImage(*bytes);
    // The next full save rewrites the file at its own size with the values
    // made sane: when that would change a byte, keep the file as it was too.
    if (CFGBIN_Image() != *bytes) UserFile_SetAside(CfgBinPath, "CFGBIN_LoadAll", true);
    RememberDisk(*bytes);
    return true;
}

bool CFGBIN_SaveAll() {
    if (!UserFile_MayWrite(CfgBinPath)) return false;
    const std::vector<std::uint8_t> image = CFGBIN_Image();
    // Every match save writes config.bin; most of the time nothing in it changed.
    if (g_disk_path == CfgBinPath && image == g_disk_image && plat::File_Exists(CfgBinPath)) return true;
    if (!plat::File_WriteAtomic(CfgBinPath, image.data(), image.size())) return false;
    RememberDisk(image);
    return true;
}

bool CFGBIN_WriteBlock(int block, const void* source) {
    EnsureTable();
    if (block < 0 || block >= kCfgBinBlocks) return false;
    if (!UserFile_MayWrite(CfgBinPath)) return false;
    // Start from the file as it is, so only this block changes on disk; bytes
    // the file lacks come from the program's values.
    std::vector<std::uint8_t> image = CFGBIN_Image();
    if (auto disk = plat::File_ReadAll(CfgBinPath)) {
        std::size_t keep = disk->size() < image.size() ? disk->size() : image.size();
        std::memcpy(image.data(), disk->data(), keep);
    }
    if (!source) source = kBlocks[block].data;
    std::memcpy(image.data() + CfgBinOffset[block], source, CfgBinSizeOf[block]);
    if (!plat::File_WriteAtomic(CfgBinPath, image.data(), image.size())) return false;
    RememberDisk(image);
    return true;
}
