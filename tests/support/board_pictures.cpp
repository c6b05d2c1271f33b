/*
 * Paints small discs and squares in memory, turns them into images and puts them in the global
 * tileset and picture tables. Those tables receive plain pointers, so a list private to the file
 * holds the owning references. Each install builds new images and leaves the earlier ones alive.
 */
#include "support/board_pictures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "board/piece_images.h"
#include "board/tileset.h"
#include "platform/image.h"

namespace testing_support {

namespace {

// Nothing is removed from this list, so a pointer handed out by Keep stays valid until the
// program's statics are destroyed.
std::vector<plat::ImageRef>& Kept() {
    static std::vector<plat::ImageRef> kept;
    return kept;
}

plat::Image* Keep(plat::ImageRef img) {
    Kept().push_back(img);
    return img.get();
}

plat::Image* Disc(std::uint32_t rgb) {
    plat::PixelBuffer px = plat::PixelBuffer::Make(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // 23.5 is the middle of pixels 0 to 47, which keeps the disc symmetric.
            float d = std::hypot(x - 23.5f, y - 23.5f);
            if (d > 21.0f) continue;
            float shade = 1.0f - 0.5f * d / 21.0f;
            // Scales one channel in place. Shade falls from 1 at the centre to 0.5 at the rim, so
            // a red of 224 ends at 112.
            auto ch = [&](int shift) { return static_cast<std::uint32_t>(((rgb >> shift) & 255) * shade) << shift; };
            px.WritePixel(x, y, 0xFF000000u | ch(16) | ch(8) | ch(0));
        }
    return Keep(plat::Image_FromPixels(px, plat::kImgFiltered));
}

// Unlike Disc, takes colours with their own alpha. The edge is two pixels wide: 0, 1 and 46, 47.
plat::Image* Square(std::uint32_t argb, std::uint32_t edge) {
    plat::PixelBuffer px = plat::PixelBuffer::Make(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            px.WritePixel(x, y, (x < 2 || y < 2 || x > 45 || y > 45) ? edge : argb);
    return Keep(plat::Image_FromPixels(px, plat::kImgFiltered));
}

}  // namespace

void InstallBoardPictures() {
    const std::uint32_t colours[7] = {0xE03030, 0x30B040, 0x3060E0, 0xE0D030, 0xB040D0, 0xF08020, 0x30D0D0};
    Tileset& set = GemTilesets.GemTileset[0];
    set.tiles_count = 7;
    for (int i = 0; i < 7; ++i) {
        Tile& t = set.tiles[static_cast<std::size_t>(i)];
        t.image = Disc(colours[i]);
        // Gems and the bottom line are anchored at their centre; the squares keep the default
        // handle.
        t.image->MidHandle();
        t.img_dx = t.img_dy = 48;
        t.img_count = 1;
        t.anim_period = 30;
    }
    GemTilesets.SetInUse = 0;
    TileImgs.tile_empty = Square(0x60302820, 0x80403830);
    TileImgs.tile1 = Square(0xC0806040, 0xE0A08060);
    TileImgs.tile2 = Square(0xE0A07030, 0xFFD0A050);
    TileImgs.tile_selected = Square(0x40FFFFFF, 0xFFFFFFFF);
    TileImgs.tile_proxy = Square(0x806080A0, 0xC090B0D0);
    PieceImgs.bottom_line = Disc(0xFFFFFF);
    PieceImgs.bottom_line->MidHandle();
}

}  // namespace testing_support
