// Fuzzes the level reader (and the tiles.txt entry reader) with arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "board/board_ops.h"
#include "board/level.h"
#include "board/tileset.h"
#include "platform/random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Board> board = [] {
        auto b = std::make_unique<Board>();
        b->fixedGeometry = {48, 0, 0};
        return b;
    }();
    static plat::Random random(1);
    board->rng = &random;
    if (Level_LoadFromBytes(*board, plat::Bytes{data, size}, "fuzz.lev")) {
        // A level that loads must also play and save.
        Board_HasMove(*board);
        for (int i = 0; i < 3; ++i) Board_Frame(*board, 16, 0.016f, PointerInput{});
        LevelFile_Write(LevelFile_FromBoard(*board));
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Tile tile;
    for (int i = 0; i < 3; ++i) Tileset_ParseLine(text, "Gem", i, tile);
    return 0;
}
