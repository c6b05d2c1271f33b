// A bot that plays a level through the headless game as a person would: it
// looks at the board, picks the swap that clears the most tile layers (the
// lowest on the board when equal), clicks the two pieces, and waits for the
// board to come to rest before the next move. Launchers, pieces removed by a
// click and collectibles are clicked when that is worth more than any swap.
// Once bottom-line pieces are on the board it works under them, swaps them a
// row down where it can, and otherwise plays low. It answers the time alarm
// by playing on.
#pragma once
#include <functional>
#include <string>

#include "support/harness.h"

struct Board;

namespace testing_support {

// The middle of a board cell on the screen, where the board shows it now.
int CellCentreX(const Board& b, int x);
int CellCentreY(const Board& b, int y);

struct BotMove {
    int x = -1, y = -1, x2 = -1, y2 = -1;
    int score = -1;
};

struct BotResult {
    bool won = false;        // the level ended won (end-of-level screen, result 1)
    bool ended = false;      // the level ended at all
    int frames = 0;
    int moves = 0;
    double time_left_s = 0;  // at the end
    int stuck_frames = 0;    // frames at rest with no move on the board
};

class LevelBot {
public:
    explicit LevelBot(GameHarness& h) : h_(h) {}

    // Plays the level on show until it ends or `max_frames` have run. `every`
    // is called after each move with the frame count (for captures).
    BotResult Play(int max_frames, const std::function<void(int frame, int moves)>& every = {});
    // The move the bot would make now; score -1 when the board offers none.
    static BotMove Choose();
    // Whether nothing on the board moves.
    static bool Settled();
    // A click on the middle of a board cell, where the board shows it now.
    static void ClickCell(GameHarness& h, int x, int y);

    // Asked before each move: true when it acted on something a swap would
    // not answer (a tutorial box, say), and the bot looks again.
    std::function<bool()> interject;
    // Asked when the board is at rest with no move on it: true when it acted
    // (a hammer or a spell, say), and the bot looks again.
    std::function<bool()> on_stuck;

private:
    GameHarness& h_;
};

}  // namespace testing_support
