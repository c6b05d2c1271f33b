// The scenery in the game: the castles' builders make theirs, a castle
// shows its own and the garden drops leaves.
#include "game/scenery_wiring.h"

#include "fx/fx_scene_objects.h"
#include "meta/castle_links.h"
#include "meta/scenery.h"

void Scenery_Wire() {
    CastleLinks.scenery_add = [](int castle, int kind, int x, int y, int z, int hx, int hy, int state) {
        SceneryType::CreateAll();
        Scenery::Create(castle, kind, x, y, z, hx, hy, state);
    };
    CastleLinks.scenery_clouds_side = [](int side) { CloudsSide = side; };
    CastleLinks.scenery_visible = Scenery_ShowCastle;
    CastleLinks.falling_leaf = [] { GfxObj_CreateFallingLeaf(); };
}
