#include "support/campaign_bot.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "board/board.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "meta/castle.h"
#include "meta/castle_boxes.h"
#include "meta/castle_parts.h"
#include "meta/ishtar.h"
#include "meta/menu_screens.h"
#include "meta/plant.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "platform/display.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "play/level_won.h"
#include "play/spells.h"
#include "support/learner_moves.h"
#include "support/level_bot.h"
#include "support/tutorial_player.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"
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

namespace {

std::string Fields(const std::int32_t* v, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += (i ? " " : "") + std::to_string(v[i]);
    return out;
}

}  // namespace

std::string CampaignState::Changes(const CampaignState& a, const CampaignState& b) {
    std::string out;
    auto field = [&out](const char* name, const std::string& was, const std::string& is) {
        if (was != is) out += std::string(name) + ": " + was + " -> " + is + "\n";
    };
    auto num = [&field](const char* name, long long was, long long is) {
        field(name, std::to_string(was), std::to_string(is));
    };
    num("level", a.level, b.level);
    num("score", a.score, b.score);
    num("lives", a.lives, b.lives);
    num("money", a.money, b.money);
    num("mana", a.mana, b.mana);
    num("mana level", a.mana_level, b.mana_level);
    num("water", a.water, b.water);
    num("pesticide", a.pesticide, b.pesticide);
    num("hammer points", a.hammer_points, b.hammer_points);
    num("castle", a.castle, b.castle);
    num("castle parts built", a.parts_built, b.parts_built);
    field("colour resources", Fields(a.colour_res.data(), a.colour_res.size()),
          Fields(b.colour_res.data(), b.colour_res.size()));
    std::array<std::int32_t, 8> sa{}, sb{};
    std::copy(a.spell_levels.begin(), a.spell_levels.end(), sa.begin());
    std::copy(b.spell_levels.begin(), b.spell_levels.end(), sb.begin());
    field("spell levels", Fields(sa.data(), sa.size()), Fields(sb.data(), sb.size()));
    auto plants = [](const CampaignState& s) {
        std::string out;
        for (const auto& p : s.plants)
            out += "(kind " + std::to_string(p[0]) + " castle " + std::to_string(p[1]) + " at " + std::to_string(p[2]) +
                   "," + std::to_string(p[3]) + " stage " + std::to_string(p[4]) + ")";
        return out.empty() ? std::string("none") : out;
    };
    field("plants", plants(a), plants(b));
    auto steps = [](const CampaignState& s) {
        std::string out;
        for (int step : s.tutorial_done) out += (out.empty() ? "" : " ") + std::to_string(step);
        return out.empty() ? std::string("none") : out;
    };
    field("tutorial steps seen", steps(a), steps(b));
    return out;
}

CampaignState CampaignState_Now() {
    CampaignState s;
    s.level = GameBoard.LevelCrt;
    s.score = Score;
    s.lives = Lives;
    s.money = Money;
    s.mana = Mana;
    s.mana_level = ManaLevel;
    s.water = WaterCharges;
    s.pesticide = PesticideCharges;
    s.hammer_points = HammerPoints;
    s.castle = CastleCrt;
    for (const auto& part : CastleElems) s.parts_built += part && part->built ? 1 : 0;
    for (int c = 0; c < 7; ++c) s.colour_res[static_cast<std::size_t>(c)] = ColorResPots[c];
    for (int spell = 0; spell < kSpellCount; ++spell) {
        const int slot = Spell_GetIndex(GameSpells, spell);
        s.spell_levels[static_cast<std::size_t>(spell)] =
            slot < 0 ? -1 : GameSpells.SpellDataTable[static_cast<std::size_t>(slot)].level;
    }
    for (const auto& p : Plants)  // a flower on the mouse is not planted yet, nor paid for
        if (p && !(p->states & kPlantHeld)) s.plants.push_back({p->ptype, p->castle_id, p->x, p->y, p->life_state});
    for (int step = 0; step < kTutStepSlots; ++step)
        if (Tut_IsDone(step)) s.tutorial_done.push_back(step);
    return s;
}

namespace {

// Where the campaign stands, in one line.
std::string Progress() {
    Castle* c = Castle_Current();
    std::string out = "level " + std::to_string(GameBoard.LevelCrt) + " won";
    if (c) {
        int built = 0, parts = 0;
        for (int l = 0; l < c->levels_no; ++l)
            for (const CastleElem* e : c->LevelElems(l)) ++parts, built += e->built ? 1 : 0;
        out += ": " + c->name + " build level " + std::to_string(c->crt_level) + "/" + std::to_string(c->levels_no) +
               ", parts " + std::to_string(built) + "/" + std::to_string(parts) + ", garden " +
               std::to_string(static_cast<int>(c->Compute_Enjoyment(0, -1))) + "/" +
               std::to_string(c->enjoyment_target);
    }
    out += ", resources " + std::to_string(ColorRes_Total()) + ", chest " + std::to_string(ColorResLevel) + ", money " +
           std::to_string(Money) + ", lives " + std::to_string(Lives) + ", plants " + std::to_string(Plants.size());
    return out;
}

}  // namespace

CampaignBot::CampaignBot(std::string user_dir, unsigned seed)
    : user_dir_(std::move(user_dir)), seed_(seed), rng_(seed * 2654435761ull + 1) {}

CampaignBot::~CampaignBot() = default;

void CampaignBot::Launch() {
    h_.reset();
    FreshProcessState();
    h_ = std::make_unique<GameHarness>(user_dir_);
    h_->seed = static_cast<int>(seed_);
    h_->tutorial = tutorial_;
    garden_.Bind(*h_);
    showings_.Attach(*h_);
}

bool CampaignBot::Start(bool tutorial) {
    tutorial_ = tutorial;
    Launch();
    if (!h_->Start()) return false;
    // Nothing is drawn: the campaign is about playing on, and drawing is most of a frame's cost.
    plat::Display_DiscardDraws(true);
    return true;
}

bool CampaignBot::PlayUntil(const std::function<bool()>& reached, int max_frames, CampaignResult& r) {
    const int end = h_->Frame() + max_frames;
    while (h_->Frame() < end) {
        if (reached()) return true;
        if (h_->QuitRequested()) {
            r.faults.push_back("the game ended by itself in state " + std::to_string(GameState));
            return false;
        }
        if (!Step(r, /*play_frames=*/30)) return false;
    }
    return reached();
}

void CampaignBot::ClickButton(int index) { Press(*MsgBoxBtns[static_cast<std::size_t>(index)]); }

void CampaignBot::Press(const GUIBtn& b) {
    const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
    const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
    h_->MoveMouse(x, y);
    h_->RunFrames(2);
    h_->Click(x, y);
    h_->RunFrames(3);
}

bool CampaignBot::AnswerBox(CampaignResult& r) {
    if (Dlg_IsTop(WinLevel_UI)) {
        // What the level yielded counts up; Continue goes on to the garden.
        Press(*WinLevelContinueBtn);
        return true;
    }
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
    r.faults.push_back("a box the campaign does not know is open in state " + std::to_string(GameState) +
                       " (tutorial step " + std::to_string(TutCrt) + (Tut_BoxOpen() ? ", its box open" : "") + ")");
    return false;
}

bool CampaignBot::QuitAndResume(CampaignResult& r) {
    const CampaignState before = CampaignState_Now();
    const int state_before = GameState;
    // A won level is saved with what it yielded, to go on from the garden.
    const bool level_won = Dlg_IsTop(WinLevel_UI);
    // Esc and E held together, the way a player leaves the game.
    h_->PressKey(plat::vk::kEscape);
    h_->PressKey('E');
    h_->RunFrames(2);
    if (!h_->QuitRequested()) {
        r.faults.push_back("Esc and E did not end the game");
        return false;
    }
    MainLoop_Exit();  // what the program does once its loop ends: settings and the match saved
    h_->ReleaseKey(plat::vk::kEscape);
    h_->ReleaseKey('E');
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
    CampaignState expected = before;
    if (level_won && GameState == kStatePlay) {
        // A garden that leads on by itself has already started the next level.
        h_->RunFrames(3);
        expected.level = std::min(before.level + 1, static_cast<int>(kLevelsTotal));
    }
    const CampaignState after = CampaignState_Now();
    if (state_before == kStatePlay && GameState != kStatePlay)
        r.faults.push_back("quit in a level, the game came back in state " + std::to_string(GameState));
    if ((state_before == kStateGarden || state_before == kStateShop) && GameState != kStateGarden)
        r.faults.push_back("quit between levels (state " + std::to_string(state_before) +
                           "), the game came back in state " + std::to_string(GameState) + ", not in the garden");
    if (level_won && GameState != kStateGarden && GameState != kStatePlay)
        r.faults.push_back("quit in the level-won dialog, the game came back in state " + std::to_string(GameState) +
                           ", neither in the garden nor in the next level");
    if (!(after == expected))
        r.faults.push_back("quit in state " + std::to_string(state_before) + ", came back changed:\n" +
                           CampaignState::Changes(expected, after));
    return r.faults.empty();
}

bool CampaignBot::Step(CampaignResult& r, int play_frames) {
    // A tutorial box over whatever shows waits for what it asks.
    if (tutorial_ && Tutorial_Answer(*h_)) return true;
    if (GameState == kStateIntro) {
        h_->SkipIntro();
        return true;
    }
    if (GameState == kStatePlay && (GameBoard.RevealActive || Dlg_IsTop(MsgBox_LevelStart_UI))) {
        h_->PassLevelStart();
        h_->RunFrames(1);
        return true;
    }
    if (Dlg_IsTop(MsgBox_CastlesCompletedPic_UI) && !r.ending_shown) {
        // Every castle stands: the player looks at the picture before going on.
        r.ending_shown = true;
        return true;
    }
    if (GameState == kStateGarden || GameState == kStateShop) {
        std::string fault;
        if (!garden_.Step(fault)) r.faults.push_back(fault);
        return r.faults.empty();
    }
    // A tutorial hint over the board is answered by the swap it asks for, in play.
    const bool hint_over_board = GameState == kStatePlay && Tut_BoxOpen();
    if (Dlg_AnyOpen() && !Dlg_IsTop(MsgBox_Alarm_UI) && !hint_over_board) return AnswerBox(r);
    switch (GameState) {
        case kStatePlay: {
            // Play up to the next quit, if one falls in this level.
            int budget = play_frames;
            if (next_quit_frame_ >= 0) budget = std::min(budget, std::max(1, next_quit_frame_ - h_->Frame()));
            LevelBot bot(*h_);
            if (tutorial_) bot.interject = [this] { return Tutorial_Answer(*h_) || Learner_BoardMove(*h_); };
            bot.on_stuck = [this] { return garden_.UseToolOnStuckBoard(); };
            const BotResult played = bot.Play(budget);
            if (played.won) {
                ++r.levels_won;
                r.progress.push_back(Progress());
                if (on_level_won) on_level_won(r);
            } else if (played.ended) {
                ++r.levels_lost;
            }
            return true;
        }
        case kStateEndOfLevel:
            // The end-of-level screen opens its box by itself: the bot waits for it as
            // a player watching the board clear does.
            h_->RunFrames(5);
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
    if (!Start(tutorial_)) {
        r.faults.push_back("the game did not start");
        return r;
    }
    int quits_left = quits;
    int frames_done = 0;
    // Two to forty seconds on, mostly within this level or the next. Over a
    // whole campaign each quit falls in its own stretch of forty levels: it
    // waits for a seeded number of levels won, then comes as above.
    int quit_after_won = -1;
    auto arm_quit = [&] { next_quit_frame_ = h_->Frame() + 120 + static_cast<int>(NextRandom(rng_) % 2400); };
    auto plan_quit = [&] {
        next_quit_frame_ = -1;
        if (quits_left <= 0) return;
        if (levels < 0) quit_after_won = (quits - quits_left) * 40 + 1 + static_cast<int>(NextRandom(rng_) % 40);
        else arm_quit();
    };
    // A player leaves at rest: in a level with no box up, or in the garden's menus.
    auto may_quit = [] {
        if (GameState == kStatePlay) return !GameBoard.RevealActive && !Dlg_AnyOpen();
        return GameState == kStateGarden && MenuSlideType == kSlideIdle && Castle_Current() &&
               Castle_Current()->completed_anim_state < 0 && !Ishtar_DialogUp() && !IshtarSeqFn;
    };
    plan_quit();
    auto done = [&] { return levels < 0 ? r.ending_shown : r.levels_won >= levels; };
    while (!done() && frames_done + h_->Frame() < max_frames) {
        if (h_->QuitRequested()) {
            r.faults.push_back("the game ended by itself in state " + std::to_string(GameState));
            break;
        }
        if (quit_after_won >= 0 && r.levels_won >= quit_after_won) {
            quit_after_won = -1;
            arm_quit();
        }
        if (next_quit_frame_ >= 0 && h_->Frame() >= next_quit_frame_ && may_quit()) {
            frames_done += h_->Frame();
            const std::string where = "quit in state " + std::to_string(GameState) + " on level " +
                                      std::to_string(GameBoard.LevelCrt);
            if (!QuitAndResume(r)) break;
            r.progress.push_back(where + ", back where it was");
            --quits_left;
            plan_quit();
            continue;
        }
        if (!Step(r, kLevelFrames)) break;
    }
    r.frames = frames_done + h_->Frame();
    r.garden = garden_.tally;
    return r;
}

}  // namespace testing_support
