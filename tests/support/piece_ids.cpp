/*
 * Flattens the board into a list of piece ids and counts the places where two such lists differ;
 * places beyond the shorter list are not counted.
 */
#include "support/piece_ids.h"

namespace testing_support {

std::vector<int> PieceIds(const Board& b) {
    std::vector<int> ids;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) ids.push_back(b.Cell(x, y).piece_id ? b.Cell(x, y).piece_id->id : 0);
    return ids;
}

int PiecesChanged(const std::vector<int>& a, const std::vector<int>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace testing_support
