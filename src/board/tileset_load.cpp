// Start-up of the gem tile sets from the embedded tiles.txt and gem images.
#include <stdexcept>
#include <string>

#include "board/piece_images.h"
#include "board/tileset.h"
#include "platform/image.h"
#include "platform/store.h"

// Start-up rebuilds the global tile sets, parses seven gem entries and then loads one animated
// image for each. Parsing comes first because loading needs the frame size and count.
void Tilesets_Init() {
    GemTilesets = Tilesets{};
    const std::string name = "Gem";
    auto text = plat::Store_Find(".\\images\\pieces\\tiles.txt");
    if (!text) throw std::runtime_error("Tileset_Create: cant open tiles.txt");
    std::string_view view(reinterpret_cast<const char*>(text->data), text->size);
    // The reset made SetsAdded 0, so this is set 0, which SetInUse also selects.
    Tileset& set = GemTilesets.GemTileset[static_cast<std::size_t>(GemTilesets.SetsAdded)];
    std::string error;
    if (!Tileset_Create(set, 7, name, view, &error)) throw std::runtime_error(error);
    for (int i = 0; i < set.tiles_count; ++i) {
        Tile& tile = set.tiles[static_cast<std::size_t>(i)];
        std::string path = ".\\images\\pieces\\" + name + std::to_string(i) + ".png";
        tile.image = PieceImages_Keep(
            plat::Image_LoadAnim("incbin::" + path, tile.img_dx, tile.img_dy, 0, tile.img_count, plat::kImgFiltered), path);
        tile.image->MidHandle();
    }
    // Counted last, so an exception above leaves the set uncounted.
    GemTilesets.SetsAdded += 1;
}
