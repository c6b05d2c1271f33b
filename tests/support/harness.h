// Runs the real game headless: dummy video and audio drivers, a virtual clock
// that moves one frame per pass, scripted input at given frames and frame
// capture to PNG. A test reads like: start, press Space at frame 30, click
// (400, 300), capture.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

class GUIBtn;

namespace testing_support {

// What a new run of the program starts from, for the state that outlives one
// harness inside a test program (a box left open, a pause, a quit request).
void FreshProcessState();

class GameHarness {
public:
    GameHarness();
    // Runs in the given user folder, as the game started again on the same
    // computer finds the files an earlier run left.
    explicit GameHarness(std::string user_dir);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Brings the platform up and runs start-up with these arguments.
    // Returns what start-up returned (false: the program would end now).
    bool Start(std::vector<std::string> args = {});

    // Runs passes of the main loop, each one virtual frame long. Stops early
    // when the game asks to quit. Returns the number of passes run.
    int RunFrames(int count, int frame_us = 16667);

    // Schedules an action before the pass of the given frame.
    void AtFrame(int frame, std::function<void()> action);

    // Input, effective from the next pass.
    void PressKey(int vk);
    void ReleaseKey(int vk);
    void TapKey(int vk);  // pressed for one pass
    void MoveMouse(int x, int y);
    void PressMouse(int button = 1);
    void ReleaseMouse(int button = 1);
    void Click(int x, int y, int button = 1);  // move, press for one pass, release
    // Into `level` past the intro and the menus: any box closed, the
    // first-run name box skipped; from the garden the game goes on with its
    // next level; then past the board's rising in and the level-start box.
    void EnterLevel(int level);
    // From the garden on to its next level as a player goes: Continue out of
    // the menus opened after a won level, OK to the goddess, then Play. True
    // once play began.
    bool PlayOnFromGarden(int max_frames = 900);
    // Presses a button at the middle of its hit area and lets it act.
    void PressButton(const GUIBtn& button);
    // Hurries the board's rising in and closes the level-start box with keys.
    void PassLevelStart();
    // The debug chord that wins the level in play at once (left Ctrl, E and N).
    void WinLevelByChord();
    // The game opens on the intro; this skips it with Esc, as a player would.
    void SkipIntro();
    void Type(const std::string& latin1);

    bool Capture(const std::string& png_path);

    int Frame() const { return frame_; }

    // The seed start-up gives the random generator.
    int seed = 12345;
    // Called after every pass of the main loop (a test's recorder of what showed).
    std::function<void()> after_pass;
    // Off unless a test is about the tutorial: its boxes would stop the bots
    // and scripts of the other tests, which play as a player who has seen them.
    bool tutorial = false;

    bool QuitRequested() const;
    const std::string& UserDir() const { return user_dir_; }

private:
    void RunScheduled();

    int frame_ = 0;
    bool started_ = false;
    std::string user_dir_;
    std::multimap<int, std::function<void()>> scheduled_;
};

}  // namespace testing_support
