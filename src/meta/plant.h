// The flowers of the current garden: taking one on the mouse, planting it
// where the plants map allows and nothing else grows, growth over won
// levels, thirst and pests, care, the enjoyment each gives, drawing, the
// tooltip and the save record.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "fx/fx_gobj.h"
#include "meta/saved_game_records.h"
#include "platform/image.h"

class Castle;

class Plant;
using PlantRef = std::shared_ptr<Plant>;

// Plant state bits.
constexpr int kPlantHeld = 1, kPlantMayPlant = 2, kPlantFading = 4, kPlantBlinking = 8;
constexpr float kPlantZFront = 29, kPlantZBack = 49;

class Plant : public GObj {
public:
    int ptype = 0;
    int castle_id = -1;
    int x = 0, y = 0;
    float size_min = 0.5f, size_max = 1.0f, size = 1.0f;
    float y_min = 0, y_max = 600;
    float z_min = kPlantZFront, z_max = kPlantZBack;
    int states = 0;
    int img_crt = 0, img_crt_set = 0;
    float alpha_transition = 0;
    int level_created = 0;
    int life_state = 0;  // 0 held, 1 growing, 2 mature, 3 wilting
    int life_phase = 0;
    int last_level_updated = 0, last_level_watered = 0;
    float flash_alpha = 1.0f;
    int flash_cnt = 0, flash_dir_up = 0;
    int is_visible = 0;
    float water = 5.0f, pests = 0.0f, enjoyment = 5.0f;
    int timer_gfx = 0, timer_gfx_pest = 0, timer_gfx_water = 0;
    int X_symmetry = 0;
    bool destroyed = false;  // left the garden; every reference was dropped

    void Draw() override;
    void CopyToSaveStruc(PlantSave& s) const;
    void CopyFromSaveStruc(const PlantSave& s);
    void FlashSetup(int n);
    void FlashUpdate();
    static float ComputeZ(int x, int y, float z_front, float z_back, int* grey = nullptr);
    static float ComputeSizeFromZ(float z, float z_front, float z_back, float size_min, float size_max);
    int IsHovered(int mx, int my) const;
    void DrawToolTip();
    void UpdateWithMouse();
    void ReleaseFromMouse();
    void VisibleSet(int show);
    void ComputeEnjoyment();
    int Planted(int chain);
    int GetPrice() const;
    void PlaceOnCollisionMap(int stamp);
    int TestCollision();
    void UpdateOnLevelWin(int forced);
    void UpdateLifeState();
    void UpdateOnGarden();
    void Destroy();
    int Watered();
    int Pesticized();

    static Plant* Create(int castle, int kind, int x, int y, float y_min, float y_max, float z_min, float z_max,
                         float size_min, float size_max);
    static void UpdateWithMouseAll();
    static void ReleaseFromMouseAll();
    static void UpdateOnLevelWinAll();
    static void UpdateOnGardenAll();
    static void DestroyAll();
    static void PlaceOnCollisionMapAll(int stamp);
    static void UpdateTooltipsAll();

    // The castle whose maps the plant reads: its own, the current one while held.
    Castle* MapCastle() const;
};

extern std::vector<PlantRef> Plants;
extern Plant* PlantSelected;
extern Plant* PlantHovered;
extern Plant* PlantTooltipShown;
extern int PlantTooltipDelay;  // ms
extern int PlantShowCollide;
// The enjoyment a planting adds, as a fraction of the garden's enjoyment
// after it, and how long (ms) the garden menu's bar shows it.
extern float JoyPreviewFraction;
extern int JoyPreviewTimer;

// The garden's debug keys (G select, Up age the selection, W and P add a
// charge, X show the held plant's footprint, C show the collision map).
struct GardenDebugKeyState {
    bool g, up, w, p, x, c;
};
extern int GardenShowCollisionMap;
void Garden_DebugKeys(const GardenDebugKeyState& keys);
// Reads the keys from the keyboard and runs them.
void Garden_DebugKeysFromInput();

// A planted flower as the castle's enjoyment counts it.
struct CastleGardenPlant {
    int ptype;        // plant kind
    float enjoyment;  // health 0..5
};
// The planted flowers of the current castle.
void Plants_OfCurrent(std::vector<CastleGardenPlant>& out);
// Shows or hides every flower that is not on the mouse (with its castle).
void Plants_VisibleSet(int show);

// The save records of every planted flower, and a garden made anew from them.
void Plants_ToSave(std::vector<PlantSave>& out);
void Plants_FromSave(const std::vector<PlantSave>& records);
