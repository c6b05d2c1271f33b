// Reading, checking and writing the bytes of a level file.
#include "board/level_file.h"

#include <cstring>

#include "board/piece.h"
#include "platform/random.h"

// These four texts are collected in the result's warnings and never stop a load by themselves,
// since a longer or shorter record can still be read field by field.
const char* const kLevelWarnMoreHeader = "Warning, level file has MORE header fields than current app knows!";
const char* const kLevelWarnFewerHeader = "Warning, level file has FEWER header fields than current app knows!";
const char* const kLevelWarnMoreCell = "Warning, level file has MORE cell fields than current app knows!";
const char* const kLevelWarnFewerCell = "Warning, level file has FEWER cell fields than current app knows!";

namespace {

// The weight table has a fixed size of 128 bytes and, unlike the header and the cells, no size
// field of its own in the file.
constexpr std::int64_t kWeightsBytes = 32 * 4;
// A record of this many bytes or more is certainly not a level of ours.
constexpr std::int64_t kMaxRecordBytes = 1 << 16;

// Building the value from single bytes makes the result independent of the host's byte order and
// of the pointer's alignment. The shifts are done unsigned so that a high top byte cannot overflow
// a signed int; FF FF FF FF comes out as -1.
std::int32_t ReadLE32(const std::uint8_t* p) {
    std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

// Mirrors ReadLE32, lowest byte first: 64 is appended as 40 00 00 00.
void WriteLE32(std::vector<std::uint8_t>& out, std::int32_t value) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Replaces the leading fields of a record of 32-bit fields with up to `bytes` bytes of the file.
template <typename Record>
void ReadRecord(Record& rec, const std::uint8_t* src, std::int64_t bytes) {
    // The struct is treated as a flat array of 32-bit integers, so its member order is the file
    // layout. Reordering members, or adding one of another width, changes the format.
    std::int32_t* fields = reinterpret_cast<std::int32_t*>(&rec);
    // Taking the smaller size ignores file fields beyond the struct and leaves struct fields
    // beyond the file as they were. The division drops a partial last field: 30 bytes fill 7
    // fields and the last 2 bytes are ignored.
    const std::int64_t n = std::min<std::int64_t>(bytes, sizeof(Record)) / 4;
    for (std::int64_t i = 0; i < n; ++i) fields[i] = ReadLE32(src + 4 * i);
}

template <typename Record>
void WriteRecord(std::vector<std::uint8_t>& out, const Record& rec) {
    const std::int32_t* fields = reinterpret_cast<const std::int32_t*>(&rec);
    for (std::size_t i = 0; i < sizeof(Record) / 4; ++i) WriteLE32(out, fields[i]);
}

std::string Where(const std::string& name, const char* field, std::int64_t value) {
    return "level file " + name + ": " + field + " = " + std::to_string(value) + " is out of range";
}

std::string WhereCell(const std::string& name, const char* field, std::int64_t value, int x, int y) {
    return Where(name, field, value) + " in the cell at column " + std::to_string(x) + ", row " + std::to_string(y);
}

}  // namespace

// Stops at the first broken rule. Each failing return uses the comma operator to assign the
// message and then yield false, so error is left alone when the level passes.
bool LevelFile_Check(const LevelFile& file, const std::string& name, std::string& error) {
    const LevelHeader& h = file.header;
    if (h.table_dx < 1 || h.table_dx > 48) return error = Where(name, "table_dx", h.table_dx), false;
    if (h.table_dy < 1 || h.table_dy > 48) return error = Where(name, "table_dy", h.table_dy), false;
    // Widened to 64 bits before multiplying, so a large time cannot overflow; zero and negative
    // times are refused.
    if (static_cast<std::int64_t>(h.time) * 1000 <= 0) return error = Where(name, "time", h.time), false;
    if (h.FrozenGenPeriod < 0) return error = Where(name, "FrozenGenPeriod", h.FrozenGenPeriod), false;
    bool anyGem = false;
    for (int k = kKindGemFirst; k <= kKindGemLast; ++k) anyGem = anyGem || file.weights[static_cast<std::size_t>(k)] > 0;
    if (!anyGem) return error = "level file " + name + ": no gem kind (1..7) has a positive spawn weight", false;
    // Must come before the loop below, which looks up a cell for every x and y. Both sides are
    // already limited to 48, so the product is at most 2304.
    if (file.cells.size() != static_cast<std::size_t>(h.table_dx) * static_cast<std::size_t>(h.table_dy))
        return error = "level file " + name + ": the cell count does not match table_dx x table_dy", false;

    auto flag = [](std::int32_t v) { return v == 0 || v == 1; };
    for (int y = 0; y < h.table_dy; ++y) {
        for (int x = 0; x < h.table_dx; ++x) {
            const LevelDataCell& c = file.At(x, y);
            struct Rule {
                const char* field;
                std::int32_t value;
                bool ok;
            };
            // All rules of a cell are evaluated first and the earliest failing row is reported, so
            // the order here decides which field the message names. ContTile has only a lower
            // bound, -1.
            const Rule rules[] = {
                {"void", c.void_, flag(c.void_)},
                {"background", c.background, c.background >= 0 && c.background <= 2},
                {"bg_initial", c.bg_initial, c.bg_initial >= 0 && c.bg_initial <= 2},
                {"color", c.color, c.color >= 0 && c.color < kKindCount && c.color != kKindRocket},
                {"locks", c.locks, c.locks >= 0 && c.locks <= kLevelMaxLocks},
                {"autospawn", c.autospawn, flag(c.autospawn)},
                {"bomb", c.bomb, flag(c.bomb)},
                {"laser", c.laser, flag(c.laser)},
                {"golden", c.golden, flag(c.golden)},
                {"proxy", c.proxy, c.proxy >= 0 && c.proxy <= kLevelMaxProxy},
                {"frozen", c.frozen, c.frozen >= 0 && c.frozen <= kLevelMaxFrozen},
                {"bottom_line", c.bottom_line, flag(c.bottom_line)},
                {"ContTile", c.ContTile, c.ContTile >= -1},
            };
            for (const Rule& r : rules)
                if (!r.ok) return error = WhereCell(name, r.field, r.value, x, y), false;
            // A rule across fields, which the table of single-field ranges cannot express. It runs
            // after that table, so void_ is known to be 0 or 1 here.
            if (c.void_ == 1 && (c.color != 0 || c.proxy != 0 || c.autospawn != 0 || c.bottom_line != 0))
                return error = "level file " + name + ": the void cell at column " + std::to_string(x) + ", row " +
                               std::to_string(y) + " holds a piece, an overlay, a spawn or a bottom-line mark",
                       false;
        }
    }
    return true;
}

// Works on a local LevelFile and moves it to out only after every check has passed, so a failed
// read leaves the caller's level unchanged. The stages depend on each other: the header gives the
// sizes from which the weights and cells are located.
LevelReadResult LevelFile_Read(plat::Bytes bytes, const std::string& name, plat::Random& rng, LevelFile& out) {
    LevelReadResult res;
    const std::int64_t size = static_cast<std::int64_t>(bytes.size);
    // Changes the shared res and returns it, so warnings gathered before the failure are still
    // reported with the error.
    auto fail = [&](std::string why) {
        res.ok = false;
        res.error = std::move(why);
        return res;
    };
    if (size < 4 || bytes.data == nullptr) return fail("level file " + name + ": too short for a header");
    LevelFile file;
    const std::int32_t headerBytes = ReadLE32(bytes.data);
    // The size counts its own four bytes, hence the minimum of 4. Negative values are refused here
    // too, before the number is used as an offset.
    if (headerBytes < 4 || headerBytes > kMaxRecordBytes) return fail(Where(name, "bytesize", headerBytes));
    if (headerBytes > size) return fail("level file " + name + ": bytesize " + std::to_string(headerBytes) + " is longer than the file");
    if (headerBytes > 64) res.warnings.push_back(kLevelWarnMoreHeader);
    if (headerBytes < 64) res.warnings.push_back(kLevelWarnFewerHeader);
    // With a short header, the fields it doesn't reach keep the values file was constructed with.
    ReadRecord(file.header, bytes.data, headerBytes);
    file.header.bytesize = headerBytes;
    const LevelHeader& h = file.header;
    // The table size is tested here as well as in LevelFile_Check because it determines the length
    // calculation and the allocation below, which happen before that check runs.
    if (h.table_dx < 1 || h.table_dx > 48) return fail(Where(name, "table_dx", h.table_dx));
    if (h.table_dy < 1 || h.table_dy > 48) return fail(Where(name, "table_dy", h.table_dy));
    if (h.cell_bytesize < 4 || h.cell_bytesize > kMaxRecordBytes) return fail(Where(name, "cell_bytesize", h.cell_bytesize));

    // Offsets follow the header size stated in the file, not 64, so a longer header just shifts
    // what comes after it. For a 9 x 9 table with 64-byte header and cells, the cells start at 192
    // and the file needs 192 + 81 * 64 = 5376 bytes.
    const std::int64_t cellsAt = static_cast<std::int64_t>(headerBytes) + kWeightsBytes;
    const std::int64_t cellCount = static_cast<std::int64_t>(h.table_dx) * h.table_dy;
    const std::int64_t needed = cellsAt + cellCount * h.cell_bytesize;
    // Only a shortage is an error; extra bytes after the last cell are ignored.
    if (size < needed)
        return fail("level file " + name + ": " + std::to_string(size) + " bytes, but bytesize, cell_bytesize and the table size need " +
                    std::to_string(needed));

    for (int k = 0; k < 32; ++k) file.weights[static_cast<std::size_t>(k)] = ReadLE32(bytes.data + headerBytes + 4 * k);

    if (h.cell_bytesize > 64) res.warnings.push_back(kLevelWarnMoreCell);
    if (h.cell_bytesize < 64) res.warnings.push_back(kLevelWarnFewerCell);
    file.cells.resize(static_cast<std::size_t>(cellCount));
    for (std::int64_t i = 0; i < cellCount; ++i) {
        LevelDataCell rec;
        // Must precede ReadRecord, which overwrites this color if the short record reaches that
        // field. The draw is made for every cell either way, so the generator advances equally
        // whether or not the value survives.
        if (h.cell_bytesize < 64) rec.color = rng.Int(1, 2);
        ReadRecord(rec, bytes.data + cellsAt + i * h.cell_bytesize, h.cell_bytesize);
        file.cells[static_cast<std::size_t>(i)] = rec;
    }
    std::string error;
    if (!LevelFile_Check(file, name, error)) return fail(error);
    out = std::move(file);
    res.ok = true;
    return res;
}

// Always writes the current layout: both size fields are set to 64 on a copy of the header,
// whatever sizes the level was read with. Extra fields from a longer record were not kept on
// reading and so are not written back. The level is not checked here, so callers needing a valid
// file run LevelFile_Check themselves.
std::vector<std::uint8_t> LevelFile_Write(const LevelFile& file) {
    std::vector<std::uint8_t> out;
    out.reserve(64 + 128 + file.cells.size() * 64);
    LevelHeader h = file.header;
    h.bytesize = 64;
    h.cell_bytesize = 64;
    WriteRecord(out, h);
    for (std::int32_t w : file.weights) WriteLE32(out, w);
    for (const LevelDataCell& c : file.cells) WriteRecord(out, c);
    return out;
}
