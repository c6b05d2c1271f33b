// The castles (see castle.h).
#include "meta/castle.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/config.h"
#include "core/config_bin.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/log.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_scene_objects.h"
#include "meta/castle_boxes.h"
#include "meta/castle_cities.h"
#include "meta/castle_file.h"
#include "meta/color_res.h"
#include "meta/garden.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/saved_game.h"
#include "meta/scenery.h"
#include "meta/wallpaper_screen.h"
#include "meta/water.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

// Runs the castles from creation to completion: it loads their garden rules, tracks the current
// build level, scores the garden and plays the completion sequence. A castle's id is also its
// index in Castles, and CastleCrt picks the current one. After Create, the Add methods fill in
// parts, water and layers; Castle_SetCurrent then returns a castle to its starting state before
// play. CheckCompleted starts the sequence once the last level's parts and the enjoyment are both
// there, and afterwards drives CompletedAnim, which pays out through OnCompleted.
std::vector<std::unique_ptr<Castle>> Castles;
int CastleFirst = cities::kFirstCity;
std::array<CastleSave, kCastleCount> CastleSaves;
// Set by OnCompleted before its message box opens, because the box text and the wallpaper screen
// both take the castle from here; -1 until a castle is completed.
int CastleCompletedId = -1;
// A by-product of Compute_Enjoyment, so it is as fresh as the last full computation; the debug
// shortcut there leaves it untouched.
int GardenPlantCount = 0;
int DebugFullEnjoyment = 0;
int WaterFxEnabled = 1;

namespace {

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// above 127 can be.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool CompletionDialogOnTop() {
    if (Dlg_IsTop(MsgBox_CastleCompleted_UI) || Dlg_IsTop(MsgBox_CastlesCompletedPic_UI) ||
        Dlg_IsTop(MsgBox_CastlesCompleted_UI) || Dlg_IsTop(MsgBox_WallConfirm_UI))
        return true;
    return Dlg_IsTop(Wall_UI) != 0;
}

}  // namespace

// The kind number is the position in this table, so "rose" gives 8 and "3" gives 15. Reordering
// the names would renumber the kinds. The match is case-sensitive, and -1 means unknown.
int PlantKind_FromName(const std::string& name) {
    static const char* const kKinds[] = {"dahlia",   "gazania",  "hibiscus", "cherry",       "daffodil",    "hosta",
                                         "lily",     "zinnia",   "rose",     "scolymus",     "carnation",   "rose_red",
                                         "tulip",    "cherry_white", "lily_yellow", "3"};
    for (int k = 0; k < 16; ++k)
        if (name == kKinds[k]) return k;
    return -1;
}

int CastlePlantInfo_GetSlot(const Castle& castle, int ptype) {
    for (std::size_t i = 0; i < castle.plants_info.size(); ++i)
        if (castle.plants_info[i].ptype == ptype) return static_cast<int>(i);
    return -1;
}

// Returns null once the list is full. The returned pointer goes into a vector, so the next entry
// added may move the storage and leave it dangling. A new entry starts with available equal to its
// default.
CastlePlantInfo* CastlePlantInfo_Create(Castle& castle, int ptype, int price, int enjoy_points, float water_nourish,
                                        float pests_nourish, float water_decay, float pests_decay, int avail_default) {
    if (castle.plants_info.size() >= static_cast<std::size_t>(kCastlePlantInfoMax)) return nullptr;
    castle.plants_info.push_back({ptype, price, enjoy_points, water_nourish, pests_nourish, water_decay, pests_decay,
                                  avail_default, avail_default});
    return &castle.plants_info.back();
}

// Takes the next free index as id, so the order of creation fixes the ids. The castle is put into
// Castles before its ghost and goddess counters are set up, and the returned pointer stays valid
// as the vector grows because the castle itself lives on the heap.
Castle* Castle::Create(const std::string& name, int levels) {
    if (Castles.size() >= static_cast<std::size_t>(kCastleCount)) throw std::runtime_error("Castle.Create: more than 7 castles");
    if (levels < 0 || levels > kCastleLevelsMax) throw std::runtime_error("Castle.Create: more than 8 levels");
    auto c = std::make_unique<Castle>();
    c->id = static_cast<int>(Castles.size());
    c->name = name;
    c->levels_no = levels;
    Castles.push_back(std::move(c));
    Castle* castle = Castles.back().get();
    BldsGhost::Create(castle->id);
    Ishtar_Reset(*castle);
    return castle;
}

// Lowercases the name alone, not the directory: "Agade" gives agade.txt under CastlesDir.
std::string Castle::DefinitionFile() const { return CastlesDir + Lower(name) + ".txt"; }

// Appends the file's plants to plants_info, so a second call would add them again; lookups by kind
// would still find the first entry. A missing file is logged and leaves the castle's present
// values in force.
void Castle::InfoFromFile() {
    const std::string path = DefinitionFile();
    const auto bytes = plat::Store_Find(path);
    if (!bytes) {
        Log("Castle.InfoFromFile: Failed opening file: " + path);
        return;
    }
    // The reader starts from the castle's present values, so whatever it leaves alone is written
    // back unchanged below. Thresholds and coefficients are not copied in, so for them
    // CastleInfo's own defaults apply.
    CastleInfo info;
    info.plants_size_min = plants_size_min;
    info.plants_size_max = plants_size_max;
    info.enjoyment_target = enjoyment_target;
    info.water_price = water_price;
    info.water_radius = water_radius;
    info.pests_price = pests_price;
    info.pests_radius = pests_radius;
    std::vector<std::string> log;
    Castle_ReadInfo({reinterpret_cast<const char*>(bytes->data), bytes->size}, info, log);
    for (const std::string& line : log) Log(line);
    for (const CastlePlantLine& p : info.plants) {
        const int kind = PlantKind_FromName(p.name);
        // An unknown name costs one plant, not the whole file: the rest of the list is still read.
        if (kind < 0) {
            Log("Castle.InfoFromFile: unknown plant = " + p.name);
            continue;
        }
        CastlePlantInfo_Create(*this, kind, p.price, p.enjoy_points, p.water_nourish, p.pests_nourish, p.water_decay,
                               p.pests_decay, p.avail_default);
    }
    plants_size_min = info.plants_size_min;
    plants_size_max = info.plants_size_max;
    enjoyment_target = info.enjoyment_target;
    water_price = info.water_price;
    water_radius = info.water_radius;
    pests_price = info.pests_price;
    pests_radius = info.pests_radius;
    plants_many_threshold1 = info.many_threshold[0];
    plants_many_threshold2 = info.many_threshold[1];
    plants_many_threshold3 = info.many_threshold[2];
    plants_many_coef1 = info.many_coef[0];
    plants_many_coef2 = info.many_coef[1];
    plants_many_coef3 = info.many_coef[2];
}

void Castle::LoadPlantsMap() {
    // Only its pixels are ever read: the picture itself is not kept.
    const plat::ImageRef plants_map = Img_Load(CastlesDir + name + "_plants_map.bmp", plat::kImgDefault, 0, 0);
    // Set before the picture is examined, so that without a picture the row limits stay at -1 and
    // 600, just outside a 600-row screen.
    plant_y_min = -1;
    plant_y_max = 600;
    if (plants_map) {
        plants_map_pixels = plants_map->Copy(0);
        PlantsMap_Rows(plants_map_pixels, plant_y_min, plant_y_max);
    }
    // Set even when the load failed; otherwise PlantsMapPixels would try the missing file again on
    // every call.
    plants_map_read = true;
}

const plat::PixelBuffer* Castle::PlantsMapPixels() {
    if (!plants_map_read) LoadPlantsMap();
    // Null tells the caller that there is no usable map.
    return plants_map_pixels.width > 0 ? &plants_map_pixels : nullptr;
}

void Castle::ClearCollisionMap() { std::fill(plants_collision_map.data.begin(), plants_collision_map.data.end(), 0); }

// Allocates the 800 x 600 buffer on first use. ClearCollisionMap zeroes it without freeing it, so
// later stamps reuse the same memory.
plat::PixelBuffer& Castle::CollisionMapToStamp() {
    if (plants_collision_map.data.empty()) plants_collision_map = plat::PixelBuffer::Make(800, 600);
    return plants_collision_map;
}

// Returns the castle to its first level with its default parts and plants. Plant::DestroyAll is
// not tied to this castle, so the collision map is cleared along with it, or footprints would
// remain with no plant on them.
void Castle::Reset() {
    crt_level = 0;
    for (int i = 0; i < CastleElemCount; ++i) {
        CastleElem& e = *CastleElems[i];
        // Parts already in their default state are skipped, so Build runs for real changes alone.
        if (e.castle_id == id && e.built != e.is_built_default) e.Build(e.is_built_default, 1, 1);
    }
    Plant::DestroyAll();
    ClearCollisionMap();
    for (CastlePlantInfo& p : plants_info) p.available = p.avail_default;
    elem_built_id = -1;
    completed_timer = -1;
    completed_anim_state = -1;
    completed_slide_done = 0;
    Ishtar_Reset(*this);
    WaterFxEnabled = 1;
    DebugFullEnjoyment = 0;
}

// Unbuilt parts are left untouched, whether showing or hiding. Layers sit in CastleLayers in
// blocks of 8 per castle: layer 2 of castle 3 is entry 26.
void Castle::VisibleSet(int show) {
    for (int l = 0; l < layers_no; ++l) CastleLayers[id * 8 + l]->VisibleSet(show);
    for (int w = 0; w < water_count; ++w)
        if (Water* water = Water_ById(cwaters[w])) water->VisibleSet(show);
    Scenery_ShowCastle(id, show);
    for (int i = 0; i < CastleElemCount; ++i) {
        CastleElem& e = *CastleElems[i];
        if (e.castle_id == id && e.built) e.VisibleSet(show);
    }
    Plants_VisibleSet(show);
    blds_ghost->VisibleSet(show);
}

void Castle::ElemAdd(int level, int elem_id) {
    if (level < 0 || level >= kCastleLevelsMax || level_elems_no[level] >= kCastleLevelElemsMax)
        throw std::runtime_error("Castle.ElemAdd: more than 8 parts in a level of castle " + std::to_string(id));
    // Each level owns a row of 8 slots, filled from the left: the third part of level 2 lands at 2
    // * 8 + 2 = 18. The count goes up in the same step.
    elems[level * kCastleLevelElemsMax + level_elems_no[level]++] = elem_id;
}

void Castle::WaterAdd(int water_id) {
    if (water_count >= kCastleWatersMax) throw std::runtime_error("Castle.WaterAdd: too many water bodies");
    cwaters[water_count++] = water_id;
}

void Castle::LayerAdd(int z, int x, int y) {
    if (layers_no >= 8) throw std::runtime_error("Castle.LayerAdd: more than 8 layers in castle " + std::to_string(id));
    auto layer = std::make_shared<CastleLayer>();
    GObj_Init(*layer, kGObjCastleLayer);
    layer->z = z;
    layer->x = x;
    layer->y = y;
    layer->id = layers_no;
    layer->castle_id = id;
    // The first layer added is loaded as a JPEG, which has no transparency, so it must be the
    // backdrop; later ones are PNGs that can be laid over it.
    layer->file_ext_name = layers_no == 0 ? ".jpg" : ".png";
    // Grown to full size at once, because castles write to fixed positions and not at the end.
    if (static_cast<int>(CastleLayers.size()) < kCastleLayersMax) CastleLayers.resize(kCastleLayersMax);
    CastleLayers[id * 8 + layers_no] = layer;
    layers_id[layers_no] = layers_no;
    ++layers_no;
}

std::vector<CastleElem*> Castle::LevelElems(int level) const {
    std::vector<CastleElem*> out;
    if (level < 0 || level >= kCastleLevelsMax) return out;
    for (int k = 0; k < level_elems_no[level]; ++k) out.push_back(CastleElems[elems[level * kCastleLevelElemsMax + k]].get());
    return out;
}

// A level without parts counts as complete, and so does an index outside the table, since
// LevelElems returns an empty list for both.
int Castle::CheckLevelComplete() const {
    for (const CastleElem* e : LevelElems(crt_level))
        if (!e->built) return 0;
    return 1;
}

void Castle::GoNextLevel() {
    Log("Castle.GoNextLevel: castle " + std::to_string(id) + " level = " + std::to_string(crt_level));
    // Stops at the last level: with 5 levels the index stays at 4, where CheckCompleted can still
    // see it.
    if (crt_level < levels_no - 1) ++crt_level;
}

void Castle::GoToLevel(int level) {
    Log("Castle.GoToLevel: castle " + std::to_string(id) + " level = " + std::to_string(level));
    if (level >= 0 && level < levels_no) crt_level = level;
}

// Scores the garden's plants, optionally with one more of kind ptype as a what-if. The extra plant
// is not added to the garden or to GardenPlantCount.
float Castle::Compute_Enjoyment(int with_extra, int ptype) {
    if (DebugMode == 1 && DebugFullEnjoyment == 1) return static_cast<float>(enjoyment_target);
    std::vector<CastleGardenPlant> plants;
    Plants_OfCurrent(plants);
    std::vector<GardenPlantJoy> joy;
    for (const CastleGardenPlant& p : plants) {
        const int slot = CastlePlantInfo_GetSlot(*this, p.ptype);
        if (slot < 0) Log("Castle.Compute_Enjoyment: hmm.. plant not found in castle " + std::to_string(p.ptype));
        // A plant this castle does not list is passed on with -1 points and not dropped, so it
        // still takes its place in the list.
        joy.push_back({slot < 0 ? -1 : plants_info[slot].enjoy_points, p.enjoyment});
    }
    GardenPlantCount = static_cast<int>(plants.size());
    int extra = -1;
    if (with_extra) {
        const int slot = CastlePlantInfo_GetSlot(*this, ptype);
        // A kind the castle does not list leaves extra at -1, though with_extra is still passed on
        // as set.
        if (slot >= 0) extra = plants_info[slot].enjoy_points;
    }
    const GardenJoyRules rules{{plants_many_threshold1, plants_many_threshold2, plants_many_threshold3},
                               {plants_many_coef1, plants_many_coef2, plants_many_coef3},
                               enjoyment_target};
    return Garden_Enjoyment(rules, joy, with_extra != 0, extra);
}

// Returns 1 while the sequence runs. The call that detects completion only arms state 0 and
// returns 0; the sequence itself starts on the next call.
int Castle::CheckCompleted() {
    if (completed_anim_state != -1) {
        CompletedAnim(static_cast<int>(FrameMs));
        return 1;
    }
    if (CompletionDialogOnTop()) return 0;
    // The cheap tests come first, so the enjoyment is computed only when the last level is fully
    // built.
    if (crt_level >= levels_no - 1 && CheckLevelComplete() && Compute_Enjoyment(0, -1) >= enjoyment_target)
        completed_anim_state = 0;
    return 0;
}

// State 0 starts the slide, 1 waits, 2 waits for the message box to go, 3 waits for a key, and 4
// rests until Reset.
void Castle::CompletedAnim(int frame_ms) {
    switch (completed_anim_state) {
        case 0:
            completed_timer = 3000;
            completed_anim_state = 1;
            completed_slide_done = 0;
            Garden_CompletionSlideStart();
            break;
        case 1:
            completed_timer -= frame_ms;
            // Both conditions are needed: at least 3000 ms must pass, and
            // Castle_OnCompletedSlideDone must have reported the end of the slide. The timer may
            // run below zero while the slide finishes.
            if (completed_timer <= 0 && completed_slide_done) {
                // Opens the message box before state 2 begins; state 2 takes the box's absence
                // from the top as its sign to move on.
                OnCompleted();
                completed_anim_state = 2;
            }
            break;
        case 2:
            if (!Dlg_IsTop(MsgBox_CastleCompleted_UI)) completed_anim_state = 3;
            break;
        case 3:
            if (plat::GetChar() != 0) {
                Wall_Open(1, CastleCompletedId);
                completed_anim_state = 4;
            }
            break;
        default: break;
    }
}

void Castle::OnCompleted() {
    Log("Castle.OnCompleted: castle " + std::to_string(id));
    // The pots are copied first, because the payout is worked out from them and they are emptied
    // right after.
    std::array<int, 7> pots{};
    for (int c = 0; c < 7; ++c) pots[c] = ColorResPots[c];
    Money_Add(Castle_CompletionMoney(pots));
    for (int c = 0; c < 7; ++c) ColorResPots[c] = ColorResGained[c] = 0;
    ColorResSum = 0;
    Brc = 0;
    // Flags are stored per player in rows of kCastleCount.
    if (CastleCrt >= 0) CastleCompleted[PlayerCrt * kCastleCount + CastleCrt] = 1;
    // Saving comes after the payout and the emptied pots, so that both are in place when it runs.
    Match_Save(LevelCrt, 0);
    CFGBIN_WriteBlock(18);
    CastleCompletedId = id;
    MsgBox_CastleCompleted_Open();
    Castle_SparkleParts(60000);
}

// Moves play to the next castle, carrying over the plants unlocked here. A next_castle of -1 ends
// the chain.
void Castle::GoNextCastle() {
    // Ends the one-minute sparkle that OnCompleted started.
    GfxLayerTimer = 0;
    if (next_castle == -1) {
        Match_OnCastlesCompleted();
        return;
    }
    std::vector<int> unlocked;
    for (const CastlePlantInfo& p : plants_info)
        if (p.available == 1) unlocked.push_back(p.ptype);
    // Resets the next castle, which puts its plants back to their defaults. The unlocked kinds
    // must therefore be applied after this call, as the loop below does.
    Castle_SetCurrent(next_castle);
    GObj_RemoveAll();
    Castle_ShowCurrent();
    Castle& next = *Castles[next_castle];
    for (int kind : unlocked) {
        const int slot = CastlePlantInfo_GetSlot(next, kind);
        // Kinds are matched by ptype, since the two castles may list them in different slots;
        // kinds the next castle lacks are dropped.
        if (slot >= 0) next.plants_info[slot].available = 1;
    }
}

int Castle::GetLastElemBuilt() const {
    int best = -1, stamp = -1;
    for (int i = 0; i < CastleElemCount; ++i) {
        const CastleElem& e = *CastleElems[i];
        // With equal stamps the later part in the list wins, and a built part stamped -1 still
        // counts. The result is -1 only when nothing is built.
        if (e.castle_id == id && e.built && e.built_id >= stamp) {
            best = e.id;
            stamp = e.built_id;
        }
    }
    return best;
}

// The timer and the slide flag are not saved; CopyFromSave works out the flag from the state.
void Castle::CopyToSave(CastleSave& s) const {
    s.elem_built_id = elem_built_id;
    s.enjoyment_onexit = enjoyment_onexit;
    s.enjoyment_onentry = enjoyment_onentry;
    s.ishtar_cnt_angry = ishtar_cnt_angry;
    s.ishtar_cnt2_angry = ishtar_cnt2_angry;
    s.ishtar_cnt_unhappy = ishtar_cnt_unhappy;
    s.ishtar_cnt_happy = ishtar_cnt_happy;
    s.completed_anim_state = completed_anim_state;
}

void Castle::CopyFromSave(const CastleSave& s) {
    elem_built_id = s.elem_built_id;
    enjoyment_onexit = s.enjoyment_onexit;
    enjoyment_onentry = s.enjoyment_onentry;
    ishtar_cnt_angry = s.ishtar_cnt_angry;
    ishtar_cnt2_angry = s.ishtar_cnt2_angry;
    ishtar_cnt_unhappy = s.ishtar_cnt_unhappy;
    ishtar_cnt_happy = s.ishtar_cnt_happy;
    // A sequence saved while the menu slid away resumes with the slide done
    // (no slide runs after a load); one saved with the wallpaper screen open
    // waits for a key again, so the screen reopens and play moves on.
    completed_anim_state = s.completed_anim_state;
    // Values outside -1 to 4 are treated as no sequence running, so a damaged save cannot leave
    // CompletedAnim stuck in its default branch.
    if (completed_anim_state < -1 || completed_anim_state > 4) completed_anim_state = -1;
    if (completed_anim_state == 4) completed_anim_state = 3;
    completed_slide_done = completed_anim_state == 1 ? 1 : 0;
}

Castle* Castle_Current() {
    if (CastleCrt < 0 || CastleCrt >= static_cast<int>(Castles.size())) return nullptr;
    return Castles[CastleCrt].get();
}

// Because of the Reset, saved values must be copied in after this call, not before. An id outside
// Castles is stored too, and Castle_Current then returns null.
void Castle_SetCurrent(int id) {
    CastleCrt = id;
    if (Castle* c = Castle_Current()) c->Reset();
}

void Castle_ShowCurrent() {
    if (Castle* c = Castle_Current()) c->VisibleSet(1);
}

void Castle_OnCompletedSlideDone() {
    if (Castle* c = Castle_Current()) c->completed_slide_done = 1;
}

void Castle_SparkleParts(int ms) {
    std::vector<int> depths;
    for (int i = 0; i < CastleElemCount; ++i) {
        const CastleElem& e = *CastleElems[i];
        // Auxiliary parts and those standing from the start are left out, so the sparks mark what
        // the player bought.
        if (e.castle_id == CastleCrt && !e.is_auxiliar && !e.is_built_default) depths.push_back(e.z);
    }
    GfxLayerTimer = ms;
    Gfx_CastleElemSparks(ms, depths);
}

void Castle_UpdateOnGarden(int frame_ms) {
    Castle* c = Castle_Current();
    if (!c) return;
    c->falling_gen_timer -= frame_ms;
    // The timer starts at 0, so the first update drops a leaf at once; later ones follow after a
    // random 1050 to 3150 ms.
    if (c->falling_gen_timer <= 0) {
        GfxObj_CreateFallingLeaf();
        c->falling_gen_timer = plat::GameRandom().Int(1050, 3150);
    }
}
