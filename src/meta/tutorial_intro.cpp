// Step 0: the first page of the help shown as the tutorial's welcome on level
// 1, with the tick box that switches this welcome off.
#include "core/game_state.h"
#include "core/texts.h"
#include "meta/menu_screens.h"
#include "meta/tutorial_steps.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/reveal_play.h"

namespace {

GUIBtnRef g_ok, g_tick;

void Intro_Ok(GUIBtn*) {
    Tut_Close(1);
    Reveal_Reset();  // the board's reveal starts again once the welcome is gone
}

void Intro_Setup() {
    if (g_tick) TutorialTick_Refresh(*g_tick);
}

void Intro_UI() {
    if (plat::KeyHit(plat::vk::kReturn) > 0) {
        Tut_Close(1);
        return;
    }
    for (const GUIBtnRef& b : {g_ok, g_tick}) {
        GUIBtnRef keep = b;
        if (keep) keep->Update();
        if (!Tut_BoxOpen()) return;
    }
}

void Intro_Draw() {
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetBlend(plat::kBlendAlpha);
    plat::DrawImage(HelpFrameImg, 0, 0);
    plat::DrawImage(HelpPageImgs[0], 0, 0);
    if (g_ok) g_ok->Draw();
    if (g_tick) g_tick->Draw();
}

}  // namespace

void TutIntro_Init() {
    g_ok = GUIBtn::Std2_Create(11, 69, 552, Intro_Ok, ".\\Images\\GUI\\Dlgs\\btn2", MbBtnTexts[9], 29);
    g_tick = TutorialTick_Create(23, 246, 546, 220);
}

void TutIntro_Open() { TutBoxDlg = Dlg_Open(Intro_Setup, Intro_UI, Intro_Draw, 1, 1, 1); }

int Tut00_OnLevelIntro(Tutorial& t, int, int) {
    if (!tut::NoneCurrent()) return 0;
    tut::Become(t);
    Tut_CloseOwnBox();
    TutIntro_Open();
    tut::Pause();
    return 0;
}
