// The in-game menu's tablet, buttons and actions.
#include "play/ingame_menu.h"

#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/music.h"
#include "core/texts.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "ui/gui_dlg.h"

// Runs the pause menu as a tablet that slides in and out. IGMenu_Setup pauses the game and starts
// the drop, and IGMenu_UI advances it and carries the buttons along. A press only stores an action
// in g_pending and starts the rise; the action runs when DropMenu_Update reports ArrivedOut.
// IGMenu_Init has to come first, because updating and drawing use all three buttons.
GUIBtnRef IGMenuBtns[3];

namespace {

plat::ImageRef g_frame;
void (*g_pending)() = nullptr;

constexpr int kBtnDx = 18;
// The frame's top rows hold only the two chains, a whole number of links: they
// repeat up to the top of the screen, so the tablet hangs from above.
constexpr int kChainRows = 32;
constexpr int kBtnDy[3] = {80, 127, 174};

void MoveButtons() {
    // data2 keeps the resting y, so positions never accumulate rounding: Restart rests at 181 + 80
    // = 261 and stands at 161 for an offset of -100.
    for (const GUIBtnRef& b : IGMenuBtns)
        if (b) b->SetPos(b->x, b->data2 + DropMenu_DrawY());
}

// Every press sends the tablet up; the latest press decides what happens then.
void RiseThen(void (*action)()) {
    g_pending = action;
    DropMenu_RiseOut();
}

void IGMenu_BtnsCreate(int id, int x, int y, BtnFn handler) {
    GUIBtnRef b = GUIBtn::Set_Create(id, x, y, 3, handler, IgMenuCaptionTexts[id], Font_Get(25), 255, 243, 192, 0, true);
    b->data2 = static_cast<float>(y);
    IGMenuBtns[id] = b;
}

}  // namespace

// With a frame 300 high the offset is -481, which puts the tablet's top at -300 and its bottom
// edge exactly at 0.
int IGMenu_HiddenY() { return -(kIGMenuY + (g_frame ? g_frame->Height() : 0)); }

void IGMenu_Init() {
    g_frame = Img_Load(".\\images\\gui\\dlgs\\IGMenu_frame.png", -1, 0, 0);
    IGMenu_BtnsCreate(kIGMenuRestart, kIGMenuX + kBtnDx, kIGMenuY + kBtnDy[0], IGMenu_Btn_Restart_LeftUp);
    IGMenu_BtnsCreate(kIGMenuMainMenu, kIGMenuX + kBtnDx, kIGMenuY + kBtnDy[1], IGMenu_Btn_MainMenu_LeftUp);
    IGMenu_BtnsCreate(kIGMenuResume, kIGMenuX + kBtnDx, kIGMenuY + kBtnDy[2], IGMenu_Btn_Resume_LeftUp);
}

void IGMenu_Open() { Dlg_Open(IGMenu_Setup, IGMenu_UI, IGMenu_Draw, 1, 1, 1); }

void IGMenu_Setup() {
    GamePaused = 1;
    g_pending = nullptr;
    DropMenu_Start(IGMenu_HiddenY(), kIGMenuSpeed);
    MoveButtons();
}

void IGMenu_UI() {
    // Read before the update, so the frame in which the tablet comes to rest still moves the
    // buttons to their final place.
    const bool moving = DropMenuState != kDropStill;
    const DropStep step = DropMenu_Update(FrameSec);
    if (moving) MoveButtons();
    if (step == DropStep::ArrivedOut) {
        void (*action)() = g_pending;
        // Emptied before the call so the action runs once. The return then keeps buttons and
        // Escape from acting on a menu already closed.
        g_pending = nullptr;
        if (action) action();
        return;
    }
    for (const GUIBtnRef& b : IGMenuBtns) {
        GUIBtnRef keep = b;
        keep->Update();
    }
    if (plat::KeyHit(plat::vk::kEscape) > 0) IGMenu_Btn_Resume_LeftUp(nullptr);
}

void IGMenu_Draw() {
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    const int top = kIGMenuY + DropMenu_DrawY();
    plat::DrawImage(g_frame, kIGMenuX, static_cast<float>(top));
    // With top at 181 the strips start at 149, 117, 85, 53, 21 and -11; the next, at -43, would
    // end above the screen.
    if (g_frame)
        for (int y = top - kChainRows; y + kChainRows > 0; y -= kChainRows)
            plat::DrawImageRect(g_frame.get(), kIGMenuX, static_cast<float>(y), 0, 0, g_frame->Width(), kChainRows);
    for (const GUIBtnRef& b : IGMenuBtns) b->Draw();
}

void IGMenu_Btn_Restart_LeftUp(GUIBtn*) { RiseThen(IGMenu_Restart); }
void IGMenu_Btn_MainMenu_LeftUp(GUIBtn*) { RiseThen(IGMenu_MainMenu); }
void IGMenu_Btn_Resume_LeftUp(GUIBtn*) { RiseThen(IGMenu_Resume); }

void IGMenu_Restart() {
    Dlg_Close(nullptr);
    Level_Play(1);
}

void IGMenu_MainMenu() {
    Dlg_Close(nullptr);
    // A fresh game has nothing worth keeping: no save over an older match.
    if (Score != 0 || Lives != 3) Flow_MatchSave(LevelCrt, 1);
    SetGameState(kStateMainMenu);
    Music_PlayTrack(0);
}

void IGMenu_Resume() {
    GamePaused = 0;
    Dlg_Close(nullptr);
}
