// The seven castles: build levels, parts, layers and water of each city, its
// garden's plant list and parameters, the enjoyment it must reach, the
// completion sequence and the move on to the next city.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/config_bin.h"
#include "meta/castle_parts.h"


constexpr int kCastleLevelsMax = 8;
constexpr int kCastleLevelElemsMax = 8;
constexpr int kCastlePlantInfoMax = 64;
constexpr int kCastleWatersMax = 56;

struct CastlePlantInfo {
    int ptype = 0;
    int price = 0;
    int enjoy_points = 0;
    float water_nourish = 0, pests_nourish = 0, water_decay = 0, pests_decay = 0;
    int avail_default = 0;
    int available = 0;
};


class Castle {
public:
    int levels_no = 0;
    std::array<int, kCastleLevelsMax> level_elems_no{};
    std::array<int, kCastleLevelsMax * kCastleLevelElemsMax> elems{};
    int layers_no = 0;
    std::array<int, 8> layers_id{};
    std::array<int, kCastleWatersMax> cwaters{};
    int water_count = 0;
    int id = 0;
    std::string name;
    // The plants map's pixels, read once; planted footprints (800 x 600).
    plat::PixelBuffer plants_map_pixels;
    bool plants_map_read = false;
    // Where planted footprints lie (800 x 600), made when the first is
    // stamped: until then nothing is planted, and reading it finds nothing.
    plat::PixelBuffer plants_collision_map;
    int plant_y_min = -1, plant_y_max = 600;
    int crt_level = 0;
    std::vector<CastlePlantInfo> plants_info;
    std::shared_ptr<BldsGhost> blds_ghost;
    int enjoyment_target = 10;
    float plants_size_max = 1.0f, plants_size_min = 0.5f;
    int next_castle = -1;
    int falling_gen_timer = 0;
    int water_price = 50, water_radius = 70, pests_price = 50, pests_radius = 70;
    int plants_many_threshold1 = 20, plants_many_threshold2 = 30, plants_many_threshold3 = 40;
    float plants_many_coef1 = 1.1f, plants_many_coef2 = 1.2f, plants_many_coef3 = 1.3f;
    int elem_built_id = -1;
    // The goddess's counters start as her reset leaves them (-1: not yet counted).
    int ishtar_cnt_angry = -1, ishtar_cnt2_angry = 0, ishtar_cnt_unhappy = 0, ishtar_cnt_happy = 0;
    float enjoyment_onentry = -1.0f, enjoyment_onexit = -1.0f;
    int completed_timer = -1;
    int completed_anim_state = -1;
    int completed_slide_done = 0;

    static Castle* Create(const std::string& name, int levels);
    std::string DefinitionFile() const;
    void InfoFromFile();
    void LoadPlantsMap();
    // The plants map, loaded on first use.
    const plat::PixelBuffer* PlantsMapPixels();
    void ClearCollisionMap();
    plat::PixelBuffer& CollisionMapToStamp();
    void Reset();
    void VisibleSet(int show);
    void ElemAdd(int level, int elem_id);
    void WaterAdd(int water_id);
    void LayerAdd(int z, int x, int y);
    int CheckLevelComplete() const;
    void GoNextLevel();
    void GoToLevel(int level);
    float Compute_Enjoyment(int with_extra, int ptype);
    int CheckCompleted();
    void CompletedAnim(int frame_ms);
    void OnCompleted();
    void GoNextCastle();
    int GetLastElemBuilt() const;
    void CopyToSave(CastleSave& save) const;
    void CopyFromSave(const CastleSave& save);
    // The parts of one build level (non-auxiliary), in their order.
    std::vector<CastleElem*> LevelElems(int level) const;
};

int CastlePlantInfo_GetSlot(const Castle& castle, int ptype);
// Appends an entry; none past 64.
CastlePlantInfo* CastlePlantInfo_Create(Castle& castle, int ptype, int price, int enjoy_points, float water_nourish,
                                        float pests_nourish, float water_decay, float pests_decay, int avail_default);

extern std::vector<std::unique_ptr<Castle>> Castles;
extern int CastleFirst;
extern std::array<CastleSave, kCastleCount> CastleSaves;
extern int CastleCompletedId;
extern int GardenPlantCount;
extern int DebugFullEnjoyment;
extern int WaterFxEnabled;
extern int GfxLayerTimer;

Castle* Castle_Current();
void Castle_SetCurrent(int id);
void Castle_ShowCurrent();
void Castle_OnCompletedSlideDone();
// Sparks over the current castle's parts for `ms`, shown among the display lists.
void Castle_SparkleParts(int ms);
void Castle_UpdateOnGarden(int frame_ms);

// Start-up: the castles, their parts, layers, water and scenery, from the
// city table. Fails loudly when a fixed table would overflow.
void Castles_InitAll();
void Castle_BuildAll();
// The corner fronds, clouds and sun rays of a castle (-1: the main menu).
void Castle_SceneryCreate(int castle);
// The build menu's debug keys; returns 1 when the part buttons must be rebuilt.
struct CastleDebugKeys {
    bool ctrl_c, f5, f6, t;
    int digit_held;  // 1..7, 0 none
    bool buttons_animating;
};
int GB_DebugKeys(const CastleDebugKeys& keys);

// The plant kinds by number, as the definition files name them.
int PlantKind_FromName(const std::string& name);
