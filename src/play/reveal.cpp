// The reveal wave's seeding, spreading and look-up.
#include "play/reveal.h"

#include "board/board.h"

RevealWave Reveal;

void RevealWave::Reset(Board& b, int pattern) {
    b.RevealActive = 1;
    a_.fill(0.0f);
    b_.fill(0.0f);
    current_ = &a_;
    previous_ = &b_;
    pattern_ = pattern;
}

void RevealWave::Seed(int column, int row, float amount) {
    // Every cell of the largest board has its element, the last column and
    // row included, so a 48-cell board is seeded in its far corners too.
    if (column < 0 || row < 0 || column >= kGrid - 2 || row >= kGrid - 2) return;
    float& v = At(*current_, column, row);
    v += amount;
    if (v > 1.0f) v = 1.0f;
}

bool RevealWave::Step(Board& b, bool skip) {
    const int w = b.TableDX, h = b.TableDY;
    constexpr float kSeed = 0.075f;
    switch (pattern_) {
        case 0: Seed(w / 2, h / 2, kSeed); break;
        case 1:
            Seed(0, 0, kSeed);
            Seed(w - 1, h - 1, kSeed);
            Seed(w - 1, 0, kSeed);
            Seed(0, h - 1, kSeed);
            break;
        case 2:
            Seed(0, 0, kSeed);
            Seed(w - 1, h - 1, kSeed);
            break;
        default:
            Seed(w - 1, 0, kSeed);
            Seed(0, h - 1, kSeed);
            break;
    }
    std::swap(current_, previous_);
    bool all = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::array<float, kGrid * kGrid>& p = *previous_;
            float v = (At(p, x - 1, y) + At(p, x + 1, y) + At(p, x, y - 1) + At(p, x, y + 1)) / 32.0f + At(p, x, y);
            if (skip || v >= 1.0f) v = 1.0f;
            else all = false;
            At(*current_, x, y) = v;
        }
    }
    if (!all) return false;
    b.RevealActive = 0;
    return true;
}

float RevealWave::Value(const Board& b, int x, int y, bool pixel) const {
    if (pixel) {
        // Truncating toward zero: a pixel less than a cell left of the board reads column 0.
        x = (x - b.TableX0) / b.CellDX;
        y = (y - b.TableY0) / b.CellDY;
        if (x < 0 || x > b.TableDX || y < 0 || y > b.TableDY) return -1.0f;
    }
    if (x < -1 || y < -1 || x > kGrid - 2 || y > kGrid - 2) return -1.0f;
    return At(*current_, x, y);
}
