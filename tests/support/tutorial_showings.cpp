/*
 * Keeps a log of the tutorial steps that came on show during a run and checks it for wrong places
 * and wrong order. Attach hooks the harness's after_pass callback, which appends to shown whenever
 * TutCrt changes to another step. The checks only read shown and return text lines, so an empty
 * result means nothing was found.
 */
#include "support/tutorial_showings.h"

#include <algorithm>

#include "board/board.h"
#include "core/game_state.h"
#include "meta/tutorial.h"

namespace testing_support {

namespace {

// The steps that wait for another: its done bit, the level they belong to,
// or the first holding the game until it is closed.
constexpr int kTaughtInTurn[][2] = {{0, 1},   {1, 2},   {2, 3},   {5, 22},  {16, 17}, {18, 19}, {19, 20}, {23, 24},
                                    {24, 25}, {25, 34}, {26, 27}, {27, 28}, {35, 36}, {36, 37}, {38, 39}, {39, 40},
                                    {40, 41}, {41, 42}, {48, 49}, {50, 51}, {53, 59}, {54, 59}};

// The steps that hand on to the next at once: within the event that closes
// the first, or (23 to 24) on the frame after its OK.
constexpr int kHandedOn[][2] = {{1, 2}, {9, 10}, {27, 28}, {50, 51}, {23, 24}};

}  // namespace

// The callback holds this object and the harness by address, so both must stay in place while
// passes run. Resetting last_ but not shown lets one log grow across several harnesses.
void TutorialShowings::Attach(GameHarness& h) {
    last_ = -1;
    h.after_pass = [this, &h] {
        // A step that stays on show is logged once: 5, 5, 5 gives one showing. But last_ also
        // takes -1, so 5, -1, 5 gives two.
        if (TutCrt >= 0 && TutCrt != last_) shown.push_back({TutCrt, GameState, GameBoard.LevelCrt, h.Frame()});
        last_ = TutCrt;
    };
}

int TutorialShowings::Count(int step) const {
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [step](const TutorialShowing& s) { return s.step == step; }));
}

int TutorialShowings::IndexOf(int step) const {
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].step == step) return static_cast<int>(i);
    return -1;
}

std::string TutorialShowings::Describe() const {
    std::string out;
    for (const TutorialShowing& s : shown)
        out += "step " + std::to_string(s.step) + " (screen " + std::to_string(s.screen) + ", level " +
               std::to_string(s.level) + ", frame " + std::to_string(s.frame) + ")\n";
    return out;
}

std::vector<std::string> TutorialShowings::OutOfPlace() const {
    std::vector<std::string> out;
    for (const TutorialShowing& s : shown) {
        // The range is tested before the index is used; an empty slot in TutSteps counts as
        // unregistered too.
        const Tutorial* t = s.step >= 0 && s.step < static_cast<int>(TutSteps.size()) ? TutSteps[static_cast<std::size_t>(s.step)] : nullptr;
        const std::string what = "step " + std::to_string(s.step);
        if (!t) {
            out.push_back(what + " is not registered");
            continue;
        }
        if (s.screen != t->game_mode)
            out.push_back(what + " showed in screen " + std::to_string(s.screen) + ", not " + std::to_string(t->game_mode));
        // A bound of -1 leaves that end open.
        if ((t->level_min != -1 && s.level < t->level_min) || (t->level_max != -1 && s.level > t->level_max))
            out.push_back(what + " showed on level " + std::to_string(s.level) + ", outside " +
                          std::to_string(t->level_min) + " to " + std::to_string(t->level_max));
    }
    return out;
}

std::vector<std::string> TutorialShowings::OutOfOrder() const {
    std::vector<std::string> out;
    for (const auto& pair : kTaughtInTurn) {
        const int first = IndexOf(pair[0]), second = IndexOf(pair[1]);
        // Only first showings are compared, so a later repeat of the first step does no harm.
        if (first >= 0 && second >= 0 && second < first)
            out.push_back("step " + std::to_string(pair[1]) + " showed before step " + std::to_string(pair[0]));
    }
    return out;
}

std::vector<std::string> TutorialShowings::NotHandedOn() const {
    std::vector<std::string> out;
    for (const auto& pair : kHandedOn) {
        const int first = IndexOf(pair[0]), second = IndexOf(pair[1]);
        // Neighbouring places are required: 3 and 4 pass, while 3 and 5 mean another step came
        // between.
        if (first >= 0 && second >= 0 && second != first + 1)
            out.push_back("step " + std::to_string(pair[0]) + " does not hand on to " + std::to_string(pair[1]));
    }
    return out;
}

}  // namespace testing_support
