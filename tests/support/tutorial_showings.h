// A recorder of the tutorial's showings: each step as it becomes the one on
// show, with the screen, level and frame it came in. The campaigns attach it
// to every run of the game (a quit and a start again bring a new harness).
#pragma once
#include <string>
#include <vector>

#include "support/harness.h"

namespace testing_support {

struct TutorialShowing {
    int step, screen, level, frame;
};

class TutorialShowings {
public:
    void Attach(GameHarness& h);
    int Count(int step) const;
    int IndexOf(int step) const;  // of its first showing; -1 when it never showed
    std::string Describe() const;
    // One line for each showing outside the screen or levels its step is registered for.
    std::vector<std::string> OutOfPlace() const;
    // One line for each pair of steps the game teaches in turn whose second
    // showed before its first (pairs where either never showed are left out).
    std::vector<std::string> OutOfOrder() const;
    // One line for each pair of steps handed on at once whose second did
    // not show straight after its first (pairs where either never showed
    // are left out).
    std::vector<std::string> NotHandedOn() const;

    std::vector<TutorialShowing> shown;

private:
    int last_ = -1;
};

}  // namespace testing_support
