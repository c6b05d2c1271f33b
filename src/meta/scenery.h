// What brings the castles and the main menu alive: palm fronds swinging at
// the corners, drifting clouds, a slowly turning sun ray, the menu's still
// layers and, in the garden, butterflies that grow in number with the
// flowers in bloom.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fx/fx_gobj.h"
#include "platform/image.h"

constexpr int kSceneryKinds = 32;
constexpr int kButterflyA = 25, kButterflyB = 26;

// Behaviours.
enum SceneryBehaviour : int { kSceneryBranch = 0, kSceneryCloud = 2, kSceneryStill = 3, kSceneryButterfly = 4, kScenerySunRay = 5 };

// Scenery state bits.
constexpr int kSceneryMirrored = 1, kScenerySwings = 2;

class Scenery;

class SceneryType {
public:
    int kind = -1;  // -1: slot unused
    std::string name;
    plat::ImageRef img, img_mirror;
    int type2 = 0;
    int img_no = 1, img_dx = 0, img_dy = 0;
    int has_mirror = 0;

    static void Create(int kind, const std::string& name, int behaviour, int has_mirror);
    static void Create2(int kind, const std::string& name, int behaviour, int has_mirror, int frames, int width,
                        int height);
    void LoadImages();
    // Registers every kind once; later calls change nothing.
    static void CreateAll();

    // Frame size, from the picture once it is loaded.
    int Width() const { return img ? img->Width() : img_dx; }
    int Height() const { return img ? img->Height() : img_dy; }

    void BirdOnCreate(Scenery& s) const;
    void BirdUpdate(Scenery& s) const;
    void CloudOnCreate(Scenery& s) const;
    void CloudUpdate(Scenery& s) const;
    void LeafRotatingOnCreate(Scenery& s) const;
    void LeafRotatingUpdate(Scenery& s) const;
    void SunRayOnCreate(Scenery& s) const;
    void SunRayUpdate(Scenery& s) const;
};

class Scenery : public GObj {
public:
    int stype = 0;
    int castle_id = -1;
    int x_rot = 0, y_rot = 0;
    float x = 0, y = 0;
    int y_min = 0, y_max = 0;
    int states = 0;
    float move_spd = 0, move_spd_x = 0, move_spd_y = 0, move_spd_max = 0;
    float move_angle = 0;
    float rot_angle = 0, rot_spd = 0, rot_acc = 0, rot_ampl = 0;
    float img_id = 0;
    float size = 1;
    int timer1 = 0, timer2 = 0, timer_die = -1;
    bool destroyed = false;

    void Draw() override;
    void Update();
    void VisibleSet(int show);
    void Destroy();

    static Scenery* Create(int castle, int kind, int x, int y, int z, int x_rot, int y_rot, int states);
    static void UpdateAll();

    SceneryType& Type() const;
};

extern std::array<SceneryType, kSceneryKinds> SceneryTypes;
extern std::vector<std::shared_ptr<Scenery>> Sceneries;
extern std::string SceneryDir;
extern int CloudsSide;

// How many butterflies a garden with this many flowers in bloom keeps.
int Butterflies_Target(int mature_plants);

// Every scenery object of a castle (-1 the menu) into or out of the display lists.
void Scenery_ShowCastle(int castle_id, int show);
// The menu's scenery: the castle scenery of castle -1 and the three still
// layers (sky, mountains, temple), made once.
void Scenery_CreateMenu();
