// The level-start reveal: each cell's visibility grows from 0 to 1 in a wave
// that spreads from one of four seed patterns; the board and the pieces fade
// in by it. While it runs there are no swaps, no no-move check and no end test.
#pragma once
#include <array>

struct Board;

class RevealWave {
public:
    // Board cell (x, y) is grid element (x + 1, y + 1): a one-cell border of
    // zeros lies round the largest board.
    static constexpr int kGrid = 50;

    // Both grids cleared, the pattern (0..3) chosen, the reveal running.
    void Reset(Board& b, int pattern);
    // Adds to a board cell, capped at 1; cells off the 48 x 48 grid are ignored.
    void Seed(int column, int row, float amount);
    // One frame: seeds, swaps the grids and spreads. `skip` (a key typed, a
    // button held) fills every cell at once. True in the frame it completes.
    bool Step(Board& b, bool skip);
    // By cell, or (pixel) by a screen position turned into a cell; -1 when
    // the position lies left of or above the board, or more than one cell
    // right of or below it.
    float Value(const Board& b, int x, int y, bool pixel) const;
    int Pattern() const { return pattern_; }

private:
    float& At(std::array<float, kGrid * kGrid>& g, int column, int row) { return g[static_cast<std::size_t>(column + 1 + (row + 1) * kGrid)]; }
    float At(const std::array<float, kGrid * kGrid>& g, int column, int row) const {
        return g[static_cast<std::size_t>(column + 1 + (row + 1) * kGrid)];
    }
    std::array<float, kGrid * kGrid> a_{}, b_{};
    std::array<float, kGrid * kGrid>* current_ = &a_;
    std::array<float, kGrid * kGrid>* previous_ = &b_;
    int pattern_ = 0;
};

// The game's reveal, for the level flow, the play frame and the drawing.
extern RevealWave Reveal;
