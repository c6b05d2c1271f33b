#include "support/campaign_bot.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "board/board.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "meta/castle_parts.h"
#include "meta/menu_screens.h"
#include "platform/display.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "support/level_bot.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace testing_support {

namespace {

// Where the main menu's Play button sits.
constexpr int kPlayX = 400, kPlayY = 291;
// Frames a level may take: its clock at the slowest, with room for its boxes.
constexpr int kLevelFrames = 60 * 60 * 12;

// What the bot answers each box with: the index of the button a player
// going on with the campaign presses.
struct BoxAnswer {
    void (*ui)();
    int button;
    const char* what;
};
const BoxAnswer kBoxAnswers[] = {
    {MsgBox_ResumeMatch_UI, 0, "resume the saved match: yes"},
    {MsgBox_GameType_UI, 0, "game type: timed"},
    {MsgBox_LoseLife_UI, 0, "a life lost: ok"},
    {MsgBox_LoseGame0_UI, 0, "the game lost: ok"},
    {MsgBox_LoseGame_UI, 0, "the game lost: retry"},
    {MsgBox_LevelStart_UI, 0, "level start: ok"},
};

std::uint64_t NextRandom(std::uint64_t& state) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
}

}  // namespace

std::string CampaignState::Describe() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "level %d, score %d, lives %d, money %d, mana %d (level %d), castle %d with %d parts, colours "
                  "%d %d %d %d %d %d %d",
                  level, score, lives, money, mana, mana_level, castle, parts_built, colour_res[0], colour_res[1],
                  colour_res[2], colour_res[3], colour_res[4], colour_res[5], colour_res[6]);
    return line;
}

CampaignState CampaignState_Now() {
    CampaignState s;
    s.level = GameBoard.LevelCrt;
    s.score = Score;
    s.lives = Lives;
    s.money = Money;
    s.mana = Mana;
    s.mana_level = ManaLevel;
    s.castle = CastleCrt;
    for (const auto& part : CastleElems) s.parts_built += part && part->built ? 1 : 0;
    for (int c = 0; c < 7; ++c) s.colour_res[c] = ColorResPots[c];
    return s;
}

CampaignBot::CampaignBot(std::string user_dir, unsigned seed)
    : user_dir_(std::move(user_dir)), seed_(seed), rng_(seed * 2654435761ull + 1) {}

CampaignBot::~CampaignBot() = default;

void CampaignBot::Launch() {
    h_.reset();
    FreshProcessState();
    h_ = std::make_unique<GameHarness>(user_dir_);
    h_->seed = static_cast<int>(seed_);
}

void CampaignBot::ClickButton(int index) {
    const GUIBtn& b = *MsgBoxBtns[static_cast<std::size_t>(index)];
    const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
    const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
    h_->MoveMouse(x, y);
    h_->RunFrames(2);
    h_->Click(x, y);
    h_->RunFrames(3);
}

bool CampaignBot::AnswerBox(CampaignResult& r) {
    if (Dlg_IsTop(MsgBox_Username_UI)) {
        // The first player's name, typed and confirmed as a person does.
        h_->Type("Campaign");
        h_->RunFrames(2);
        h_->TapKey(plat::vk::kReturn);
        h_->RunFrames(3);
        return true;
    }
    for (const BoxAnswer& a : kBoxAnswers) {
        if (!Dlg_IsTop(a.ui)) continue;
        if (static_cast<int>(MsgBoxBtns.size()) <= a.button) {
            r.faults.push_back(std::string("the box for \"") + a.what + "\" shows no such button");
            return false;
        }
        ClickButton(a.button);
        return true;
    }
    r.faults.push_back("a box the campaign does not know is open in state " + std::to_string(GameState));
    return false;
}

bool CampaignBot::QuitAndResume(CampaignResult& r) {
    const CampaignState before = CampaignState_Now();
    const int state_before = GameState;
    // Esc and E held together, the way a player leaves the game.
    h_->PressKey(plat::vk::kEscape);
    h_->PressKey('E');
    h_->RunFrames(2);
    if (!h_->QuitRequested()) {
        r.faults.push_back("Esc and E did not end the game");
        return false;
    }
    MainLoop_Exit();  // what the program does once its loop ends: settings and the match saved
    ++r.quits;

    Launch();
    if (!h_->Start()) {
        r.faults.push_back("the game did not start again after a quit");
        return false;
    }
    plat::Display_DiscardDraws(true);
    h_->SkipIntro();
    h_->RunFrames(3);
    // Back in through the main menu: Play, then the resume box.
    for (int i = 0; i < 6 && GameState != kStatePlay && GameState != kStateGarden; ++i) {
        if (Dlg_AnyOpen()) {
            if (!AnswerBox(r)) return false;
        } else if (GameState == kStateMainMenu) {
            h_->MoveMouse(kPlayX, kPlayY);
            h_->RunFrames(2);
            h_->Click(kPlayX, kPlayY);
            h_->RunFrames(3);
        } else {
            h_->RunFrames(2);
        }
    }
    const CampaignState after = CampaignState_Now();
    if (state_before == kStatePlay && GameState != kStatePlay)
        r.faults.push_back("quit in a level, the game came back in state " + std::to_string(GameState));
    if (!(after == before))
        r.faults.push_back("quit at " + before.Describe() + "; came back at " + after.Describe());
    return r.faults.empty();
}

bool CampaignBot::Step(CampaignResult& r) {
    if (GameState == kStateIntro) {
        h_->SkipIntro();
        return true;
    }
    if (GameState == kStatePlay && (GameBoard.RevealActive || Dlg_IsTop(MsgBox_LevelStart_UI))) {
        h_->PassLevelStart();
        h_->RunFrames(1);
        return true;
    }
    if (Dlg_AnyOpen() && !Dlg_IsTop(MsgBox_Alarm_UI)) return AnswerBox(r);
    switch (GameState) {
        case kStatePlay: {
            // Play up to the next quit, if one falls in this level.
            int budget = kLevelFrames;
            if (next_quit_frame_ >= 0) budget = std::max(1, next_quit_frame_ - h_->Frame());
            LevelBot bot(*h_);
            const BotResult played = bot.Play(budget);
            if (played.won) ++r.levels_won;
            else if (played.ended) ++r.levels_lost;
            return true;
        }
        case kStateEndOfLevel:
            // The end-of-level screen goes on with a key once its counting is done.
            h_->TapKey(plat::vk::kSpace);
            h_->RunFrames(3);
            return true;
        case kStateMainMenu:
            h_->MoveMouse(kPlayX, kPlayY);
            h_->RunFrames(2);
            h_->Click(kPlayX, kPlayY);
            h_->RunFrames(3);
            return true;
        default:
            // Screens between the levels that lead on by themselves.
            h_->RunFrames(2);
            return true;
    }
}

CampaignResult CampaignBot::Play(int levels, int quits, int max_frames) {
    CampaignResult r;
    Launch();
    if (!h_->Start()) {
        r.faults.push_back("the game did not start");
        return r;
    }
    // Nothing is drawn: the campaign is about playing on, and drawing is most of a frame's cost.
    plat::Display_DiscardDraws(true);
    int quits_left = quits;
    int frames_done = 0;
    auto plan_quit = [&] {
        // Two to forty seconds on: mostly within this level or the next.
        next_quit_frame_ = quits_left > 0 ? h_->Frame() + 120 + static_cast<int>(NextRandom(rng_) % 2400) : -1;
    };
    plan_quit();
    while (r.levels_won < levels && frames_done + h_->Frame() < max_frames) {
        if (next_quit_frame_ >= 0 && h_->Frame() >= next_quit_frame_ && GameState == kStatePlay &&
            !GameBoard.RevealActive && !Dlg_AnyOpen()) {
            frames_done += h_->Frame();
            if (!QuitAndResume(r)) break;
            --quits_left;
            plan_quit();
            continue;
        }
        if (!Step(r)) break;
    }
    r.frames = frames_done + h_->Frame();
    return r;
}

}  // namespace testing_support
