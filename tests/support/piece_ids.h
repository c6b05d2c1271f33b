// Which pieces lie where, for tests that count replaced pieces: a replaced
// piece shows as a new id even when the new gem has the old colour.
#pragma once
#include <vector>

#include "board/board.h"

namespace testing_support {

// Piece ids by cell, row-major; 0 for an empty cell.
std::vector<int> PieceIds(const Board& b);
// How many cells hold another piece in `b` than in `a`.
int PiecesChanged(const std::vector<int>& a, const std::vector<int>& b);

}  // namespace testing_support
