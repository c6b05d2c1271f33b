// The showcase grid: one cell per effect type, 4 columns by 6 rows.
#include "fx/fx_showcase.h"

#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"

namespace {

struct ShowcaseEntry {
    void (*fire)(int x, int y);
};

void AtPoint(int x, int y, void (*spawn)()) {
    MapFxX = x;
    MapFxY = y;
    MapFxIntensity = 1.0f;
    MapFxRun = 20;
    spawn();
}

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
        int x = 100 + (i % 4) * 200;
        int y = 50 + (i / 4) * 100;
        e.fire(x, y);
        ++i;
    }
    if (map)
        MapEffect_Create(map, 245, 254, 255, BottomPiece_SpawnPuff, BottomPiece_SpawnPuff, BottomPiece_SpawnPuff,
                         nullptr, 1, 650, 500, 0, 0, 1.5f, 0, 2, 35, 1, 0, 0, 0);
}
