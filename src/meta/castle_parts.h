// What a castle is drawn from: its fixed background layers, the parts the
// player buys (with their prices, build stamps, fade-in, blink, hover
// preview, removal and water links) and the ghost of all buildings shown
// while a plant is on the mouse.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fx/fx_gobj.h"
#include "meta/castle_rules.h"
#include "meta/saved_game_records.h"
#include "platform/image.h"

constexpr int kCastleElemsMax = 448;
constexpr int kCastleLayersMax = 56;
constexpr int kElemAuxReqMax = 4;

extern std::string CastlesDir;  // ".\images\castles\"

class CastleLayer : public GObj {
public:
    plat::ImageRef img;
    int x = 0, y = 0;
    std::string file_ext_name;
    int id = 0;
    int castle_id = 0;

    void Draw() override;
    void LoadImages();
    void VisibleSet(int show);
};

class CastleElem : public GObj {
public:
    plat::ImageRef img, img_btn, img_btnd;
    int x = 0, y = 0;
    int level = 0, id_in_level = 0, castle_id = 0, id = 0;
    PriceList prices;
    int is_auxiliar = 0, is_built_default = 0;
    int aux_req_count = 0;
    std::array<int, kElemAuxReqMax> aux_req{};
    int water0_id = -1, water0_mask_crt = 0, water0_z = 0;
    int water1_id = -1, water1_mask_crt = 0, water1_z = 0;
    int built = 0;
    float alpha_fadein = 0;
    int flash_enabled = 1, flash_cnt = 0, flash_dir_up = 0;
    float flash_alpha = 1.0f;
    int is_hovered = 0, set_hovered = 0;
    int built_id = -1;

    // Creates a part in the next slot; fails at start-up past the fixed table.
    static CastleElem* Create(int castle, int level, int id_in_level, int x, int y, int z, int is_auxiliar,
                              int is_built_default);
    static void AuxUpdate(int flash, int show);
    static void UpdateAllCurrentCastle(float frame_sec);

    void Draw() override;
    void LoadImages();
    void VisibleSet(int show);
    void Build(int built, int flash, int show);
    void AuxReqAdd(int id);
    void PriceAdd(int type, int value) { prices.Add(type, value); }
    void PricesSet(std::initializer_list<std::pair<int, int>> pairs);
    void PricesFromFile();
    int IsAffordable() const;
    void PayPrice();
    void SetHovered(int on);
    void Update(float frame_sec);
    void CopyToSave(CastleElemSave& save) const;
    void CopyFromSave(const CastleElemSave& save);
    std::string ImageName(const char* suffix) const;
};

class BldsGhost : public GObj {
public:
    int cst_id = 0;
    int id = 0;
    plat::ImageRef img;

    static BldsGhost* Create(int castle);
    void Draw() override;
    void LoadImages();
    void VisibleSet(int show);
};

extern std::vector<std::shared_ptr<CastleElem>> CastleElems;    // by id
extern std::vector<std::shared_ptr<CastleLayer>> CastleLayers;  // castle id x 8 + layer
extern int PlantHeld;  // a plant is on the mouse: the ghost shows

// The water body ids of the castles, in creation order.
extern int CastleWaterCount;
