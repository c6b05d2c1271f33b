// The spawn bag: the level's weights turned into a list of kinds that new
// random gems are drawn from.
#include <algorithm>

#include "board/pieces.h"
#include "platform/random.h"

void PieceBag_Build(Board& b) {
    auto& w = b.level.PieceKindWeights;
    const int fails = b.LevelFailCount;
    // A failed level gets more wildcards and fewer bacteria.
    if (w[kKindMulticolor] > 0) {
        int weight = w[kKindMulticolor];
        w[kKindMulticolor] += static_cast<int>(std::min(weight * 0.25 * fails, weight * 1.5));
    }
    if (w[kKindBacteria1] > 0) {
        int weight = w[kKindBacteria1];
        w[kKindBacteria1] = std::max(weight - static_cast<int>(weight * 0.2 * fails), 1);
    }
    SpawnBag& bag = b.bag;
    bag.SpawnBagCount = 0;
    bag.SpawnBagKinds = 0;
    const int cap = static_cast<int>(bag.entries.size());
    for (int k = 1; k <= 16 && bag.SpawnBagCount < cap; ++k) {
        if (w[static_cast<std::size_t>(k)] <= 0) continue;
        for (int i = 0; i < w[static_cast<std::size_t>(k)] && bag.SpawnBagCount < cap; ++i)
            bag.entries[static_cast<std::size_t>(bag.SpawnBagCount++)] = k;
        bag.SpawnBagKinds += 1;
    }
}

int Piece_RandomColor(Board& b) {
    SpawnBag& bag = b.bag;
    // A level always has gem weights (the reader insists); an empty bag still gives a gem.
    if (bag.SpawnBagCount <= 0) return bag.LastRandomColour = 1;
    auto draw = [&] {
        int i = static_cast<int>(b.rng->Real(static_cast<float>(bag.SpawnBagCount)));
        if (i >= bag.SpawnBagCount) i = bag.SpawnBagCount - 1;
        return bag.entries[static_cast<std::size_t>(i)];
    };
    int result = draw();
    if (bag.SpawnBagKinds > 2) {
        while (result == bag.LastRandomColour) result = draw();
    }
    bag.LastRandomColour = result;
    return result;
}
