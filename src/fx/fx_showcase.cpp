// The showcase grid: one cell per effect type, 4 columns by 6 rows.
#include "fx/fx_showcase.h"

#include "fx/fx_action_effects.h"
#include "fx/fx_area_preview.h"
#include "fx/fx_effects.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_intro_effects.h"
#include "fx/fx_rules.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_pool.h"
#include "platform/draw.h"

namespace {

// Fires samples of the effects onto two grids so they can be watched together. Two tables of small
// functions hold the samples, and an entry's place in its table decides its cell. Gfx_ShowcaseFire
// and Gfx_ShowcaseFireActions walk one table each; repeated calls of Gfx_ShowcaseDrawFrame then
// move and draw what they started. Spawners without parameters get their position through the
// MapFx globals, and the tile picture reaches its entry through ShowcaseTile.
struct ShowcaseEntry {
    void (*fire)(int x, int y);
};

// The spawners take no arguments, so the position, intensity and run value must be in the globals
// before the call. They stay set afterwards.
void AtPoint(int x, int y, void (*spawn)()) {
    MapFxX = x;
    MapFxY = y;
    MapFxIntensity = 1.0f;
    MapFxRun = 20;
    spawn();
}

// 23 entries leave one of the 24 cells free. Inserting one in the middle moves the later ones
// along, and a 25th would start a seventh row at y = 650.
const ShowcaseEntry kEntries[] = {
    {[](int x, int y) { Gfx_BurstAtCell(x, y, 0.5f, 60); }},
    {[](int x, int y) { Gfx_SparksAtCell(x, y, 0.3f); }},
    {[](int x, int y) { Gfx_PieceShatter(x, y); }},
    {[](int x, int y) { Gfx_TileBreak(x, y); }},
    {[](int x, int y) { Gfx_OverlayBreak(x, y); }},
    {[](int x, int y) { Gfx_ChainLinksBreak(x, y); }},
    {[](int x, int y) { Gfx_ComboFlash(x, y, 0.05f); }},
    {[](int x, int y) { Gfx_GemExplode(x, y, 3, 0); }},
    {[](int x, int y) { Gfx_HintMarker(x, y, 0); }},
    {[](int x, int y) { Gfx_ThrownSprite(static_cast<float>(x), static_cast<float>(y), FxImgSpark9, 32, -1); }},
    {[](int x, int y) { Gfx_SparkToPanel(x, y); }},
    {[](int x, int y) { Gfx_ShineRays(x, y); }},
    {[](int x, int y) { Gfx_KindPuffBurst(x, y, 6); }},
    {[](int x, int y) { Gfx_BottomPiecePuff(x, y, 0); }},
    {[](int x, int y) { Gfx_SparkRing(x, y); }},
    {[](int x, int y) { Gfx_SparkSpiral(x, y, 5); }},
    {[](int x, int y) { Gfx_CellMark(x, y); }},
    {[](int x, int y) { AtPoint(x, y, Hourglass_SpawnPuff); }},
    {[](int x, int y) { AtPoint(x, y, TimeStop_SpawnRing); }},
    {[](int x, int y) { AtPoint(x, y, Fireball_SpawnEmber); }},
    {[](int x, int y) { AtPoint(x, y, Fireball_SpawnSpark); }},
    {[](int x, int y) { AtPoint(x, y, WinText_SpawnSpark); }},
    {[](int x, int y) { AtPoint(x, y, LoseText_SpawnSpark); }},
};

}  // namespace

void Gfx_ShowcaseFire(const plat::ImageRef& map) {
    int i = 0;
    for (const ShowcaseEntry& e : kEntries) {
        // Entry 6 lands in column 2 of row 1: x = 500, y = 150.
        int x = 100 + (i % 4) * 200;
        int y = 50 + (i / 4) * 100;
        e.fire(x, y);
        ++i;
    }
    if (map)
        MapEffect_Create(map, 245, 254, 255, BottomPiece_SpawnPuff, BottomPiece_SpawnPuff, BottomPiece_SpawnPuff,
                         nullptr, 1, 650, 500, 0, 0, 1.5f, 0, 2, 35, 1, 0, 0, 0);
}

namespace {

using ActionFire = void (*)(int x, int y);
// A lambda stored as a plain function pointer cannot capture, so the tile waits here; it must be
// set before kActions is walked.
plat::ImageRef ShowcaseTile;

// Entries that ignore x and y still take up a cell, so removing one shifts those after it.
const ActionFire kActions[] = {
    [](int, int) { Gfx_EndLevelSparks(); },
    [](int x, int y) {
        FxTileField f;
        f.table_x0 = x - 60;
        f.table_y0 = y - 30;
        f.cell_dx = f.cell_dy = 40;
        f.table_dx = 3;
        f.table_dy = 2;
        f.tile_empty = ShowcaseTile;
        Gfx_BoardTilesFlyAway(f);
    },
    [](int, int) { Gfx_EndLevelGlows(); },
    [](int x, int y) { Gfx_HammerPointSparks(1.0f, 3, {{{x - 30, y}, {x, y}, {x + 30, y}}, 5, {x + 40, y - 80}}); },
    [](int x, int y) {
        for (int a = 0; a < 360; a += 30) Gfx_CreateDirSpark(x, y, static_cast<float>(a), 60, 0, 3, 1, 0.0008f, 1, -1, 0);
    },
    [](int x, int y) { Gfx_UnlockSparks(x, y, -1); },
    [](int x, int y) { Gfx_PuffRing(x, y, -1, 255, 180, 80); },
    [](int x, int y) { Gfx_ChromaSpark(x, y, nullptr); },
    [](int x, int y) { Gfx_HaloBurst(FxImgHalo1, x, y, 1, 0.5f, 10, 500, -5); },
    [](int x, int y) { Gfx_LightningBolt(0.5f, static_cast<float>(FxRandI(0, 359)), x, y); },
    [](int x, int y) { Gfx_BombShard(x, y, 20, 1, 1.5f, 0.5f); },
    [](int x, int y) { Gfx_SquareHighlight(x, y, 5); },
    [](int x, int y) { Gfx_CreateDrifting(FxImgHalo1, 47, x, y, 0, 0, 0, 1, 0.3f, -1, 1); },
    [](int x, int y) {
        // Six rings staggered in size and delay: the last has zoom 0.5 and delay 375, against 0.25
        // and 0 for the first.
        for (int i = 0; i < 6; ++i)
            Gfx_CreateParticle(49, FxImgRingHammer, nullptr, x, y, 1, 0.25f + 0.05f * i, 75 * i, 32, 0, 0, 5, 100, 1.0f,
                               40 + i, 255, 200, 120, -1);
    },
    [](int, int) { Gfx_CastleElemSparks(1500, {-1, -1, -1, -1, -1, -1}); },
    [](int x, int y) { Gfx_ColourSparkBurst(x, y, 0.3f, -1); },
    [](int x, int y) { Gfx_NourishSparkRing(x, y, -1); },
    [](int x, int y) { Gfx_ValuePopup(x - 30, y, -250, 2); },
    [](int x, int y) {
        for (int i = 0; i < 6; ++i) Gfx_PlantPuff(x, y + 30, 0, -1, 1, 1, 120 * i, -20);
    },
    [](int x, int y) { Gfx_PlantPest(x, y, -1, 1, 1, 0); },
    [](int x, int y) {
        for (int i = 0; i < 4; ++i) Gfx_PlantWaterDrop(x - 30 + 20 * i, y - 20, -1, 1, 1);
    },
    [](int x, int y) { Gfx_WateringCan(x, y, -1, 43); },
    [](int x, int y) { Gfx_PesticideCan(x, y, -1, 48); },
    [](int x, int y) { Gfx_JoyPreview(x, y, 120); },
    [](int x, int y) {
        for (int i = 0; i < 5; ++i) Gfx_DustCloud(x - 40 + 20 * i, y, -1, 100 * i, 0.6f, 0.8f, 3);
    },
    [](int, int) {
        Intro_PetalEmitter(-1);
        Intro_FogEmitter(400, 300, 300, 200, 6);
    },
};

}  // namespace

void Gfx_ShowcaseFireActions(const plat::ImageRef& tile) {
    ShowcaseTile = tile;
    int i = 0;
    for (ActionFire fire : kActions) {
        // Entry 7 lands in column 2 of row 1: x = 400, y = 150.
        fire(80 + (i % 5) * 160, 50 + (i / 5) * 100);
        ++i;
    }
    // The fog banks of the intro sit on its layer 8: shown here on the front layer.
    for (auto& slot : GfxPool)
        if (slot && slot->z_order == 8) slot->z_order = kGfxLayerFront;
}

void Gfx_ShowcaseDrawPreview(int x, int y, float frame_sec) {
    (void)frame_sec;
    // The preview advances once per call, ahead of the loop, so the nine cells show the same
    // state.
    Gfx_UpdateAreaPreview(1.0f);
    const int cell = 40;
    // One turning highlight seen through the nine cells, as a spell's area shows it.
    for (int cy = 0; cy < 3; ++cy)
        for (int cx = 0; cx < 3; ++cx)
            Gfx_DrawAreaPreview(x + cx * cell, y + cy * cell, cell, cell, x + 3 * cell / 2, y + 3 * cell / 2, 1.0f);
    // The static counter goes up by one a call, so the border's animation follows the number of
    // frames drawn, not the elapsed time.
    static int frame = 0;
    Gfx_DrawRectBorder(x, y, 3 * cell, 3 * cell, FxImgSpark9, frame++, 32, 8, 1.0f);
}

void Gfx_ShowcaseDrawFrame(bool with_preview, float frame_sec) {
    plat::SetClsColor(24, 20, 30);
    plat::Cls();
    // Moving comes before drawing so the picture shows this frame's positions. The layers go from
    // back to front, and the preview is drawn last, over them, on the square from (660, 470) to
    // (780, 590).
    Gfx_MoveAll();
    Gfx_DrawLayerBack();
    Gfx_DrawLayerMid();
    Gfx_DrawLayerFront();
    if (with_preview) Gfx_ShowcaseDrawPreview(660, 470, frame_sec);
}
