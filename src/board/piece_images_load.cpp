// Loading the piece, overlay and cell images at start-up.
#include <memory>
#include <stdexcept>
#include <vector>

#include "board/piece_images.h"
#include "board/pieces.h"
#include "platform/image.h"

namespace {
// Holds a reference to each kept image, which is what keeps the plain pointers in PieceImgs and
// TileImgs valid. Being a local static, it is built on first use.
std::vector<plat::ImageRef>& Kept() {
    static std::vector<plat::ImageRef> kept;
    return kept;
}

// The path goes to PieceImages_Keep without the "incbin::" prefix, so an error names the plain
// asset path.
plat::Image* Strip(const char* name, int w, int h, int frames, int flags = plat::kImgDefault) {
    std::string path = std::string(".\\images\\pieces\\") + name;
    return PieceImages_Keep(plat::Image_LoadAnim("incbin::" + path, w, h, 0, frames, flags), path);
}

plat::Image* Whole(const std::string& path, int flags = plat::kImgDefault) {
    return PieceImages_Keep(plat::Image_Load("incbin::" + path, flags), path);
}

// Dereferences its argument without a test, relying on PieceImages_Keep to throw on null.
// Returning the same pointer lets the loader calls nest.
plat::Image* Centred(plat::Image* img) {
    img->MidHandle();
    return img;
}
}  // namespace

plat::Image* PieceImages_Keep(plat::ImageRef image, const std::string& path) {
    // Tested before storing, so a failed load stops start-up here and no null gets into the kept
    // list.
    if (!image) throw std::runtime_error("cant load image " + path);
    Kept().push_back(image);
    return image.get();
}

// Besides the images this sets the game board's starting values, so it has to run before pieces
// are created. A throw partway leaves the later handles null and the board values unset.
void PieceImages_Load() {
    PieceImages& im = PieceImgs;
    // Frame counts here have to agree with the img_count given by the creators of the special
    // kinds, such as 32 for multicolor, 20 for the launcher and 64 for tar.
    im.multicolor = Centred(Strip("multicolor.png", 48, 48, 32));
    im.launcher = Centred(Strip("launcher.png", 48, 48, 20));
    im.golden1 = Centred(Whole(".\\images\\pieces\\golden.png"));
    im.golden2 = Centred(Whole(".\\images\\pieces\\golden.png"));
    // Measured from the loaded picture; Piece_CreateSpecialImage uses this size for both golden
    // kinds, which load the same file.
    im.golden_w = im.golden1->Width();
    im.golden_h = im.golden1->Height();
    im.tar = Centred(Strip("tar.png", 64, 64, 64, plat::kImgFiltered));
    im.bottom_line = Centred(Strip("bottom_line.png", 48, 48, 32));
    im.rocket = Centred(Strip("rocket.png", 48, 48, 20));
    im.mana_bottle = Centred(Strip("mana_bottle.png", 48, 48, 32));
    im.coin1 = Centred(Strip("coin1.png", 48, 48, 32));
    im.coin2 = Centred(Strip("coin2.png", 48, 48, 32));
    im.pesticide = Centred(Strip("pesticide.png", 48, 48, 32));
    im.water = Centred(Strip("water.png", 48, 48, 32));
    im.bomb = Centred(Strip("pumpkinx9.png", 54, 54, 10, plat::kImgFiltered));
    im.frozen = Centred(Whole(".\\images\\pieces\\frozen.png"));
    im.chain1 = Centred(Strip("chain1.png", 64, 64, 32));
    im.chain2 = Centred(Strip("chain2.png", 64, 64, 32));
    im.flower_laser = Centred(Strip("flower_laser.png", 64, 64, 10));
    // Reads halo0.png to halo6.png, one for each slot of the seven-entry array.
    for (int i = 0; i < 7; ++i)
        im.halo[static_cast<std::size_t>(i)] = Centred(Whole(".\\images\\pieces\\halo" + std::to_string(i) + ".png"));
    // Ids start at 1, so a coin_old_pc of 0 means that no piece was replaced.
    GameBoard.NextPieceId = 1;
    GameBoard.PieceStartSpeed = 1000.0f;
    GameBoard.PieceMaxSpeed = 1000.0f;
    GameBoard.PieceGravity = 1500.0f;
    // Has to follow the speed settings, because Pieces_Clear copies PieceStartSpeed into
    // PieceMaxSpeed.
    Pieces_Clear(GameBoard);
}

// Unlike the piece images, these keep their default handle: none of them passes through Centred.
void Board_LoadTileImages() {
    auto tiles = [](const char* name, int frames) {
        std::string path = std::string(".\\images\\tiles\\") + name;
        return PieceImages_Keep(plat::Image_LoadAnim("incbin::" + path, 48, 48, 0, frames, plat::kImgFiltered), path);
    };
    TileImgs.tile_empty = tiles("tile_empty.png", 8);
    TileImgs.tile1 = tiles("tile1.png", 8);
    TileImgs.tile2 = tiles("tile2.png", 8);
    TileImgs.tile_selected = Whole(".\\images\\tiles\\tile_selected.png");
    TileImgs.tile_proxy = Whole(".\\images\\tiles\\tile_proxy.png");
}
