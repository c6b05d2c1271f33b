// The table of every screen state and every box of the game (each by the
// function that takes its input), and what the tour's pictures showed of
// them. tests/tour/check_tour_screens.sh checks that each state and each box
// the game opens is listed here.
#include "tour/tour_screens.h"

#include <map>
#include <vector>

#include "core/game_state.h"
#include "meta/build_menu.h"
#include "meta/castle_boxes.h"
#include "meta/garden_menu.h"
#include "meta/highscore_screen.h"
#include "meta/ishtar.h"
#include "meta/menu_screens.h"
#include "meta/plant_menu.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "meta/wallpaper_screen.h"
#include "play/ingame_menu.h"
#include "play/level_boxes.h"
#include "play/level_won.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

struct Screen {
    const char* name;
    int state;  // a screen state, or kStateNone for a box
    DlgFn ui;   // a box: the input function it opens with
};

bool BoxOnShow(DlgFn ui) {
    for (const GUIDlgRef& d : DlgList)
        if (d->UI_Fn == ui && !d->closed && d->invisible == 0 && d->Draw_Fn != Null) return true;
    return false;
}

// The tutorial's welcome (step 0) is its own box, opened with an input
// function of its own (Intro_UI of the tutorial intro) the tutorial keeps to
// itself: it is the tutorial's box while step 0 is current.
void TutorialWelcome_UI() {}

bool OnShow(const Screen& s) {
    if (s.state != kStateNone) return GameState == s.state;
    if (s.ui == TutorialWelcome_UI) return TutBoxDlg && TutCrt == 0 && !TutBoxDlg->closed;
    return BoxOnShow(s.ui);
}

const Screen kScreens[] = {
    // The screen states.
    {"intro", kStateIntro, Null},
    {"main menu", kStateMainMenu, Null},
    {"level play", kStatePlay, Null},
    {"end of level", kStateEndOfLevel, Null},
    {"garden", kStateGarden, Null},
    {"shop", kStateShop, Null},
    // The main menu's boxes.
    {"name box (welcome, add, rename)", kStateNone, MsgBox_Username_UI},
    {"name box: the name is not valid", kStateNone, MsgBox_UserInvalidName_UI},
    {"players list", kStateNone, MM_Players_UI},
    {"players list: delete, confirm", kStateNone, MsgBox_ConfirmUserDelete_UI},
    {"players list: the player deleted", kStateNone, MsgBox_UserDeleted_UI},
    {"players list: the last player cannot go", kStateNone, MsgBox_UserLastDelete_UI},
    {"options", kStateNone, Opt_UI},
    {"credits", kStateNone, Credits_UI},
    {"help", kStateNone, Help_UI},
    {"exit box", kStateNone, MsgBox_Exit_UI},
    {"play: resume the saved match", kStateNone, MsgBox_ResumeMatch_UI},
    {"play: a new game over the saved match", kStateNone, MsgBox_ConfirmNewGame_UI},
    {"play: the game type (timed or relaxed)", kStateNone, MsgBox_GameType_UI},
    {"high scores", kStateNone, HSDlg_UI},
    {"high scores: reset, confirm", kStateNone, MsgBox_HSConfirm_UI},
    {"wallpaper screen", kStateNone, Wall_UI},
    {"wallpaper: set, confirm", kStateNone, MsgBox_WallConfirm_UI},
    // Level play's boxes.
    {"level start box", kStateNone, MsgBox_LevelStart_UI},
    {"in-game menu", kStateNone, IGMenu_UI},
    {"time alarm", kStateNone, MsgBox_Alarm_UI},
    {"a life lost", kStateNone, MsgBox_LoseLife_UI},
    {"the last life lost", kStateNone, MsgBox_LoseGame0_UI},
    {"the game lost", kStateNone, MsgBox_LoseGame_UI},
    {"level-won dialog", kStateNone, WinLevel_UI},
    // Between the levels.
    {"garden menu", kStateNone, GM_OnUpdate},
    {"build menu", kStateNone, GB_OnUpdate},
    {"plant menu", kStateNone, GP_OnUpdate},
    {"the goddess", kStateNone, IshtarDlg_Click},
    {"shop: the shop's information box", kStateNone, MsgBox_ShopInfo_UI},
    {"a castle completed", kStateNone, MsgBox_CastleCompleted_UI},
    {"every castle completed", kStateNone, MsgBox_CastlesCompleted_UI},
    {"every castle completed: the picture", kStateNone, MsgBox_CastlesCompletedPic_UI},
    {"every castle completed: the last words", kStateNone, MsgBox_CastlesCompleted2_UI},
    // The tutorial's boxes.
    {"tutorial welcome", kStateNone, TutorialWelcome_UI},
    {"tutorial OK box", kStateNone, TutOk_Click},
    {"tutorial hint box", kStateNone, TutHint_Click},
};

std::map<const Screen*, std::vector<std::string>>& Seen() {
    static std::map<const Screen*, std::vector<std::string>> seen;
    return seen;
}

// The tutorial step whose box is on show at each picture, by step.
std::map<int, std::vector<std::string>>& StepsSeen() {
    static std::map<int, std::vector<std::string>> seen;
    return seen;
}

// A step that can come on show: registered, with a handler to bring it.
bool StepCanShow(int step) {
    const Tutorial* t = TutSteps[static_cast<std::size_t>(step)];
    if (!t) return false;
    for (TutHandler h : t->Action)
        if (h) return true;
    return false;
}

}  // namespace

void TourScreens_Note(const std::string& picture) {
    for (const Screen& s : kScreens)
        if (OnShow(s)) Seen()[&s].push_back(picture);
    if (TutCrt >= 0 && Tut_BoxOpen()) StepsSeen()[TutCrt].push_back(picture);
}

namespace {

// One line of the index's list: the name and its pictures; 1 when it has none.
int WritePictures(std::ostream& out, const std::string& name, const std::vector<std::string>* pictures) {
    out << name << ":";
    if (!pictures) out << " NO PICTURE";
    else
        for (const std::string& p : *pictures) out << " " << p;
    out << "\n";
    return pictures ? 0 : 1;
}

}  // namespace

int TourScreens_Report(std::ostream& out) {
    int missing = 0;
    out << "\nscreens and boxes, and the pictures that show them:\n";
    for (const Screen& s : kScreens) {
        const auto it = Seen().find(&s);
        missing += WritePictures(out, s.name, it == Seen().end() ? nullptr : &it->second);
    }
    out << "\ntutorial steps, and the pictures that show them:\n";
    for (int step = 0; step < kTutStepSlots; ++step) {
        const auto it = StepsSeen().find(step);
        if (!StepCanShow(step) && it == StepsSeen().end()) continue;
        missing += WritePictures(out, "step " + std::to_string(step), it == StepsSeen().end() ? nullptr : &it->second);
    }
    return missing;
}
