// The flowers' rules: creation, the held plant, planting, growth, ageing,
// care and the lists they live in (see plant.h). Drawing and the garden
// frame are in plant_garden.cpp.
#include "meta/plant.h"

#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_scene_objects.h"
#include "meta/castle.h"
#include "meta/garden_cursor.h"
#include "meta/ishtar.h"
#include "meta/plant_rules.h"
#include "meta/plant_types.h"
#include "meta/tutorial.h"
#include "platform/random.h"
#include "play/game_counters.h"

// Takes a flower from the mouse into the ground and on through won levels. Create with castle -1
// makes a held one; Planted takes the money, stamps the footprint on the castle's collision map
// and starts growth; UpdateOnLevelWin then grows or ages it, and Watered and Pesticized restore
// its health. Plants owns the flowers by shared pointer, while the selected, hovered and tooltip
// globals are bare pointers that Remove clears. Walks that may destroy plants go over a Snapshot
// and test the destroyed flag.
std::vector<PlantRef> Plants;
Plant* PlantSelected = nullptr;
Plant* PlantHovered = nullptr;
Plant* PlantTooltipShown = nullptr;
int PlantTooltipDelay = 0;
int PlantShowCollide = 0;
float JoyPreviewFraction = 0;
int JoyPreviewTimer = 0;

namespace {

plat::Random& Rnd() { return plat::GameRandom(); }

// Looks the kind up in the current castle, not in the plant's own. Null means no castle or a kind
// it does not list; callers then take a price of 0 and no decay or nourishment.
const CastlePlantInfo* InfoOf(int ptype) {
    Castle* c = Castle_Current();
    if (!c) return nullptr;
    const int slot = CastlePlantInfo_GetSlot(*c, ptype);
    return slot < 0 ? nullptr : &c->plants_info[slot];
}

FootprintPlace PlaceOf(const Plant& p) {
    const PlantType& t = PlantTypes[p.ptype];
    return {p.x, p.y, t.x_eff, t.y_eff, p.size, p.X_symmetry == 1};
}

// Every plant in list order, kept alive while walked: a step may destroy
// plants or drop held ones.
std::vector<PlantRef> Snapshot() { return Plants; }

// The three globals are bare pointers, so they must be dropped before the plant can be freed.
// GardenHovered is emptied whole, whether or not it holds p.
void ForgetReferences(const Plant* p) {
    if (PlantSelected == p) PlantSelected = nullptr;
    if (PlantHovered == p) PlantHovered = nullptr;
    if (PlantTooltipShown == p) PlantTooltipShown = nullptr;
    GardenHovered.clear();
    Tut_ForgetPlant(p);
}

// Takes the plant out of the garden without re-stamping the others.
void Remove(Plant& p, bool erase_footprint) {
    if (p.destroyed) return;
    // Erasing from Plants may release the last other shared pointer, which would free the plant
    // while this function still works on it.
    const PlantRef keep = std::static_pointer_cast<Plant>(p.shared_from_this());
    ForgetReferences(&p);
    if (erase_footprint) p.PlaceOnCollisionMap(0);
    p.VisibleSet(0);
    p.destroyed = true;
    Plants.erase(std::remove(Plants.begin(), Plants.end(), keep), Plants.end());
}

}  // namespace

Castle* Plant::MapCastle() const {
    // A held plant has castle_id -1 and so reads the current castle; an id outside Castles does
    // the same. The result may be null.
    if (castle_id >= 0 && castle_id < static_cast<int>(Castles.size())) return Castles[castle_id].get();
    return Castle_Current();
}

float Plant::ComputeZ(int x, int y, float z_front, float z_back, int* grey) {
    Castle* c = Castle_Current();
    const plat::PixelBuffer* map = c ? c->PlantsMapPixels() : nullptr;
    // Without a map the plant stands at the front depth, and a grey of 255 passes the planting
    // test in UpdateWithMouse.
    if (!map || map->width <= 0) {
        if (grey) *grey = 255;
        return z_front;
    }
    return Plant_ComputeZ(*map, x, y, z_front, z_back, grey);
}

float Plant::ComputeSizeFromZ(float z, float z_front, float z_back, float size_min, float size_max) {
    return Plant_ComputeSizeFromZ(z, z_front, z_back, size_min, size_max);
}

Plant* Plant::Create(int castle, int kind, int x, int y, float y_min, float y_max, float z_min, float z_max,
                     float size_min, float size_max) {
    auto p = std::make_shared<Plant>();
    GObj_Init(*p, kGObjPlant);
    p->ptype = std::clamp(kind, 0, kPlantKinds - 1);
    if (PlantTypes[p->ptype].kind >= 0) PlantTypes[p->ptype].LoadImages();
    if (Castle* c = Castle_Current()) c->PlantsMapPixels();
    p->castle_id = castle;
    p->x = x;
    p->y = y;
    p->y_min = y_min;
    p->y_max = y_max;
    p->z_min = z_min;
    p->z_max = z_max;
    p->X_symmetry = Rnd().Int(0, 1);
    p->size_min = size_min;
    // Takes off up to 40 percent of the size range, so plants of a kind differ: with 0.5 to 1.0
    // the full size falls between 0.8 and 1.0.
    p->size_max = size_max - 0.4f * Rnd().Real(0.0f, std::max(size_max - size_min, 0.0f));
    p->size = p->size_max;
    p->states = p->life_state = p->img_crt = p->img_crt_set = 0;
    p->alpha_transition = 0;
    p->z = static_cast<int>(z_min);
    // Castle -1 means taken on the mouse; UpdateWithMouse then sets depth and size and puts it in
    // the Z list. Otherwise VisibleSet lists it at depth z_min.
    if (castle == -1) {
        p->states |= kPlantHeld;
        PlantHeld = 1;
        p->UpdateWithMouse();
    } else {
        p->VisibleSet(1);
    }
    Plants.push_back(p);
    return p.get();
}

void Plant::VisibleSet(int show) {
    is_visible = show;
    if (show) {
        if (PlantTypes[ptype].kind >= 0) PlantTypes[ptype].LoadImages();
        if (!CheckAlreadyInList()) Insert_ZList_Last();
    } else if (CheckAlreadyInList()) {
        Remove_From_ZList();
    }
}

void Plant::UpdateWithMouse() {
    x = MouseX;
    y = MouseY;
    const int depth = static_cast<int>(ComputeZ(x, y, z_min, z_max));
    // The plant leaves its list before z changes and joins again after, so it is listed once and
    // at the right depth.
    if (CheckAlreadyInList()) Remove_From_ZList();
    z = std::clamp(depth, 0, kGObjDepths - 1);
    Insert_ZList_Last();
    is_visible = 1;
    size = ComputeSizeFromZ(static_cast<float>(z), z_min, z_max, size_min, size_max);
    img_crt = PlantTypes[ptype].mature_frame_start;
    // Planting is allowed until the two tests below object. x and y are first clamped to the map,
    // or to the screen without one, so that the tests read inside it.
    states |= kPlantMayPlant;
    int map_w = ScreenW, map_h = ScreenH;
    Castle* c = Castle_Current();
    if (const plat::PixelBuffer* map = c ? c->PlantsMapPixels() : nullptr; map && map->width > 0) {
        map_w = map->width;
        map_h = map->height;
    }
    x = std::clamp(x, 0, map_w - 1);
    y = std::clamp(y, 0, map_h - 1);
    int grey = 255;
    ComputeZ(x, y, z_min, z_max, &grey);
    // Grey 0 to 2 on the plants map refuses the spot, 3 and above allows it.
    if (grey < 3 || TestCollision()) states &= ~kPlantMayPlant;
}

void Plant::ReleaseFromMouse() {
    states &= ~(kPlantHeld | kPlantMayPlant);
    Destroy();
}

int Plant::TestCollision() {
    PlantType& t = PlantTypes[ptype];
    if (!t.has_collide) return 0;
    Castle* c = MapCastle();
    if (!c) return 0;
    const PlantFootprint& fp = t.FootprintAt(static_cast<int>(static_cast<float>(t.collide.width) * size),
                                             static_cast<int>(static_cast<float>(t.collide.height) * size));
    return Footprint_Hits(c->plants_collision_map, fp, PlaceOf(*this), ScreenW, ScreenH);
}

void Plant::PlaceOnCollisionMap(int stamp) {
    // A plant that is not yet in the ground has no mark, so releasing a held one erases nothing.
    if (life_state == 0) return;
    const PlantType& t = PlantTypes[ptype];
    if (!t.has_collide) return;
    Castle* c = MapCastle();
    if (!c) return;
    Footprint_Stamp(c->CollisionMapToStamp(), t.collide, PlaceOf(*this), stamp != 0);
}

int Plant::GetPrice() const {
    const CastlePlantInfo* info = InfoOf(ptype);
    return info ? info->price : 0;
}

void Plant::ComputeEnjoyment() {
    if (life_state == 1) {
        enjoyment = 5.0f;
        return;
    }
    // Thirst and pests can each take half of the 5 points. Water 3 and pests 1 give 5 * (1 - 0.2 -
    // 0.1) = 3.5; pests above 5 could push it below 0, hence the clamp.
    enjoyment = std::clamp(5.0f * (1.0f - 0.5f * (5.0f - water) / 5.0f - 0.5f * pests / 5.0f), 0.0f, 5.0f);
}

void Plant::UpdateLifeState() {
    // Worst case first, since the tests overlap: water 1.5 with no pests misses the first two and
    // gets frame 5. Frame -1 marks the plant as dying; UpdateOnGarden destroys it when the fade
    // ends, and enough care before that can still bring it back.
    if (water <= 0 || pests > 5) {
        life_state = 3;
        img_crt_set = -1;
    } else if (water <= 1 || pests >= 5) {
        life_state = 3;
        img_crt_set = 6;
    } else if (water <= 2 || pests >= 4) {
        life_state = 3;
        img_crt_set = 5;
    } else {
        life_state = 2;
        if (!PlantType::IsMatureFrame(img_crt)) {
            img_crt_set = Rnd().Int(3, 4);
        } else if (!PlantType::IsMatureFrame(img_crt_set)) {
            // Cared for while fading towards a wilted frame: it stays as it is.
            img_crt_set = img_crt;
            alpha_transition = 0;
        }
    }
}

void Plant::UpdateOnLevelWin(int forced) {
    const int level = LevelCrt;
    if (life_state == 0) return;
    const PlantType& t = PlantTypes[ptype];
    if (life_state == 1) {
        water = 5.0f;
        pests = 0;
        if (level >= last_level_updated) {
            ++life_phase;
            last_level_updated = level;
            // The new phase picks a random frame of its stage while stages remain; after the last
            // one the plant is mature, and thirst and pests begin to count.
            if (life_phase < t.grow_stages_no) {
                img_crt_set = t.GrowStageFrame(life_phase) + Rnd().Int(0, t.GrowStageFrames(life_phase) - 1);
            } else {
                life_state = 2;
                img_crt_set = Rnd().Int(3, 4);
                last_level_watered = level;
                life_phase = 0;
            }
        }
        ComputeEnjoyment();
        return;
    }
    // Mature and wilting plants age from here on. Up to level 3 nothing happens unless forced, and
    // even a forced call adds no pests before level 4.
    if (level < last_level_watered) return;
    if (level <= 3 && !forced) return;
    const float f = Plant_AgeingFactor(GardenPlantCount);
    const CastlePlantInfo* info = InfoOf(ptype);
    if (info) {
        // Water stops at 0, while pests have no upper limit, since a value above 5 is what makes
        // the plant die.
        water = std::max(water - f * info->water_decay, 0.0f);
        if (level > 3) pests += f * info->pests_decay;
    }
    ComputeEnjoyment();
    UpdateLifeState();
}

// The charge is tested here but not taken; 1 tells the caller that the plant was treated.
int Plant::Watered() {
    if (water >= 5 || WaterCharges <= 0) return 0;
    const CastlePlantInfo* info = InfoOf(ptype);
    water = std::min(water + (info ? info->water_nourish : 0.0f), 5.0f);
    ComputeEnjoyment();
    UpdateLifeState();
    return 1;
}

int Plant::Pesticized() {
    if (pests <= 0 || PesticideCharges <= 0) return 0;
    const CastlePlantInfo* info = InfoOf(ptype);
    pests = std::max(pests - (info ? info->pests_nourish : 0.0f), 0.0f);
    ComputeEnjoyment();
    UpdateLifeState();
    return 1;
}

int Plant::Planted(int /*chain*/) {
    if (!(states & kPlantMayPlant)) return 0;
    // Money spent on charges since the flower was taken: it stays on the mouse.
    const int price = GetPrice();
    if (Money < price) return 0;
    Money_Add(-price);
    Castle* c = Castle_Current();
    // Measured while the plant still has castle_id -1 and is not counted; the second measure comes
    // after it joined the castle. With 20 before and 25 after, the preview fraction is 5 / 25 =
    // 0.2.
    const float before = c ? c->Compute_Enjoyment(0, -1) : 0.0f;
    castle_id = CastleCrt;
    // Must come before ReleaseFromMouseAll below, which destroys whatever still has the held bit.
    states &= ~(kPlantHeld | kPlantMayPlant);
    life_state = 1;
    life_phase = 0;
    img_crt = img_crt_set = PlantTypes[ptype].grow_frame_start;
    alpha_transition = 0;
    last_level_updated = level_created = last_level_watered = LevelCrt;
    water = 5.0f;
    pests = 0;
    ComputeEnjoyment();
    const float after = c ? c->Compute_Enjoyment(0, -1) : 0.0f;
    JoyPreviewFraction = after > 0 ? (after - before) / after : 0.0f;
    JoyPreviewTimer = 2000;
    FlashSetup(7);
    // Needs the life_state and castle_id set above; at life_state 0 the call would return without
    // stamping.
    PlaceOnCollisionMap(1);
    Gfx_ValuePopup(MouseX, MouseY, -price, 2);
    for (int i = 0; i < 31; ++i)
        Gfx_PlantPuff(x, y, Rnd().Int(1, 7), z, 1.0f, Rnd().Real(0.5f, 1.0f), 25 * i, -32.0f);
    ReleaseFromMouseAll();
    Ishtar_OnPlanted();
    // A step on show always hears it: a mood waiting behind a step would hold it for ever.
    if (IshtarMood == kIshtarNone || IshtarMood == kIshtarFirstMeeting || Tut_StepShown()) Tut_OnPlanted();
    return 1;
}

void Plant::FlashSetup(int n) {
    flash_alpha = 1.0f;
    flash_dir_up = 0;
    flash_cnt = n;
    states |= kPlantBlinking;
}

void Plant::FlashUpdate() {
    if (flash_cnt <= 0) {
        states &= ~kPlantBlinking;
        flash_alpha = 1.0f;
        return;
    }
    // A blink goes down to 0.15 and back to 1 at 7 per second, about 0.24 seconds, so the seven of
    // a planting last about 1.7 seconds. flash_cnt drops when the plant is fully shown again.
    if (!flash_dir_up) {
        flash_alpha -= 7.0f * FrameSec;
        if (flash_alpha <= 0.15f) flash_dir_up = 1;
    } else {
        flash_alpha += 7.0f * FrameSec;
        if (flash_alpha >= 1.0f) {
            flash_alpha = 1.0f;
            flash_dir_up = 0;
            --flash_cnt;
        }
    }
    if (flash_cnt <= 0) states &= ~kPlantBlinking;
}

void Plant::Destroy() {
    if (destroyed) return;
    Castle* c = MapCastle();
    Remove(*this, true);
    // Footprints of older saves may overlap: put back what the erase took from the others.
    for (const PlantRef& p : Plants)
        if (p->MapCastle() == c) p->PlaceOnCollisionMap(1);
}

// The fields a save record holds, named alike on both sides.
#define PLANT_SAVED_FIELDS(X)                                                                                   \
    X(z) X(ptype) X(castle_id) X(x) X(y) X(size_min) X(size_max) X(size) X(y_min) X(y_max) X(z_min) X(z_max)    \
    X(states) X(img_crt) X(img_crt_set) X(alpha_transition) X(level_created) X(life_state) X(life_phase)         \
    X(last_level_updated) X(last_level_watered) X(flash_alpha) X(flash_cnt) X(flash_dir_up) X(is_visible)      \
    X(water) X(pests) X(enjoyment) X(timer_gfx) X(X_symmetry)

// Both copies expand the same field list, so a field added there is saved and loaded alike. The
// pest and water puff timers are not in it and start at 0 after loading.
void Plant::CopyToSaveStruc(PlantSave& s) const {
#define PLANT_TO_SAVE(f) s.f = f;
    PLANT_SAVED_FIELDS(PLANT_TO_SAVE)
#undef PLANT_TO_SAVE
}

void Plant::CopyFromSaveStruc(const PlantSave& s) {
#define PLANT_FROM_SAVE(f) f = s.f;
    PLANT_SAVED_FIELDS(PLANT_FROM_SAVE)
#undef PLANT_FROM_SAVE
    // A flower stands on the screen at a sane scale and health, and is never held.
    x = std::clamp(x, 0, ScreenW - 1);
    y = std::clamp(y, 0, ScreenH - 1);
    size = std::clamp(size, 0.05f, 4.0f);
    states &= ~(kPlantHeld | kPlantMayPlant);
    alpha_transition = std::clamp(alpha_transition, 0.0f, 1.0f);
    water = std::clamp(water, 0.0f, 5.0f);
    pests = std::max(pests, 0.0f);
    enjoyment = std::clamp(enjoyment, 0.0f, 5.0f);
    X_symmetry = X_symmetry ? 1 : 0;
}

void Plant::UpdateWithMouseAll() {
    for (const PlantRef& p : Snapshot())
        if (!p->destroyed && (p->states & kPlantHeld)) p->UpdateWithMouse();
}

void Plant::ReleaseFromMouseAll() {
    for (const PlantRef& p : Snapshot())
        if (!p->destroyed && (p->states & kPlantHeld)) p->ReleaseFromMouse();
    PlantHeld = 0;
}

void Plant::UpdateOnLevelWinAll() {
    for (const PlantRef& p : Snapshot())
        if (!p->destroyed) p->UpdateOnLevelWin(0);
    Ishtar_OnLevelWinAll();
}

// The maps are cleared whole, so Remove is told not to erase footprints and nothing is stamped
// again.
void Plant::DestroyAll() {
    for (const PlantRef& p : Snapshot()) {
        if (Castle* c = p->MapCastle()) c->ClearCollisionMap();
        Remove(*p, false);
    }
    Plants.clear();
    PlantSelected = PlantHovered = PlantTooltipShown = nullptr;
}

void Plant::PlaceOnCollisionMapAll(int stamp) {
    for (const PlantRef& p : Snapshot())
        if (!p->destroyed && p->life_state != 0) p->PlaceOnCollisionMap(stamp);
}

void Plants_ToSave(std::vector<PlantSave>& out) {
    out.clear();
    for (const PlantRef& p : Plants) {
        if (p->destroyed || (p->states & kPlantHeld) || p->life_state == 0) continue;
        PlantSave s;
        p->CopyToSaveStruc(s);
        out.push_back(s);
    }
}

void Plants_FromSave(const std::vector<PlantSave>& records) {
    Plant::DestroyAll();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A bad record is logged and skipped; the rest of the garden still loads.
        if (const char* bad = PlantSave_BadField(records[i])) {
            Log("Plants: saved plant " + std::to_string(i) + " dropped, bad " + bad);
            continue;
        }
        auto p = std::make_shared<Plant>();
        GObj_Init(*p, kGObjPlant);
        p->CopyFromSaveStruc(records[i]);
        Plants.push_back(p);
        p->VisibleSet(p->is_visible);
    }
    Plant::PlaceOnCollisionMapAll(1);
    PlantSelected = nullptr;
}

// A held plant carries castle_id -1, so without the CastleCrt test it would be counted when
// CastleCrt is -1.
void Plants_OfCurrent(std::vector<CastleGardenPlant>& out) {
    out.clear();
    for (const PlantRef& p : Plants)
        if (!p->destroyed && p->castle_id == CastleCrt && CastleCrt >= 0) out.push_back({p->ptype, p->enjoyment});
}

void Plants_VisibleSet(int show) {
    for (const PlantRef& p : Snapshot())
        if (!p->destroyed && !(p->states & kPlantHeld)) p->VisibleSet(show);
}
