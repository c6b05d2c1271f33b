// Castle layers, parts and the buildings ghost (see castle_parts.h).
#include "meta/castle_parts.h"

#include <cctype>
#include <stdexcept>

#include "core/img_load.h"
#include "core/log.h"
#include "meta/castle.h"
#include "meta/castle_file.h"
#include "meta/color_res.h"
#include "meta/water.h"
#include "platform/draw.h"
#include "platform/store.h"
#include "play/game_counters.h"

// Keeps, animates and draws the pieces of the castles: layers, buildable parts and the buildings
// ghost. Parts of all castles share CastleElems, where a part's id is its index and auxiliary
// parts name their requirements by that id. State changes run through CastleElem::Build, which
// shows or hides the part, lets auxiliary parts follow and then settles the water; loading a save
// and the removal in Update use it too. Update moves the fade and flash values that Draw turns
// into an alpha. A castle must be in Castles before its ghost or its non-auxiliary parts are
// created.
std::string CastlesDir = ".\\images\\castles\\";
std::vector<std::shared_ptr<CastleElem>> CastleElems;
std::vector<std::shared_ptr<CastleLayer>> CastleLayers;
// Non-zero lets BldsGhost::Draw paint.
int PlantHeld = 0;
int CastleWaterCount = 0;

namespace {

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, hence the cast through unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const std::string& CastleName(int castle_id) { return Castles.at(castle_id)->name; }

// Alpha goes back to 1 afterwards because BldsGhost::Draw sets none of its own.
void DrawAt(const plat::ImageRef& img, int x, int y, float alpha) {
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(alpha);
    plat::DrawImage(img, static_cast<float>(x), static_cast<float>(y));
    plat::SetAlpha(1.0f);
}

// Hiding may be asked of an object that is not listed, so membership is checked before removal.
void Show(GObj& obj, int show) {
    if (show)
        obj.Insert_ZList_Last();
    else if (obj.CheckAlreadyInList())
        obj.Remove_From_ZList();
}

// An auxiliary part without requirements counts as standing, so the next AuxUpdate builds it.
bool RequirementsStand(const CastleElem& e) {
    for (int i = 0; i < e.aux_req_count; ++i)
        if (!CastleElems[e.aux_req[i]]->built) return false;
    return true;
}

// The water of one link after `changed` was built or unbuilt: the mask of the
// highest linked part still standing, off only when none stands.
void SettleWater(int water_id) {
    const CastleElem* best = nullptr;
    // Starting at -1 lets mask 0 win, and >= gives a tie to the later part. With masks 1 and 3
    // standing the water shows 3; once that part goes, it falls back to 1 with the z of the
    // remaining part.
    int best_mask = -1, best_z = 0;
    for (const auto& e : CastleElems) {
        if (!e->built) continue;
        const std::pair<int, std::pair<int, int>> links[2] = {{e->water0_id, {e->water0_mask_crt, e->water0_z}},
                                                              {e->water1_id, {e->water1_mask_crt, e->water1_z}}};
        for (const auto& [id, mz] : links)
            if (id == water_id && mz.first >= best_mask) {
                best = e.get();
                best_mask = mz.first;
                best_z = mz.second;
            }
    }
    Water* water = Water_ById(water_id);
    if (!water) return;
    if (best)
        water->Build(1, best_mask, best_z);
    else
        water->Build(0, 0, 0);
}

}  // namespace

// --- CastleLayer ------------------------------------------------------------

void CastleLayer::LoadImages() {
    img = Img_Load(CastlesDir + Lower(CastleName(castle_id)) + "_layer" + std::to_string(id) + file_ext_name,
                   plat::kImgDefault, 0, 0);
}

// Pictures load on the first draw, so the castles' logic runs without a display.
void CastleLayer::VisibleSet(int show) {
    Show(*this, show);
}

void CastleLayer::Draw() {
    if (!img) LoadImages();
    DrawAt(img, x, y, 1.0f);
}

// --- CastleElem -------------------------------------------------------------

CastleElem* CastleElem::Create(int castle, int level, int id_in_level, int x, int y, int z, int is_auxiliar,
                               int is_built_default) {
    if (CastleElemCount >= kCastleElemsMax) throw std::runtime_error("CastleElem.Create: more than 448 castle parts");
    auto e = std::make_shared<CastleElem>();
    GObj_Init(*e, kGObjCastleElem);
    e->castle_id = castle;
    e->level = level;
    e->id_in_level = id_in_level;
    e->x = x;
    e->y = y;
    e->z = z;
    // Both water depths start at the part's own z.
    e->water0_z = e->water1_z = z;
    e->is_auxiliar = is_auxiliar;
    e->is_built_default = is_built_default;
    e->id = CastleElemCount;
    // Auxiliary parts are not registered with the castle's level; they follow their requirements
    // instead.
    if (!is_auxiliar) Castles.at(castle)->ElemAdd(level, e->id);
    if (static_cast<int>(CastleElems.size()) <= e->id) CastleElems.resize(e->id + 1);
    CastleElems[e->id] = e;
    ++CastleElemCount;
    // CastleElems holds the ownership, so the pointer is good for as long as the part stays in its
    // slot.
    return e.get();
}

// For a castle named Agade, level 2, part 3 and an empty suffix the name ends in
// "agade_level2_part3.png".
std::string CastleElem::ImageName(const char* suffix) const {
    return CastlesDir + Lower(CastleName(castle_id)) + "_level" + std::to_string(level) + "_part" +
           std::to_string(id_in_level) + suffix + ".png";
}

void CastleElem::LoadImages() { img = Img_Load(ImageName(""), plat::kImgDefault, 0, 0); }

void CastleElem::VisibleSet(int show) {
    Show(*this, show);
}

// `built` must change first, because AuxUpdate and SettleWater both read it from the parts.
void CastleElem::Build(int now_built, int flash, int show) {
    built = now_built;
    flash_enabled = flash;
    if (built) {
        alpha_fadein = 0.01f;
        // A running number per castle records the order of building; auxiliary parts get none.
        if (!is_auxiliar) built_id = ++Castles.at(castle_id)->elem_built_id;
    }
    if (show) VisibleSet(built);
    AuxUpdate(flash, show);
    for (int water : {water0_id, water1_id})
        if (water >= 0) SettleWater(water);
}

// Looks at the auxiliary parts of all castles, not just those tied to this part. It and Build call
// each other, but a part's `built` is already changed when the nested pass runs, so that pass does
// not build it again.
void CastleElem::AuxUpdate(int flash, int show) {
    const int count = CastleElemCount;
    for (int i = 0; i < count; ++i) {
        CastleElem& e = *CastleElems[i];
        if (!e.is_auxiliar) continue;
        const bool stand = RequirementsStand(e);
        if (stand && !e.built)
            e.Build(1, flash, show);
        else if (!stand && e.built)
            e.Build(0, 1, show);
    }
}

void CastleElem::AuxReqAdd(int req) {
    if (aux_req_count < kElemAuxReqMax) aux_req[aux_req_count++] = req;
}

void CastleElem::PricesSet(std::initializer_list<std::pair<int, int>> pairs) {
    prices.Clear();
    // A type of -1 marks an unused pair.
    for (const auto& [type, value] : pairs)
        if (type != -1) PriceAdd(type, value);
}

void CastleElem::PricesFromFile() {
    const Castle& castle = *Castles.at(castle_id);
    const std::string path = castle.DefinitionFile();
    const auto bytes = plat::Store_Find(path);
    if (!bytes) {
        Log("CastleElem.PricesFromFile: Failed opening file: " + path);
        return;
    }
    std::array<int, 7> read{};
    std::vector<std::string> log;
    // The old prices are cleared only after a full read, and colours priced 0 are left out of the
    // list. Messages are logged either way.
    if (CastleElem_ReadPrices({reinterpret_cast<const char*>(bytes->data), bytes->size}, castle_id, level, id_in_level,
                              read, log)) {
        prices.Clear();
        for (int c = 0; c < 7; ++c)
            if (read[c] != 0) PriceAdd(kPriceColour0 + c, read[c]);
    }
    for (const std::string& line : log) Log(line);
}

int CastleElem::IsAffordable() const { return Prices_IsAffordable(prices, Brc, Score); }

// Does not check that the price can be met; callers have to ask IsAffordable beforehand. The score
// passes through a local that is written back before the colours are spent.
void CastleElem::PayPrice() {
    std::vector<std::string> log;
    int score = Score;
    const int total = Prices_ColourTotal(prices, score, log);
    Score = score;
    for (const std::string& line : log) Log(line);
    ColorRes_Spend(total);
}

void CastleElem::SetHovered(int on) {
    auto preview = [on](CastleElem& e) {
        e.is_hovered = on;
        e.set_hovered = 0;
        // A built part keeps its place in the list, otherwise the end of a hover would hide it.
        if (!e.built) e.VisibleSet(on);
    };
    preview(*this);
    for (int i = 0; i < CastleElemCount; ++i) {
        CastleElem& e = *CastleElems[i];
        if (!e.is_auxiliar) continue;
        // Auxiliary parts that require this one are previewed with it, even if their other
        // requirements are not met.
        for (int r = 0; r < e.aux_req_count; ++r)
            if (e.aux_req[r] == id) preview(e);
    }
}

void CastleElem::Update(float frame_sec) {
    // set_hovered is a request for one frame: it must be set again before each Update, or the
    // preview ends. Auxiliary parts are skipped because SetHovered on their required part drives
    // them.
    if (!built && !is_auxiliar) {
        if (set_hovered && !is_hovered) SetHovered(1);
        else if (!set_hovered && is_hovered) SetHovered(0);
    }
    set_hovered = 0;
    if (!built) return;
    // Alpha grows by 1 per second, so a new part takes about a second to appear. Flashing waits
    // for the end of the fade.
    if (alpha_fadein != 1.0f) {
        alpha_fadein += frame_sec;
        if (alpha_fadein >= 1.0f) {
            alpha_fadein = 1.0f;
            if (flash_enabled) {
                flash_cnt = 6;
                flash_alpha = 1.0f;
                flash_dir_up = 0;
            }
        }
        return;
    }
    if (flash_cnt > 0) {
        // Alpha swings between 1 and 0.5 at 3 per second, and the count drops at the top of each
        // swing, so six flashes last about two seconds.
        if (!flash_dir_up) {
            flash_alpha -= 3.0f * frame_sec;
            if (flash_alpha <= 0.5f) flash_dir_up = 1;
        } else {
            flash_alpha += 3.0f * frame_sec;
            if (flash_alpha >= 1.0f) {
                flash_dir_up = 0;
                flash_cnt = std::max(0, flash_cnt - 1);
            }
        }
    } else if (flash_cnt < 0) {
        // A negative count means the part is fading away: at 0.21 per second, going from 1 to 0.02
        // takes about 4.7 seconds.
        flash_alpha -= 3.0f * 0.07f * frame_sec;
        if (flash_alpha <= 0.02f) {
            Log("CastleElem.Update: Removed castle part");
            // Reset before Build, so that a later rebuild does not begin to fade away again.
            flash_cnt = 0;
            flash_alpha = 1.0f;
            Build(0, 1, 1);
            Castle* current = Castle_Current();
            // Losing a level 1 part while the castle is at level 3 sends it back to level 1;
            // losing a part of the current level changes no level.
            if (current && level < current->crt_level) current->GoToLevel(level);
        }
    }
}

// Parts of other castles stand still, and their fades go on once their castle is current.
void CastleElem::UpdateAllCurrentCastle(float frame_sec) {
    for (int i = 0; i < CastleElemCount; ++i)
        if (CastleElems[i]->castle_id == CastleCrt) CastleElems[i]->Update(frame_sec);
}

void CastleElem::Draw() {
    if (!built && !is_hovered) return;
    if (!img) LoadImages();
    // The preview takes precedence over the fade-in, and the fade-in over flashing or removal.
    float alpha = 1.0f;
    if (is_hovered)
        alpha = 0.5f;
    else if (alpha_fadein != 1.0f)
        alpha = alpha_fadein;
    else if (flash_cnt != 0)
        alpha = flash_alpha;
    DrawAt(img, x, y, alpha);
}

void CastleElem::CopyToSave(CastleElemSave& save) const {
    save.built = built;
    save.built_id = built_id;
}

void CastleElem::CopyFromSave(const CastleElemSave& save) {
    // Only builds: a part already standing stays so even if the save says otherwise. It appears
    // without flashing, and is shown only in the current castle.
    if (save.built && !built) Build(1, 0, castle_id == CastleCrt ? 1 : 0);
    // Must follow Build, which gives a non-auxiliary part a fresh number that the saved one
    // replaces.
    built_id = save.built_id;
}

// --- BldsGhost --------------------------------------------------------------

BldsGhost* BldsGhost::Create(int castle) {
    auto g = std::make_shared<BldsGhost>();
    GObj_Init(*g, kGObjBldsGhost);
    g->cst_id = castle;
    Castles.at(castle)->blds_ghost = g;
    return g.get();
}

void BldsGhost::LoadImages() {
    img = Img_Load(CastlesDir + Lower(CastleName(cst_id)) + "_buildings_ghost.png", plat::kImgDefault, 0, 0);
}

void BldsGhost::VisibleSet(int show) {
    Show(*this, show);
}

void BldsGhost::Draw() {
    // The ghost may be listed all the time; it paints, and loads its picture, only while PlantHeld
    // is set.
    if (!PlantHeld) return;
    if (!img) LoadImages();
    plat::DrawImage(img, 0, 0);
}
