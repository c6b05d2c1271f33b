#include "meta/play_warm_up.h"

#include "board/piece_images.h"
#include "board/tileset.h"
#include "fx/fx_images.h"
#include "meta/castle.h"
#include "meta/castle_parts.h"
#include "platform/image_ahead.h"
#include "play/border_draw.h"
#include "play/panel.h"
#include "play/play_snapshot.h"
#include "play/time_info.h"

namespace {

void CastleLayers_Of(int castle, std::vector<plat::Image*>& out) {
    if (castle < 0 || castle >= static_cast<int>(Castles.size()) || !Castles[castle]) return;
    for (int l = 0; l < Castles[castle]->layers_no; ++l) {
        const std::size_t at = static_cast<std::size_t>(castle * 8 + l);
        if (at >= CastleLayers.size() || !CastleLayers[at]) continue;
        CastleLayer& layer = *CastleLayers[at];
        if (!layer.img) layer.LoadImages();  // as its first draw would: only the header is read
        out.push_back(layer.img.get());
    }
}

}  // namespace

std::vector<plat::Image*> PlayWarmUp_Pictures() {
    std::vector<plat::Image*> out;
    // In the order the first frame draws them.
    CastleLayers_Of(CastleFirst, out);  // none of it built yet: its layers are the scene
    Panel_Pictures(out, /*treasure_level=*/0);
    for (plat::Image* t : {TileImgs.tile_empty, TileImgs.tile1, TileImgs.tile2}) out.push_back(t);
    const Tileset& gems = GemTilesets.GemTileset[static_cast<std::size_t>(GemTilesets.SetInUse)];
    for (int i = 0; i < gems.tiles_count; ++i) out.push_back(gems.tiles[static_cast<std::size_t>(i)].image);
    for (plat::Image* h : PieceImgs.halo) out.push_back(h);
    for (const plat::ImageRef& c : GameBorderImages.sourceCorners) out.push_back(c.get());
    for (const plat::ImageRef& s : GameBorderImages.sourceSides) out.push_back(s.get());
    out.push_back(FxImgAvailMoveH.get());
    TimeInfo_Pictures(out);
    out.push_back(FxImgGemExplode.get());  // the first match's, a frame or two later
    return out;
}

void PlayWarmUp_Start() {
    plat::Image_DecodeAhead(PlayWarmUp_Pictures());
    // The picture the level's scene is grabbed into: made now, its pages are
    // touched here rather than in the frame after the click.
    PlayBgSnapshot_Create();
}

void PlayWarmUp_Stop() { plat::Image_DecodeAheadStop(); }
