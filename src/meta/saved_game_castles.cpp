// The castles and their parts in the saved match.
#include <algorithm>

#include "meta/castle.h"
#include "meta/castle_parts.h"
#include "meta/color_res.h"
#include "meta/saved_game_live.h"
#include "play/game_counters.h"

namespace {

// The parts that stand in the game now (all of CastleElemCount once the castles are built).
int LiveParts(std::size_t records) {
    return std::min({CastleElemCount, static_cast<int>(CastleElems.size()), static_cast<int>(records)});
}

}  // namespace

void SavedParts_Gather(std::vector<CastleElemSave>& parts) {
    for (int i = 0; i < LiveParts(parts.size()); ++i)
        if (CastleElems[i]) CastleElems[i]->CopyToSave(parts[i]);
}

// Loading only builds: a part the save has unbuilt stays as it is.
void SavedParts_Restore(const std::vector<CastleElemSave>& parts) {
    for (int i = 0; i < LiveParts(parts.size()); ++i)
        if (CastleElems[i]) CastleElems[i]->CopyFromSave(parts[i]);
}

void SavedCastles_Gather(std::array<CastleBlock, 7>& blocks) {
    for (std::size_t c = 0; c < Castles.size() && c < blocks.size(); ++c) {
        Castles[c]->CopyToSave(blocks[c].save);
        blocks[c].available.fill(0);
        const auto& info = Castles[c]->plants_info;
        for (std::size_t k = 0; k < info.size() && k < blocks[c].available.size(); ++k)
            blocks[c].available[k] = info[k].available;
    }
}

void SavedCastles_Restore(const std::array<CastleBlock, 7>& blocks) {
    for (std::size_t c = 0; c < Castles.size() && c < blocks.size(); ++c) {
        Castles[c]->CopyFromSave(blocks[c].save);
        auto& info = Castles[c]->plants_info;
        for (std::size_t k = 0; k < info.size() && k < blocks[c].available.size(); ++k)
            info[k].available = blocks[c].available[k] != 0 ? 1 : 0;
    }
    // The counters were restored just before: a stale pooled sum in the file
    // would let a part be bought that the counters cannot pay.
    ColorRes_AfterLoad();
}

int SavedCastle_Level() {
    const Castle* c = Castle_Current();
    return c ? c->crt_level : 0;
}

void SavedCastle_SetLevel(int level) {
    if (Castle* c = Castle_Current()) c->crt_level = std::clamp(level, 0, std::max(0, c->levels_no - 1));
}
