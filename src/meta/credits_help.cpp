// The credits and the four help pages, both reached from the options and
// leading back to them. The help's first page carries the tutorial switch.
#include "core/config.h"
#include "core/font_table.h"
#include "core/img_load.h"
#include "core/localization.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "meta/main_menu.h"
#include "meta/menu_screens.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"

// Runs two dialogs whose controls and images are created once by Credits_Init and Help_Init and
// then reused at each opening. Opening hands Dlg_Open a UI function, which updates the buttons and
// reads the keys, and a Draw function; both dialogs leave through BackToOptions. HelpPage selects
// the page image, and Help_PageSet must follow each change of it so that the buttons match. The
// tutorial switch is one bit in the current player's TutStates, mirrored by the tick box.
GUIBtnRef HelpCtrls[4];
int HelpPage = 0;
plat::ImageRef HelpFrameImg, HelpPageImgs[4];

namespace {

constexpr int kCx = 259, kCy = 40;
constexpr int kTutorialOffBit = 2;
constexpr int kBlockTutStates = 19;
// Slots in HelpCtrls, not the ids passed to the buttons: the back button sits in slot 0 but is
// created with id 11.
enum HelpId : int { kHelpBack, kHelpNext, kHelpPrev, kHelpCheck };

GUIBtnRef g_credits_back;
plat::ImageRef g_credits_logo, g_opt_frame;
int g_credits_font = 29;

// Falls back to slot 0 when PlayerCrt is out of range, which keeps the index into TutStates valid.
int Crt() { return PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0; }
// Returns a reference so that the click handler can flip the bit in place. Each player has a run
// of kTutSteps entries, and the switch lives in the first.
std::int32_t& TutorialStepZero() { return TutStates[Crt() * kTutSteps + 0]; }

bool BackKeyHit() {
    // Both keys are read, so neither waits to act on a later screen.
    const bool esc = plat::KeyHit(plat::vk::kEscape) > 0;
    const bool enter = plat::KeyHit(plat::vk::kReturn) > 0;
    return esc || enter;
}

void BackToOptions() {
    Dlg_Close(nullptr);
    Opt_Open();
}

}  // namespace

void Credits_Init() {
    g_credits_logo = Img_Load(".\\images\\gui\\dlgs\\credits_logo.png", -1, 0, 0);
    g_opt_frame = Img_Load(".\\images\\gui\\dlgs\\opt_frame.png", -1, 0, 0);
    const DlgBtnImageSet& back = DlgBtnImgs[2];
    g_credits_back = GUIBtn::Std1_Create(0, kCx + 97, kCy + 498, Credits_Btn_Back_LeftUp, back.img_default,
                                         back.img_hovered, back.img_pressed, OptCaptionTexts[0], 28);
    // The size is fitted once and kept for Credits_Draw, which wraps at the same width of 205, so
    // the text must be loaded before this runs.
    g_credits_font = FitFont(MB_CREDITS_TXT, 29, 205, 175);
}

void Credits_Open() { Dlg_Open(nullptr, Credits_UI, Credits_Draw, 1, 1, 1); }

void Credits_UI() {
    // This extra reference keeps the button alive until Update returns, even if its handler
    // replaces the global one.
    GUIBtnRef keep = g_credits_back;
    keep->Update();
    // Update may have run the back handler and closed this dialog; without the test a key press in
    // the same call would go back a second time.
    if (!Dlg_IsTop(Credits_UI)) return;
    if (BackKeyHit()) Credits_Btn_Back_LeftUp(nullptr);
}

void Credits_Draw() {
    plat::SetColor(255, 255, 255);
    plat::DrawImage(g_opt_frame, kCx, kCy);
    g_credits_back->Draw();
    plat::DrawImage(g_credits_logo, kCx + 105, kCy + 358);
    plat::SetColor(69, 47, 23);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetFont(Font_Get(31));
    DrawTextCentered(MB_CREDITS_TITLE_NAME, kCx + 167, kCy + 119);
    plat::SetFont(Font_Get(g_credits_font));
    DrawTextWrapped(MB_CREDITS_TXT, kCx + 68, kCy + 160, 205, 0, 1);
    plat::SetFont(Font_Get(55));
    plat::DrawText(VERSION_NAME + " " + VersionText, kCx + 45, kCy + 485);
    plat::SetColor(255, 255, 255);
}

void Credits_Btn_Back_LeftUp(GUIBtn*) { BackToOptions(); }

void Help_Init() {
    const std::string dir = ".\\images\\gui\\dlgs\\";
    HelpFrameImg = Img_Load(dir + "help_frame.png", -1, 0, 0);
    // File names count from 1 while pages count from 0, so page 0 shows help_page1.png.
    for (int i = 0; i < 4; ++i) HelpPageImgs[i] = Img_Load(LocalDir + "help_page" + std::to_string(i + 1) + ".png", -1, 1, 0);
    const std::string base = dir + "btn2";
    HelpCtrls[kHelpBack] = GUIBtn::Std2_Create(11, 69, 552, Help_Btn_Back_LeftUp, base, MbBtnTexts[11], 25);
    HelpCtrls[kHelpPrev] = GUIBtn::Std2_Create(2, 455, 552, Help_Btn_Prev_LeftUp, base, HelpCaptionTexts[2], 25);
    HelpCtrls[kHelpNext] = GUIBtn::Std2_Create(1, 590, 552, Help_Btn_Next_LeftUp, base, HelpCaptionTexts[1], 25);
    GUIBtnRef check = TutorialTick_Create(3, 210, 546, 205);
    HelpCtrls[kHelpCheck] = check;
}

GUIBtnRef TutorialTick_Create(int id, int x, int y, int caption_w) {
    const std::string dir = ".\\images\\gui\\dlgs\\";
    GUIBtnRef check = GUIBtn::Create(id, x, y);
    const plat::ImageRef box = Img_Load(dir + "opt_check_default.png", -1, 0, 0);
    check->SetInfo_Img2(box, kBtnHasDefault, 1, 0);
    check->SetInfo_Img2(Img_Load(dir + "opt_check_checked.png", -1, 0, 0), kBtnHasChecked, 1, 0);
    // The box image sets the clickable area; without an image the area is 0 by 0.
    const float w = box ? static_cast<float>(box->Width()) : 0, h = box ? static_cast<float>(box->Height()) : 0;
    check->SetInfo_Hit(0, 0, w, h);
    const int font = FitFont(DLG_HELP_CHECK_CAPTION, 31, caption_w, 25);
    // Must be set before TextHeight is read below, which measures the active font. A box 30 high
    // with text 20 high puts the caption 5 down.
    plat::SetFont(Font_Get(font));
    check->SetInfo_Caption(DLG_HELP_CHECK_CAPTION, Font_Get(font), 70, 55, 40, 0, 45, (h - plat::TextHeight()) / 2.0);
    check->On_MouseLeftDown = Help_Check_ShowHelp_LeftUp;
    TutorialTick_Refresh(*check);
    return check;
}

void TutorialTick_Refresh(GUIBtn& check) {
    // The stored bit means off, so the tick shows its inverse.
    if (TutorialStepZero() & kTutorialOffBit) check.states &= ~kBtnChecked;
    else check.states |= kBtnChecked;
}

void Help_Open() { Dlg_Open(Help_Setup, Help_UI, Help_Draw, 1, 1, 1); }

void Help_Setup() {
    // Read again at each opening, because the current player or the stored bit may have changed
    // since the tick was last set.
    TutorialTick_Refresh(*HelpCtrls[kHelpCheck]);
    Help_PageSet();
}

void Help_PageSet() {
    // Keeps HelpPage a valid index for Help_Draw. A valid page is left alone, so the help reopens
    // where it was last left.
    if (HelpPage < 0 || HelpPage > 3) HelpPage = 0;
    GUIBtn& check = *HelpCtrls[kHelpCheck];
    GUIBtn& prev = *HelpCtrls[kHelpPrev];
    GUIBtn& next = *HelpCtrls[kHelpNext];
    if (HelpPage == 0) {
        check.states &= ~kBtnHidden;
        prev.states |= kBtnDisabled;
    } else {
        check.states |= kBtnHidden;
        prev.states &= ~kBtnDisabled;
    }
    if (HelpPage == 3) next.states |= kBtnDisabled;
    else next.states &= ~kBtnDisabled;
}

void Help_UI() {
    for (const GUIBtnRef& c : HelpCtrls) {
        GUIBtnRef keep = c;
        keep->Update();
        // A handler can close the help, and then neither the remaining buttons nor the keys may
        // act on it.
        if (!Dlg_IsTop(Help_UI)) return;
    }
    if (BackKeyHit()) Help_Btn_Back_LeftUp(nullptr);
}

void Help_Draw() {
    plat::SetColor(255, 255, 255);
    plat::DrawImage(HelpFrameImg, 0, 0);
    for (int id : {kHelpBack, kHelpNext, kHelpPrev, kHelpCheck}) HelpCtrls[id]->Draw();
    plat::SetColor(255, 255, 255);
    // Drawn after the controls, so opaque parts of the page cover any control beneath them.
    plat::DrawImage(HelpPageImgs[HelpPage], 0, 0);
    plat::DrawImage(MmLogoImg, 250, 0);
}

void Help_Btn_Back_LeftUp(GUIBtn*) { BackToOptions(); }
void Help_Btn_Prev_LeftUp(GUIBtn*) {
    HelpPage = HelpPage == 0 ? 3 : HelpPage - 1;
    Help_PageSet();
}
void Help_Btn_Next_LeftUp(GUIBtn*) {
    HelpPage = HelpPage == 3 ? 0 : HelpPage + 1;
    Help_PageSet();
}

void Help_Check_ShowHelp_LeftUp(GUIBtn* check) {
    // Tick and stored bit flip together. With a null button only the bit changes, and
    // TutorialTick_Refresh brings the tick into line later.
    if (check) check->states ^= kBtnChecked;
    TutorialStepZero() ^= kTutorialOffBit;
    CFGBIN_WriteBlock(kBlockTutStates);
}
