// The map-effect list and its sweeps. A sweep reads the map's red bytes, so
// only 24-bit RGB maps are accepted; any other map is reported and waits.
#include "fx/fx_map_effect.h"

#include <cstdio>

#include "core/frame_timer.h"
#include "fx/fx_canvas.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

// The list shares ownership of the effects. Pointers returned by MapEffect_Create do not keep an
// effect alive.
std::vector<MapEffectRef> MapEffectList;
int MapFxX = 0, MapFxY = 0;
float MapFxIntensity = 0;
int MapFxRun = 0;
// Does not own the effect. It is set only while a sweep runs, so callbacks that use it must allow
// for null.
const MapEffect_obj* MapFxCurrent = nullptr;
int MapFxWidth = 0, MapFxHeight = 0;

// Takes the place of a missing callback, so the sweep can call all four without testing them.
void MapEffect_NoOp() {}

// The returned pointer is valid only while the list holds the effect, which ends when the sweep
// finishes or the list is cleared. The layers are upper brightness limits and have to rise from
// layer1 to layer3.
MapEffect_obj* MapEffect_Create(const plat::ImageRef& img, int layer1, int layer2, int layer3, MapFxCallback create1,
                                MapFxCallback create2, MapFxCallback create3, MapFxCallback ending, int direction,
                                float x, float y, int angle, float angle_speed, float scale, float scale_speed,
                                int density, int steps, int speed_scan, int delay_timer, float scanlimit, int timer) {
    auto fx = std::make_shared<MapEffect_obj>();
    fx->img = img;
    fx->Layer1 = layer1;
    fx->Layer2 = layer2;
    fx->Layer3 = layer3;
    fx->Create1_fn = create1 ? create1 : MapEffect_NoOp;
    fx->Create2_fn = create2 ? create2 : MapEffect_NoOp;
    fx->Create3_fn = create3 ? create3 : MapEffect_NoOp;
    fx->Ending_fn = ending ? ending : MapEffect_NoOp;
    fx->direction = direction;
    fx->X = x;
    fx->Y = y;
    fx->Angle = angle;
    fx->AngleSpeed = angle_speed;
    fx->Scale = scale;
    fx->ScaleSpeed = scale_speed;
    fx->density = density;
    fx->Steps = steps;
    fx->SpeedScan = speed_scan;
    fx->DelayTimer = delay_timer;
    fx->Scanlimit = scanlimit;
    fx->Timer = timer;
    fx->ScanX = 0;
    MapEffectList.push_back(fx);
    return fx.get();
}

void MapEffect_ClearAll() { MapEffectList.clear(); }

namespace {

// Reads the first of a pixel's three bytes. With a pitch of 304, pixel (5, 2) is at 2 * 304 + 15 =
// 623. There is no bounds check: the callers keep x and y inside a map that Readable has accepted.
int Brightness(const plat::PixelBuffer& p, int x, int y) {
    return p.data[static_cast<std::size_t>(y) * p.pitch + static_cast<std::size_t>(x) * 3];
}

// Calls the band's spawn callback; sets the intensity unless told to keep it.
void Dispatch(const MapEffect_obj& fx, int u, bool set_intensity) {
    auto band = [&](int limit, MapFxCallback fn) {
        if (set_intensity) MapFxIntensity = static_cast<float>(u) / static_cast<float>(limit);
        fn();
    };
    // The limits of the first two bands belong to no band. With 245, 254 and 255, values 1 to 244
    // call the first callback, 246 to 253 the second and 255 the third; 0, 245 and 254 spawn
    // nothing. Intensity is relative to the band's own limit.
    if (u > 0 && u < fx.Layer1) band(fx.Layer1, fx.Create1_fn);
    if (u > fx.Layer1 && u < fx.Layer2) band(fx.Layer2, fx.Create2_fn);
    if (u > fx.Layer2 && u <= fx.Layer3) band(fx.Layer3, fx.Create3_fn);
}

// A density of 1 takes every pixel, and a density of 4 takes about one in four.
bool Chosen(const MapEffect_obj& fx) { return FxRandI(1, fx.density) == 1; }

// The flag is set before the callback runs. Removal from the list is left to MapEffect_UpdateAll.
void Finish(MapEffect_obj& fx) {
    fx.finished = true;
    fx.Ending_fn();
}

// Handles Steps + 1 columns per call and keeps its place in ScanX. With Steps at 40, a map 200
// columns wide is finished in the fifth call.
void SweepColumns(MapEffect_obj& fx, const plat::PixelBuffer& p) {
    for (int step = 0; step <= fx.Steps; ++step) {
        int c = static_cast<int>(fx.ScanX);
        float w = fx.Scale;
        int a = fx.Angle;
        int a90 = WrapDegree(fx.Angle + 90);
        for (int y = 0; y < p.height && c >= 0 && c < p.width; ++y) {
            // The map is scaled, turned by Angle and moved to X, Y; rows run 90 degrees on from
            // columns. At angle 0, scale 4 and origin (50, 45), column 10 of row 3 lands at about
            // (90, 57).
            MapFxX = static_cast<int>(static_cast<float>(y) * w * CosTable[a90] + fx.X + fx.ScanX * w * CosDeg(a));
            MapFxY = static_cast<int>(fx.ScanX * w * SinDeg(a) + static_cast<float>(y) * w * SinTable[a90] + fx.Y);
            if (Chosen(fx)) Dispatch(fx, Brightness(p, c, y), true);
        }
        fx.ScanX += 1;
        float width = static_cast<float>(p.width);
        // Scanlimit is a fraction of the width, and 0 means no limit: 0.5 on 200 columns stops
        // after column 99. The return matters, since further steps would call the ending callback
        // again.
        if (fx.ScanX >= width || (fx.Scanlimit != 0 && fx.ScanX >= width * fx.Scanlimit)) {
            Finish(fx);
            return;
        }
    }
}

// Sweeps the whole map in one call and finishes. Each visited row yields at most one spawn, for
// its first run of pixels brighter than 16. Angle is not used here.
void SweepRows(MapEffect_obj& fx, const plat::PixelBuffer& p) {
    int row_step = fx.Steps > 0 ? fx.Steps : 1;  // a zero step would never leave the first row
    for (int y = 0; y < p.height; y += row_step) {
        int x = 0;
        while (x < p.width && Brightness(p, x, y) <= 16) ++x;
        if (x == p.width) continue;
        // Intensity comes from the first pixel of the run, and Dispatch is told to keep it.
        MapFxIntensity = static_cast<float>(Brightness(p, x, y)) / static_cast<float>(fx.Layer1);
        int e = x;
        while (e < p.width && Brightness(p, e, y) > 16) ++e;
        MapFxRun = e - x;
        // The spawn point is the middle of the run: from pixel 10 up to 30 the run is 20 long and
        // its middle is 20, before scale and origin.
        MapFxX = static_cast<int>((static_cast<float>(x) + static_cast<float>(MapFxRun) * 0.5f) * fx.Scale + fx.X);
        MapFxY = static_cast<int>(static_cast<float>(y) * fx.Scale + fx.Y);
        if (!Chosen(fx)) continue;
        // The band is chosen by the pixel just after the run, not by the run itself. A run
        // touching the right edge uses the first pixel of the next row, and on the last row it
        // spawns nothing.
        if (e < p.width) Dispatch(fx, Brightness(p, e, y), false);
        else if (y + 1 < p.height) Dispatch(fx, Brightness(p, 0, y + 1), false);
    }
    Finish(fx);
}

// Accepts a buffer only if each row has room for three bytes per pixel and the data covers all
// rows. Brightness relies on this.
bool Readable(const plat::PixelBuffer& p) {
    if (p.width <= 0 || p.height <= 0 || p.pitch < p.width * 3) return false;
    return p.data.size() >= static_cast<std::size_t>(p.pitch) * static_cast<std::size_t>(p.height);
}

}  // namespace

void MapEffect_Sweep(MapEffect_obj& fx, const plat::PixelBuffer& pixels) {
    // The check is repeated here because the sweep can also be called without MapEffect_Update.
    if (pixels.format != plat::PixelFormat::RGB24 || !Readable(pixels)) return;
    const MapEffect_obj* outer = MapFxCurrent;
    MapFxCurrent = &fx;
    MapFxWidth = pixels.width;
    MapFxHeight = pixels.height;
    if (fx.direction == 1) SweepColumns(fx, pixels);
    else if (fx.direction == 2) SweepRows(fx, pixels);
    MapFxCurrent = outer;
}

void MapEffect_Update(MapEffect_obj& fx) {
    fx.Timer = static_cast<int>(static_cast<float>(fx.Timer) - FrameMs);
    if (fx.Timer > 0) return;
    // The timer is reloaded before the map is checked, so a rejected map is tried again after the
    // same delay. With a delay of 0 the sweep runs at each update.
    fx.Timer = fx.DelayTimer;
    FxCanvas& canvas = Gfx_Canvas();
    const plat::PixelBuffer* pixels = canvas.LockPixels(fx.img.get());
    int format = pixels ? static_cast<int>(pixels->format) : 0;
    if (!pixels || pixels->format != plat::PixelFormat::RGB24 || !Readable(*pixels)) {
        std::printf("not PF_RGB888! fmt=%d\n", format);
        // Unlocking is paired with a lock that gave pixels, on this early way out as well as at
        // the end.
        if (pixels) canvas.UnlockPixels(fx.img.get());
        return;
    }
    fx.Angle = static_cast<int>(static_cast<float>(fx.Angle) + fx.AngleSpeed * FrameSec);
    MapEffect_Sweep(fx, *pixels);
    canvas.UnlockPixels(fx.img.get());
}

void MapEffect_UpdateAll() {
    // Callbacks may add map effects or clear the list: walk by index, keep the
    // visited effect alive, and drop finished ones by identity afterwards.
    for (std::size_t i = 0; i < MapEffectList.size(); ++i) {
        MapEffectRef keep = MapEffectList[i];
        if (!keep->finished) MapEffect_Update(*keep);
        // The callback may have emptied the list, so index and identity are both tested before
        // erasing.
        if (keep->finished && i < MapEffectList.size() && MapEffectList[i] == keep) {
            MapEffectList.erase(MapEffectList.begin() + static_cast<std::ptrdiff_t>(i));
            // At index 0 this wraps around, and the loop's increment brings it back to 0, which is
            // well defined for an unsigned type.
            --i;
        }
    }
}
