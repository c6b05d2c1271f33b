// The garden menu's buttons, slides, navigation and relax mode (see garden_menu.h).
#include "meta/garden_menu.h"

#include <string>

#include "core/enjoy_bar_images.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/garden.h"
#include "meta/garden_cursor.h"
#include "meta/garden_rules.h"
#include "meta/ishtar.h"
#include "meta/plant_menu.h"
#include "meta/saved_game.h"
#include "meta/tutorial.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

// Slides the garden menu in, handles its buttons and slides it out towards wherever the player
// chose. A button only starts the slide; the function handed to Navigate closes the dialog and
// changes menu or screen once the slide has ended. MenuSlideX and MenuSlideY position everything
// the menu draws, one for the top edge and one for the bottom. Relax mode uses the same slide but
// keeps the dialog open, so any key or click can bring the menu back. The buttons are created on
// the first entry and reused after that.
std::array<GUIBtnRef, kGMButtonCount> GM_Buttons;
plat::ImageRef GM_BtnImg0[3], GM_BtnImg1[3];
plat::ImageRef GM_ResFrameImg;
float JoyPreviewScroll = 0;
int JoyPreviewLastType = kJoyPreviewNoneOnEntry;
// 0 off, 1 menu sliding away, 2 menu hidden, 3 menu sliding back.
int RelaxState = 0;
float RelaxTextAlpha = 0;
// Button states from before relaxing, so that a button locked at this level is still locked
// afterwards.
std::array<int, kGMButtonCount> RelaxSavedStates{};
// 1 when Play was pressed with less enjoyment than the castle's enjoyment_onexit.
int JoyFellFlag = 0;

namespace {

constexpr int kSlideTop = -200, kSlideBottom = 400;
constexpr float kSlideSpeed = 200, kRelaxSlideSpeed = 100;
constexpr int kCaptionFont = 25, kRelaxFont = 29, kCounterFont = 38, kRelaxHintFont = 41;
constexpr float kRelaxHintAlpha = 0.85f;
constexpr int kMusicMenuTrack = 0;

// Our own dialog on the stack, so leaving closes it and nothing else.
GUIDlgRef g_dialog;

void Navigate(SlideDoneFn done) { MenuSlide_Start(kSlideTop, kSlideBottom, kSlideSpeed, kSlideOut, GM_SlideFrame, done); }

// The reference is dropped after closing, so a second call does nothing.
void CloseOwnDialog() {
    if (g_dialog) Dlg_Close(g_dialog);
    g_dialog.reset();
}

int OnSlideInDone() {
    if (MenuSlideType == kSlideIn && GardenEntryMode == kGardenAfterLevel) {
        Ishtar_OnGardenMainEntry();
        // The tutorial starts only if the goddess has no mood pending, so the two do not talk over
        // each other.
        if (IshtarMood == -1) Tut_OnLevelEntry();
    }
    return kSlideIdle;
}

int ToMainMenu() {
    // An untouched match (nothing scored, every life left) is not worth a file.
    const bool untouched = Score == 0 && Lives == 3;
    if (!untouched) Match_Save(LevelCrt, 0);
    CloseOwnDialog();
    SetGameState(kStateMainMenu);
    if (!untouched) Music_PlayTrack(kMusicMenuTrack);
    return kSlideIdle;
}

int ToShop() {
    Dlg_CloseAll();
    if (Dlg_AnyOpen()) Log("GM_Btn_Shop_Action: dlg exists after close");
    SetGameState(kStateShop);
    return kSlideIdle;
}

int ToBuildMenu() {
    Dlg_Close(nullptr);
    GB_Open();
    // Opening a menu may already have started its own slide-in, so the current slide type is
    // passed on; returning idle would deny that slide.
    return MenuSlideType;
}

int ToPlantMenu() {
    Dlg_Close(nullptr);
    GP_Open();
    return MenuSlideType;
}

// Serves both directions; the slide type tells whether the menu has just gone or come back.
int RelaxSlideDone() {
    if (MenuSlideType == kSlideOut) {
        RelaxState = 2;
    } else {
        RelaxState = 0;
        for (int i = 0; i < kGMButtonCount; ++i) GM_Buttons[i]->states = RelaxSavedStates[i];
    }
    return kSlideIdle;
}

void Relax(GUIBtn*) {
    for (int i = 0; i < kGMButtonCount; ++i) {
        // Saved before the disabled bit is added, otherwise the restore would leave every button
        // disabled.
        RelaxSavedStates[i] = GM_Buttons[i]->states;
        GM_Buttons[i]->states |= kBtnDisabled;
    }
    RelaxTextAlpha = 0;
    RelaxState = 1;
    MenuSlide_Start(kSlideTop, kSlideBottom, kRelaxSlideSpeed, kSlideOut, GM_SlideFrame, RelaxSlideDone);
}

void RelaxUpdate() {
    // Any character or mouse button wakes the menu, even while it is still sliding away.
    const bool woken = plat::GetChar() != 0 || MouseHit1 > 0 || MouseHit2 > 0 || MouseHit3 > 0;
    // Once the menu is on its way back a further press changes nothing.
    if (woken && (RelaxState == 1 || RelaxState == 2)) {
        RelaxState = 3;
        MenuSlide_Start(kSlideTop, kSlideBottom, kSlideSpeed, kSlideIn, GM_SlideFrame, RelaxSlideDone);
    }
    if (RelaxState == 1) {
        // The hint fades in over about 0.85 seconds and may overshoot by one frame's step; state 2
        // then sets the exact value.
        if (RelaxTextAlpha < kRelaxHintAlpha) RelaxTextAlpha += FrameSec;
    } else if (RelaxState == 3) {
        if (RelaxTextAlpha > 0) RelaxTextAlpha = std::max(0.0f, RelaxTextAlpha - FrameSec);
    } else if (RelaxState == 2) {
        RelaxTextAlpha = kRelaxHintAlpha;
    }
}

void DrawRelaxHint() {
    if (RelaxTextAlpha == 0) return;
    plat::SetFont(Font_Get(kRelaxHintFont));
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(RelaxTextAlpha);
    DrawTextCentered(RELAX_TEXT, ScreenCX, ScreenH - plat::TextHeight() / 2 - 4);
    plat::SetAlpha(1);
}

void DebugKeys() {
    if (DebugMode != 1) return;
    if (plat::KeyHit('E') > 0)
        if (const Castle* c = Castle_Current())
            for (const PlantRef& p : Plants)
                if (CastlePlantInfo_GetSlot(*c, p->ptype) >= 0) p->enjoyment = 5.0f;
    Garden_DebugKeysFromInput();
    if (plat::KeyHit('T') > 0) GB_DebugKeys(CastleDebugKeys{false, false, false, true, 0, false});
}

void Enable(int id, bool on) {
    if (on) GM_Buttons[id]->states &= ~kBtnDisabled;
    else GM_Buttons[id]->states |= kBtnDisabled;
}

GUIBtnRef MakeButton(int id, int x, int y, const plat::ImageRef (&set)[3], BtnFn handler) {
    GUIBtnRef b = GUIBtn::Std1_Create(id, x, y, handler, set[0], set[1], set[2], GM_Captions[id], kCaptionFont);
    // The resting y. GM_SlideFrame adds the slide offset to it each time, so positions do not
    // drift over repeated slides.
    b->data2 = static_cast<float>(y);
    return b;
}

// A base ending in gm_btn0 loads gm_btn0_default.png, gm_btn0_hovered.png and gm_btn0_pressed.png,
// in the order MakeButton passes them on.
void LoadSet(plat::ImageRef (&set)[3], const std::string& base) {
    set[0] = Img_Load(base + "_default.png", plat::kImgDefault, 0, 0);
    set[1] = Img_Load(base + "_hovered.png", plat::kImgDefault, 0, 0);
    set[2] = Img_Load(base + "_pressed.png", plat::kImgDefault, 0, 0);
}

}  // namespace

void GM_Create() {
    const std::string dir = GardenGuiPath;
    LoadSet(GM_BtnImg0, dir + "gm_btn0");
    LoadSet(GM_BtnImg1, dir + "gm_btn1");
    GM_ResFrameImg = Img_Load(dir + "gm_res_frame.png", plat::kImgDefault, 0, 0);
    GM_Buttons[kGMPlant] = MakeButton(kGMPlant, 536, 562, GM_BtnImg0, [](GUIBtn*) { Navigate(ToPlantMenu); });
    GM_Buttons[kGMRelax] = GUIBtn::Std2_Create(kGMRelax, 360, 531, Relax, dir + "gm_btn_relax", "", kRelaxFont);
    // Set by hand because this button does not go through MakeButton; without it the slide would
    // place the button from the wrong height.
    GM_Buttons[kGMRelax]->data2 = 531;
    GM_Buttons[kGMBuild] = MakeButton(kGMBuild, 129, 562, GM_BtnImg0, [](GUIBtn*) { Navigate(ToBuildMenu); });
    GM_Buttons[kGMMenu] = MakeButton(kGMMenu, 23, 8, GM_BtnImg1, [](GUIBtn*) { Navigate(ToMainMenu); });
    GM_Buttons[kGMShop] = MakeButton(kGMShop, 666, 8, GM_BtnImg1, [](GUIBtn*) { Navigate(ToShop); });
    GM_Buttons[kGMPlay] = MakeButton(kGMPlay, 333, 40, GM_BtnImg0, GM_Btn_Play_Action);
    GCursor::Create(kToolWater, "water", 106, 115, 0, 14, 106);
    GCursor::Create(kToolPesticide, "pests", 69, 98, 0, 16, 76);
    GM_EnjoyBar_Load();
}

void GM_Open() { g_dialog = Dlg_Open(GM_OnEnter, GM_OnUpdate, GM_OnDraw, 1, 1, 1); }

void GM_OnEnter() {
    if (GUIDlgRef top = Dlg_Top()) top->ModalFlushesKb = 0;
    // The first button doubles as the "already created" mark. Creation must come before the slide,
    // whose frame function dereferences every button.
    if (!GM_Buttons[0]) GM_Create();
    MenuSlide_Start(kSlideTop, kSlideBottom, kSlideSpeed, kSlideIn, GM_SlideFrame, OnSlideInDone);
    Enable(kGMShop, GM_ShopOpen(LevelCrt));
    Enable(kGMPlant, GM_PlantMenuOpen(LevelCrt));
    // Entering the menu starts afresh: no tool on the mouse, no blinking gain on the bar and no
    // leftover relax mode.
    GardenTool = kToolNone;
    JoyPreviewFraction = 0;
    RelaxState = 0;
}

void GM_SlideFrame() {
    for (int i = 0; i < kGMButtonCount; ++i) {
        GUIBtn& b = *GM_Buttons[i];
        // Ids up to kGMBuild follow the bottom edge, later ones the top. A new button's id must
        // fall in the group that matches its place on the screen.
        const float offset = i <= kGMBuild ? MenuSlideY : MenuSlideX;
        b.SetPos(b.x, b.data2 + offset);
    }
}

void GM_OnUpdate() {
    DebugKeys();
    MenuSlide_Update();
    if (RelaxState != 0) {
        RelaxUpdate();
        // While relaxing, neither the buttons nor the garden tools get any input.
        return;
    }
    // A press while the menu slides away would start a second slide and
    // lose the first one's destination.
    if (MenuSlideType == kSlideOut) MouseHit1 = MouseUp1 = MouseHit2 = 0;
    for (int i = 0; i < kGMButtonCount; ++i) {
        GM_Buttons[i]->Update();
        Tut_OnBtnUpdate(i);
    }
    // Clicks were cleared above during a slide-out, so a tool cannot be used while the menu is
    // leaving.
    GCursor::Handle_UI();
}

void GM_OnDraw() {
    plat::SetBlend(plat::kBlendAlpha);
    if (GardenDarkenImg) plat::DrawImage(GardenDarkenImg, 0, 563 + MenuSlideY);
    plat::DrawImage(GM_ResFrameImg, 276, kGMCountersY + MenuSlideY);
    plat::SetFont(Font_Get(kCounterFont));
    DrawTextCentered(std::to_string(Money), 357, static_cast<int>(580 + MenuSlideY));
    DrawTextCentered(std::to_string(Brc), 443, static_cast<int>(580 + MenuSlideY));
    GM_EnjoyBar_Draw(224, 0);
    for (const GUIBtnRef& b : GM_Buttons) b->Draw();
    Plant::UpdateTooltipsAll();
    // At zero alpha Draw is not reached and cannot raise it, so whatever puts a tool on the mouse
    // must also set the alpha above zero.
    if (GCursorRingAlpha > 0) GCursor::DrawCurrent();
    if (RelaxState != 0) DrawRelaxHint();
}

// Switching on does not lift the level locks: the shop and plant buttons stay disabled if their
// menus are closed at LevelCrt. The relax button is left alone, and a call before the buttons
// exist does nothing.
void GM_EnableButtons(int on) {
    if (!GM_Buttons[0]) return;
    for (int id : {kGMPlay, kGMMenu, kGMBuild}) Enable(id, on != 0);
    Enable(kGMShop, on != 0 && GM_ShopOpen(LevelCrt));
    Enable(kGMPlant, on != 0 && GM_PlantMenuOpen(LevelCrt));
}

void GM_Btn_Play_Action(GUIBtn*) {
    if (Castle* c = Castle_Current()) {
        const float joy = c->Compute_Enjoyment(0, -1);
        // An enjoyment_onexit of -1 means there is nothing to compare with. With 120 stored, 110
        // now sets the flag, while 120 leaves it 0.
        JoyFellFlag = (c->enjoyment_onexit != -1.0f && joy < c->enjoyment_onexit) ? 1 : 0;
    }
    // The goddess is asked before the tutorial, and a 0 from either keeps the menu open.
    // GM_Play_SlideOut is separate so that the level can be started later without asking again.
    if (Ishtar_OnGardenMainExit() == 0) return;
    if (Tut_OnGardenBtnPlay() == 0) return;
    GM_Play_SlideOut();
}

void GM_Play_SlideOut() { Navigate(GM_Play_Start); }

int GM_Play_Start() {
    // Also called from Garden_Update, where this menu may not be open, so the reference is dropped
    // only if its dialog is the one on top.
    if (g_dialog && Dlg_Top() == g_dialog) g_dialog.reset();
    Dlg_Close(nullptr);
    // Saved before Level_Play, so the file holds the match as it stood before the level began.
    Match_Save(LevelCrt, 0);
    Level_Play(0);
    return kSlideIdle;
}
