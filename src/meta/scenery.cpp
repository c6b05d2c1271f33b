// Scenery kinds, objects, their four behaviours and the butterfly
// population (see scenery.h).
#include "meta/scenery.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/screen.h"
#include "meta/castle.h"
#include "meta/castle_parts.h"
#include "meta/plant.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "play/game_counters.h"

// Indexed by kind number. A negative kind marks an entry as not registered, which Create2 and
// Scenery::Create both test.
std::array<SceneryType, kSceneryKinds> SceneryTypes;
// Owns the scenery objects. Scenery::Create returns a bare pointer, which is good only while the
// object stays in this list or someone else holds a reference.
std::vector<std::shared_ptr<Scenery>> Sceneries;
// Set by SceneryType::CreateAll, which must therefore run before the first LoadImages builds a
// path from it.
std::string SceneryDir;
int CloudsSide = 1;

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

plat::Random& Rnd() { return plat::GameRandom(); }

// Into [0, period) however far a long frame carried it.
float Wrap(float v, float period) {
    // fmod keeps the sign of its input, so -10 with period 360 stays -10 and needs the period
    // added to give 350.
    v = std::fmod(v, period);
    if (v < 0) v += period;
    // A tiny negative value plus the period can round to the period itself, which would be one
    // past the last animation frame.
    return v >= period ? 0.0f : v;
}

bool IsButterfly(int kind) { return kind == kButterflyA || kind == kButterflyB; }

// Without a castle the band is fixed; otherwise it is taken from the castle's plants map. If the
// castle does not exist, the band stays as it was.
void BirdBand(Scenery& s, const SceneryType& t) {
    if (s.castle_id < 0) {
        s.y_min = 150 - t.Height();
        s.y_max = 500;
        return;
    }
    Castle* c = s.castle_id < static_cast<int>(Castles.size()) ? Castles[s.castle_id].get() : nullptr;
    if (!c) return;
    c->PlantsMapPixels();  // the band comes from the plants map
    s.y_min = c->plant_y_min;
    s.y_max = c->plant_y_max;
}

}  // namespace

void SceneryType::Create(int kind, const std::string& name, int behaviour, int has_mirror) {
    Create2(kind, name, behaviour, has_mirror, 1, 0, 0);
}

// The first registration of a kind wins and later ones are ignored, so CreateAll may be called
// repeatedly, as Scenery_CreateMenu does.
void SceneryType::Create2(int kind, const std::string& name, int behaviour, int has_mirror, int frames, int width,
                          int height) {
    if (kind < 0 || kind >= kSceneryKinds) throw std::runtime_error("SceneryType.Create: kind out of range");
    SceneryType& t = SceneryTypes[kind];
    if (t.kind >= 0) return;
    t.kind = kind;
    t.name = name;
    t.type2 = behaviour;
    t.has_mirror = has_mirror;
    t.img_no = frames;
    t.img_dx = width;
    t.img_dy = height;
}

// Runs when the first object of a kind is created; later objects share the pictures. The mirror
// picture comes from the same file, and the flip itself is made by the negative scale in Draw.
void SceneryType::LoadImages() {
    if (img) return;
    const std::string path = SceneryDir + "scenery_" + name + ".png";
    auto load = [&] {
        return img_no > 1 ? Img_LoadAnim(path, img_dx, img_dy, img_no, plat::kImgDefault, 0, 0)
                          : Img_Load(path, plat::kImgDefault, 0, 0);
    };
    img = load();
    if (has_mirror) img_mirror = load();
}

void SceneryType::CreateAll() {
    SceneryDir = CastlesDir + "scenery\\";
    // The kind number gives the file name: kind 5 is cloud0 and kind 9 is cloud4.
    for (int k = 5; k <= 9; ++k) Create(k, "cloud" + std::to_string(k - 5), kSceneryCloud, 0);
    Create(14, "mm_sky", kSceneryStill, 0);
    Create(15, "mm_mountains", kSceneryStill, 0);
    Create(16, "mm_temple", kSceneryStill, 0);
    for (int k = 17; k <= 24; ++k) {
        const std::string n = std::to_string(k - 16);
        // Branch numbers are padded to two digits: kind 17 is branch01 and kind 24 is branch08.
        // Only kinds 17 to 20 get a mirror picture.
        Create(k, "branch" + std::string(n.size() < 2 ? "0" : "") + n, kSceneryBranch, k <= 20 ? 1 : 0);
    }
    Create2(kButterflyA, "butterfly1", kSceneryButterfly, 1, 32, 64, 64);
    Create2(kButterflyB, "butterfly2", kSceneryButterfly, 1, 32, 64, 64);
    Create(27, "sunray1", kScenerySunRay, 0);
}

void SceneryType::BirdOnCreate(Scenery& s) const {
    s.x = Rnd().Real(0.0f, static_cast<float>(ScreenW));
    BirdBand(s, *this);
    // An empty band has no range to draw from, so the butterfly starts at its upper edge.
    s.y = s.y_max > s.y_min ? Rnd().Real(static_cast<float>(s.y_min), static_cast<float>(s.y_max))
                            : static_cast<float>(s.y_min);
    s.move_spd = Rnd().Real(95.0f, 150.0f);
    // Up to 45 degrees off level, to the right or, with the added 180, to the left.
    s.move_angle = Rnd().Real(-45.0f, 45.0f) + (Rnd().Int(0, 1) ? 180.0f : 0.0f);
    s.size = Plant::ComputeSizeFromZ(static_cast<float>(s.z), kPlantZFront, kPlantZBack, 0.25f, 0.55f);
    s.timer1 = 1500;
    s.timer2 = 2000;
    s.timer_die = 10000;
}

void SceneryType::BirdUpdate(Scenery& s) const {
    const int ms = static_cast<int>(FrameMs);
    // Reaching 0 does not remove the butterfly at once; the timer is looked at only when it wraps
    // round the screen edge, so it disappears out of sight.
    s.timer_die = std::max(s.timer_die - ms, 0);
    // Equal limits mean that no band has been found yet, so it is asked for again each frame.
    if (s.y_min == s.y_max) BirdBand(s, *this);
    s.x += std::cos(s.move_angle * kDeg) * s.move_spd * FrameSec;
    s.y += std::sin(s.move_angle * kDeg) * s.move_spd * FrameSec;
    s.timer1 -= ms;
    if (s.timer1 <= 0) {
        s.timer1 = 1500;
        s.move_angle = Rnd().Real(25.0f, 45.0f) * (Rnd().Int(0, 1) ? -1.0f : 1.0f);
    }
    s.timer2 -= ms;
    if (s.timer2 <= 0) {
        s.timer2 = 2000;
        s.move_spd = Rnd().Real(95.0f, 150.0f);
    }
    const float w = static_cast<float>(Width());
    bool wrapped = false;
    if (s.x > static_cast<float>(ScreenW)) {
        s.x = -w;
        wrapped = true;
    } else if (s.x < -w) {
        s.x = static_cast<float>(ScreenW);
        wrapped = true;
    }
    if (wrapped) {
        s.y = s.y_max > s.y_min ? Rnd().Real(static_cast<float>(s.y_min), static_cast<float>(s.y_max))
                                : static_cast<float>(s.y_min);
        s.move_angle = Rnd().Real(-10.0f, 10.0f);
        if (s.timer_die <= 0) {
            // Destroy takes the object off the Sceneries list, so nothing may touch it afterwards
            // except through a reference held elsewhere, like the one in UpdateAll's walk.
            s.Destroy();
            return;
        }
    }
    // The y axis points down, so angles of 25 to 155 degrees lead back into the band. The
    // butterfly is put one pixel inside so that the edge does not catch it again at once.
    if (s.y < static_cast<float>(s.y_min)) {
        s.move_angle = Rnd().Real(25.0f, 155.0f);
        s.y = static_cast<float>(s.y_min + 1);
    } else if (s.y > static_cast<float>(s.y_max)) {
        s.move_angle = Rnd().Real(-155.0f, -25.0f);
        s.y = static_cast<float>(s.y_max - 1);
    }
    // Wings beat with the square of the speed: at 95 pixels a second about 100 frames a second, at
    // 150 about 249.
    s.img_id = Wrap(s.img_id + s.move_spd * FrameSec * 1.05f * s.move_spd / 95.0f, static_cast<float>(img_no));
    if (std::cos(s.move_angle * kDeg) > 0)
        s.states |= kSceneryMirrored;
    else
        s.states &= ~kSceneryMirrored;
}

void SceneryType::CloudOnCreate(Scenery& s) const {
    s.x = Rnd().Real(0.0f, static_cast<float>(ScreenW));
    s.y = Rnd().Real(0.0f, 50.0f);
    s.y_min = -Height();
    s.y_max = 100;
    s.move_spd = s.move_spd_max = Rnd().Real(3.0f, 7.0f);
    s.move_angle = Rnd().Real(-5.0f, 5.0f) + (CloudsSide == 1 ? 180.0f : 0.0f);
}

void SceneryType::CloudUpdate(Scenery& s) const {
    // The velocity is rebuilt from angle and speed each frame, so the changes made to it below do
    // not pile up.
    s.move_spd_x = std::cos(s.move_angle * kDeg) * s.move_spd;
    s.move_spd_y = std::sin(s.move_angle * kDeg) * s.move_spd;
    if (s.castle_id == -1) {
        s.move_spd_x += 12.0f * 10.0f * FrameSec;
        s.move_spd_y += 3.0f * 10.0f * FrameSec;
    }
    // A cloud outside its band stops rising or sinking but still moves sideways, until the wrap
    // gives it a new height inside the band.
    if (s.y < static_cast<float>(s.y_min) || s.y > static_cast<float>(s.y_max)) s.move_spd_y = 0;
    s.x += s.move_spd_x * FrameSec;
    s.y += s.move_spd_y * FrameSec;
    const float w = static_cast<float>(Width());
    bool wrapped = false;
    if (s.x < -w) {
        s.x = static_cast<float>(ScreenW);
        wrapped = true;
    } else if (s.x > static_cast<float>(ScreenW)) {
        s.x = -w;
        wrapped = true;
    }
    if (wrapped) s.y = Rnd().Real(static_cast<float>(s.y_min), static_cast<float>(s.y_max));
}

void SceneryType::LeafRotatingOnCreate(Scenery& s) const {
    s.rot_acc = 0;
    s.rot_ampl = Rnd().Real(4.0f, 8.0f);
    s.rot_spd = Rnd().Real(20.0f, 30.0f);
}

// rot_acc is the phase of the swing in degrees and rot_angle the resulting tilt. At 20 to 30
// degrees a second a full swing takes 12 to 18 seconds.
void SceneryType::LeafRotatingUpdate(Scenery& s) const {
    s.rot_acc = Wrap(s.rot_acc + FrameSec * s.rot_spd, 360.0f);
    s.rot_angle = std::sin(s.rot_acc * kDeg) * s.rot_ampl;
}

void SceneryType::SunRayOnCreate(Scenery& s) const {
    s.size = 3.0f;
    s.rot_angle = Rnd().Real(0.0f, 359.0f);
    s.rot_spd = Rnd().Real(1.5f, 4.5f);
}

// One turn takes 80 to 240 seconds. Draw applies the angle only to objects that have the
// kScenerySwings state.
void SceneryType::SunRayUpdate(Scenery& s) const { s.rot_angle = Wrap(s.rot_angle + FrameSec * s.rot_spd, 360.0f); }

SceneryType& Scenery::Type() const { return SceneryTypes[stype]; }

// The kind must be registered, otherwise this throws before anything is made. Butterflies and
// clouds pick their own place, so x and y do not matter for them. The new object is not put in the
// draw list here; the caller does that with VisibleSet.
Scenery* Scenery::Create(int castle, int kind, int x, int y, int z, int x_rot, int y_rot, int states) {
    if (kind < 0 || kind >= kSceneryKinds || SceneryTypes[kind].kind < 0)
        throw std::runtime_error("Scenery.Create: unknown kind " + std::to_string(kind));
    auto s = std::make_shared<Scenery>();
    GObj_Init(*s, kGObjScenery);
    s->stype = kind;
    s->castle_id = castle;
    s->x = static_cast<float>(x);
    s->y = static_cast<float>(y);
    s->z = std::clamp(z, 0, kGObjDepths - 1);
    s->x_rot = x_rot;
    s->y_rot = y_rot;
    s->states = states;
    Sceneries.push_back(s);
    SceneryType& t = s->Type();
    t.LoadImages();
    switch (t.type2) {
        case kSceneryButterfly: t.BirdOnCreate(*s); break;
        case kSceneryCloud: t.CloudOnCreate(*s); break;
        case kScenerySunRay: t.SunRayOnCreate(*s); break;
        case kSceneryBranch:
            if (states & kScenerySwings) t.LeafRotatingOnCreate(*s);
            break;
        default: break;
    }
    return s.get();
}

void Scenery::VisibleSet(int show) {
    if (show) {
        // The membership test keeps a repeated call from inserting the object twice.
        if (!CheckAlreadyInList()) Insert_ZList_Last();
    } else if (CheckAlreadyInList()) {
        Remove_From_ZList();
    }
}

void Scenery::Destroy() {
    if (destroyed) return;
    destroyed = true;
    // The list may hold the last reference, and erasing it would free the object while this method
    // still runs. shared_from_this needs an object owned by a shared_ptr, as Create makes it.
    const std::shared_ptr<GObj> keep = shared_from_this();
    VisibleSet(0);
    Sceneries.erase(std::remove_if(Sceneries.begin(), Sceneries.end(), [&](const auto& s) { return s.get() == this; }),
                    Sceneries.end());
}

void Scenery::Update() {
    const SceneryType& t = Type();
    switch (t.type2) {
        case kSceneryButterfly: t.BirdUpdate(*this); break;
        case kSceneryCloud: t.CloudUpdate(*this); break;
        case kScenerySunRay: t.SunRayUpdate(*this); break;
        case kSceneryBranch:
            if (states & kScenerySwings) t.LeafRotatingUpdate(*this);
            break;
        default: break;
    }
}

// Stepwise, and never below one: no mature plants still give 1 butterfly, 6 give 4 and 9 give 6.
int Butterflies_Target(int mature) {
    if (mature <= 1) return 1;
    if (mature == 2) return 2;
    if (mature <= 5) return 3;
    if (mature <= 8) return 4;
    if (mature <= 12) return 6;
    return 7;
}

void Scenery::UpdateAll() {
    // A butterfly may leave the list at its wrap: walk a copy of this city's,
    // each still checked when its turn comes.
    static std::vector<std::shared_ptr<Scenery>> walk;
    for (const auto& s : Sceneries)
        if (!s->destroyed && s->castle_id == CastleCrt) walk.push_back(s);
    for (const auto& s : walk)
        if (!s->destroyed && s->castle_id == CastleCrt) s->Update();
    // The vector is static, so without this it would keep destroyed butterflies alive and update
    // old entries again.
    walk.clear();
    if (GameState != kStateGarden) return;
    int butterflies = 0, mature = 0;
    for (const auto& s : Sceneries) butterflies += s->castle_id == CastleCrt && IsButterfly(s->stype);
    for (const PlantRef& p : Plants) mature += !p->destroyed && p->castle_id == CastleCrt && p->life_state == 2;
    // Only tops up: with 6 mature plants and 1 butterfly, three are made in this call. A surplus
    // is not removed here but shrinks as butterflies leave at the screen edge.
    for (int n = Butterflies_Target(mature) - butterflies; n > 0; --n)
        Create(CastleCrt, Rnd().Int(0, 1) ? kButterflyA : kButterflyB, 0, 0, Rnd().Int(29, 49), 0, 0, 0)->VisibleSet(1);
}

void Scenery::Draw() {
    if (IsButterfly(stype) && GameState != kStateGarden) return;
    SceneryType& t = Type();
    const bool mirrored = (states & kSceneryMirrored) != 0;
    plat::Image* img = (mirrored && t.img_mirror ? t.img_mirror : t.img).get();
    if (!img) return;
    float px = x, py = y;
    plat::SetScale(mirrored ? -size : size, size);
    // A swinging picture always stands on its handle, so it keeps its place at angle 0 too.
    const bool turned = (states & kScenerySwings) != 0;
    if (turned) {
        img->SetHandle(static_cast<float>(x_rot), static_cast<float>(y_rot));
        plat::SetRotation(rot_angle);
        px += static_cast<float>(x_rot);
        py += static_cast<float>(y_rot);
    }
    plat::SetAlpha(1.0f);
    plat::DrawImage(img, px, py, std::clamp(static_cast<int>(img_id), 0, std::max(img->Frames() - 1, 0)));
    // The picture is shared by all objects of its kind, and rotation and scale carry over to later
    // draws, so all three are put back.
    img->SetHandle(0, 0);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
}

// VisibleSet changes the draw list but not Sceneries, so walking the list directly is fine here.
void Scenery_ShowCastle(int castle_id, int show) {
    for (const auto& s : Sceneries)
        if (s->castle_id == castle_id) s->VisibleSet(show);
}

void Scenery_CreateMenu() {
    SceneryType::CreateAll();
    // One object with castle id -1 is enough to show that the menu set exists, so a second call
    // adds nothing.
    for (const auto& s : Sceneries)
        if (s->castle_id == -1) return;  // made already
    Castle_SceneryCreate(-1);
    Scenery::Create(-1, 14, 0, 0, 100, 0, 0, 0);
    Scenery::Create(-1, 15, 0, 0, 96, 0, 0, 0);
    Scenery::Create(-1, 16, 0, 0, 94, 0, 0, 0);
}
