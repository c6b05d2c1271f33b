// What a trial swap would clear, for test players: the board is looked at as
// it would be after swapping two cells, then put back.
#pragma once
#include <vector>

#include "board/board.h"

namespace testing_support {

// -1 when the swap makes no run; otherwise one point a matched piece, plus
// `layer_weight` a tile layer under it and 6 for each overlay beside it.
// `matched`, when given, receives the cells the runs would take.
int TrialSwapGain(Board& b, int x, int y, int x2, int y2, int layer_weight, std::vector<Point>* matched = nullptr);

}  // namespace testing_support
