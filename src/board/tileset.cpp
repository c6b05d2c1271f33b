// Reading tiles.txt entries and looking tiles up by gem colour.
#include "board/tileset.h"

#include <charconv>

// Text entries become frame sizes, frame counts and frame periods, and gem colours are mapped to
// the resulting tiles. Tileset_Create parses one numbered entry per tile through
// Tileset_ParseLine, and Tileset_GetTile reads from the set in use. Images are not touched here,
// so a tile's image pointer stays as it was.
Tilesets GemTilesets;

namespace {

// Integer from text up to `stop` (or the end); false when it holds no number.
bool ReadIntUntil(std::string_view text, std::size_t& pos, char stop, int& out) {
    // The position moves past the stop character only on success. Blanks are trimmed first because
    // from_chars does not skip them; a number too large for int also gives false.
    std::size_t end = text.find(stop, pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view field = text.substr(pos, end - pos);
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\n' || field.back() == '\r'))
        field.remove_suffix(1);
    auto r = std::from_chars(field.data(), field.data() + field.size(), out);
    if (r.ec != std::errc() || field.empty()) return false;
    pos = end < text.size() ? end + 1 : end;
    return true;
}

}  // namespace

bool Tileset_ParseLine(std::string_view text, std::string_view name, int index, Tile& tile) {
    // The "=" belongs to the search key, so looking for Gem1 does not find Gem10.
    std::string entry = std::string(name) + std::to_string(index) + "=";
    std::size_t at = text.find(entry);
    if (at == std::string_view::npos) return false;
    std::size_t pos = at + entry.size();
    // The rate ends at the line end; a last line without one ends at the text's end.
    std::size_t lineEnd = text.find_first_of("\r\n", pos);
    // Cutting at the line end keeps an entry with too few values from borrowing numbers from the
    // next line.
    std::string_view line = text.substr(pos, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - pos);
    std::size_t p = 0;
    int w = 0, h = 0, frames = 0, rate = 0;
    if (!ReadIntUntil(line, p, ',', w) || !ReadIntUntil(line, p, ',', h) || !ReadIntUntil(line, p, ',', frames) ||
        !ReadIntUntil(line, p, '\r', rate))
        return false;
    if (w < 1 || h < 1 || frames < 1 || rate < 1) return false;
    // The cap keeps the integer division below from giving a period of 0: a rate of 30 gives 33
    // ms, 1000 gives 1 ms. The tile is written only after all values have passed.
    if (rate > 1000) rate = 1000;
    tile.img_dx = w;
    tile.img_dy = h;
    tile.img_count = frames;
    tile.anim_period = 1000 / rate;
    return true;
}

bool Tileset_Create(Tileset& set, int count, const std::string& name, std::string_view text, std::string* error) {
    if (count < 1) count = 1;
    if (count > static_cast<int>(set.tiles.size())) count = static_cast<int>(set.tiles.size());
    set.tiles_count = count;
    set.filename = name;
    for (int i = 0; i < count; ++i) {
        if (!Tileset_ParseLine(text, name, i, set.tiles[static_cast<std::size_t>(i)])) {
            if (error) *error = "cant find " + name + std::to_string(i) + "= in tiles.txt";
            return false;
        }
    }
    return true;
}

const Tile& Tileset_GetTile(const Tilesets& sets, int colour) {
    const Tileset& set = sets.GemTileset[static_cast<std::size_t>(sets.SetInUse)];
    int count = set.tiles_count > 0 ? set.tiles_count : 1;
    int index = colour - 1;
    if (index < 0) index = 0;
    // With 7 tiles, colour 8 has index 7 and wraps to tile 0. Colours below 1 were already raised
    // to the first tile.
    if (index >= count) index %= count;
    return set.tiles[static_cast<std::size_t>(index)];
}
