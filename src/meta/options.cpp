// The options: the current player's three volumes, full screen, and the ways
// to the high scores, the credits and the help.
#include "core/ambient.h"
#include "core/config.h"
#include "core/config_text.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "core/sound.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "meta/highscore_screen.h"
#include "meta/menu_links.h"
#include "meta/menu_screens.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/slider_value.h"

// Runs the options dialog and carries the player's clicks and drags into the settings. Opt_Init
// loads the images and fills OptCtrls, which is indexed by OptId; it has to run before the dialog
// opens, since Opt_SyncControls dereferences the controls. While the dialog is up, Opt_UI updates
// the controls: a knob move goes to memory at once and to the files through the write gate, a
// release goes to the files directly. Opt_SyncControls sets the tick and the knobs from the
// settings, on opening and after a full screen toggle.
GUIBtnRef OptCtrls[9];

namespace {

// The order matters: the ids index OptCtrls and OptCaptionTexts, and VolumeOf counts from kFx, so
// the three volumes must stay next to each other in the order of g_volumes.
enum OptId : int { kBack, kHighScores, kCredits, kHelp, kFx, kMusic, kAmbient, kFullScreen };
constexpr int kSliderTravel = 216;
constexpr int kErrorSound = 7;
constexpr int kBlockFx = 11, kBlockMusic = 12, kBlockAmbient = 13;

struct OptImages {
    plat::ImageRef frame, bar, knob_default, knob_hovered, knob_pressed, check_default, check_checked;
} g_img;

// One volume setting: where it lives, its keys and its write gate.
struct Volume {
    float* values;
    const char* key;
    int block;
    SliderWriteGate gate;
};
Volume g_volumes[3] = {{FxVolume, "FX_VOL", kBlockFx, {}},
                       {MusicVolume, "MUSIC_VOL", kBlockMusic, {}},
                       {AmbientVolume, "AMBIENT_VOL", kBlockAmbient, {}}};
// kMusic is 5 and kFx is 4, so music gives g_volumes[1]. An id outside kFx to kAmbient would index
// outside the table.
Volume& VolumeOf(int id) { return g_volumes[id - kFx]; }

// With no valid player the settings of slot 0 are used, which keeps the index inside the volume
// arrays.
int Crt() { return PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0; }

// The text key and the binary block are written together, and the gate is then told the value, so
// that ShouldWrite can compare later moves with it.
void WriteVolume(Volume& v) {
    CFG_WriteKey(v.key, std::to_string(v.values[Crt()]));
    CFGBIN_WriteBlock(v.block);
    v.gate.Written(v.values[Crt()]);
}

// A knob moved (or hovered): the volume follows; the files only when it changed.
void KnobMoved(GUIBtn* knob, int id) {
    Volume& v = VolumeOf(id);
    const float value = Slider_Value(*knob);
    v.values[Crt()] = value;
    // Ambient sound may already be playing while the knob moves, so the value is pushed to both
    // tracks and the channels as well; the other two volumes are just stored here.
    if (id == kAmbient) {
        AmbientA.volume = AmbientB.volume = value;
        for (plat::Channel ch : AmbientChannels) plat::Channel_SetVolume(ch, value);
    }
    if (v.gate.ShouldWrite(value)) WriteVolume(v);
}
// A release writes without asking the gate, so the final position reaches the files even if the
// gate held back the last move.
void KnobReleased(int id) { WriteVolume(VolumeOf(id)); }

void Opt_BtnCreate(int id, int dx, int dy, BtnFn handler) {
    OptCtrls[id] = GUIBtn::Set_Create(id, kOptX + dx, kOptY + dy, 1, handler, OptCaptionTexts[id], Font_Get(28), 231, 231,
                                      253);
}

void Opt_SliderCreate(int id, int dx, int dy, BtnFn left_up, BtnFn move) {
    GUIBtnRef b = GUIBtn::Create(id, kOptX + dx, kOptY + dy);
    b->SetInfo_Img2(g_img.knob_default, kBtnHasDefault, 1, 0);
    b->SetInfo_Img2(g_img.knob_hovered, kBtnHasHovered, 1, 0);
    b->SetInfo_Img2(g_img.knob_pressed, kBtnHasPressed, 1, 0);
    b->SetInfo_Hit(0, 0, static_cast<float>(g_img.knob_default->Width()),
                   static_cast<float>(g_img.knob_default->Height()));
    b->On_MouseLeftUp = left_up;
    b->On_MouseMove = move;
    // The knob's starting x is the left end of its travel: made at kOptX + 40, it can slide to
    // kOptX + 256.
    b->Slider_Setup(static_cast<int>(b->x), static_cast<int>(b->x) + kSliderTravel);
    OptCtrls[id] = b;
}

void Opt_CheckCreate(int id, int dx, int dy, BtnFn handler) {
    GUIBtnRef b = GUIBtn::Create(id, kOptX + dx, kOptY + dy);
    b->SetInfo_Img2(g_img.check_default, kBtnHasDefault, 1, 0);
    b->SetInfo_Img2(g_img.check_checked, kBtnHasChecked, 1, 0);
    b->SetInfo_Hit(0, 0, static_cast<float>(g_img.check_default->Width()),
                   static_cast<float>(g_img.check_default->Height()));
    // Wired to the press, not the release, so the switch happens as the button goes down.
    b->On_MouseLeftDown = handler;
    OptCtrls[id] = b;
}

}  // namespace

// The limits themselves count as too small: 800 by 900 is refused for its width, 1024 by 768
// passes.
bool Opt_DesktopTooSmall() { return DesktopW <= 800 || DesktopH <= 600; }

void Opt_Init() {
    const std::string dir = ".\\images\\gui\\dlgs\\";
    g_img.frame = Img_Load(dir + "opt_frame.png", -1, 0, 0);
    g_img.bar = Img_Load(dir + "opt_slider_bar.png", -1, 0, 0);
    g_img.knob_default = Img_Load(dir + "opt_slider_default.png", -1, 0, 0);
    g_img.knob_hovered = Img_Load(dir + "opt_slider_hovered.png", -1, 0, 0);
    g_img.knob_pressed = Img_Load(dir + "opt_slider_pressed.png", -1, 0, 0);
    g_img.check_default = Img_Load(dir + "opt_check_default.png", -1, 0, 0);
    g_img.check_checked = Img_Load(dir + "opt_check_checked.png", -1, 0, 0);
    const DlgBtnImageSet& back = DlgBtnImgs[2];
    OptCtrls[kBack] = GUIBtn::Std1_Create(kBack, kOptX + 97, kOptY + 498, Opt_Btn_Back_LeftUp, back.img_default,
                                          back.img_hovered, back.img_pressed, OptCaptionTexts[kBack], 28);
    Opt_BtnCreate(kHighScores, 81, 457, Opt_Btn_HighScores_LeftUp);
    Opt_BtnCreate(kCredits, 81, 363, Opt_Btn_Credits_LeftUp);
    Opt_BtnCreate(kHelp, 81, 410, Opt_Btn_Help_LeftUp);
    Opt_SliderCreate(kFx, 40, 230, Opt_Slider_Fx_LeftUp, Opt_Slider_Fx_Move);
    Opt_SliderCreate(kMusic, 40, 173, Opt_Slider_Music_LeftUp, Opt_Slider_Music_Move);
    Opt_SliderCreate(kAmbient, 40, 287, Opt_Slider_Ambient_LeftUp, Opt_Slider_Ambient_Move);
    Opt_CheckCreate(kFullScreen, 216, 313, Opt_Check_FullScreen_LeftUp);
}

const plat::ImageRef& Opt_FrameImage() { return g_img.frame; }

void Opt_Open() { Dlg_Open(Opt_Setup, Opt_UI, Opt_Draw, 1, 1, 1); }

void Opt_Setup() { Opt_SyncControls(); }

void Opt_SyncControls() {
    GUIBtn& check = *OptCtrls[kFullScreen];
    // The tick follows WindowedMode rather than the click, so a toggle that changed nothing leaves
    // it as it was.
    if (WindowedMode == 0 && !Opt_DesktopTooSmall()) check.states |= kBtnChecked;
    else check.states &= ~kBtnChecked;
    for (int id = kFx; id <= kAmbient; ++id) {
        Volume& v = VolumeOf(id);
        // The knob is set first and read back, because KnobMoved later offers the gate the knob's
        // own value, which may differ slightly from the stored one.
        Slider_SetValue(*OptCtrls[id], v.values[Crt()]);
        // What the settings hold counts as written: a hover that changes nothing writes nothing.
        v.gate.Written(Slider_Value(*OptCtrls[id]));
    }
}

void Opt_UI() {
    if (plat::KeyHit(plat::vk::kEscape) > 0) return Opt_Btn_Back_LeftUp(nullptr);
    for (const GUIBtnRef& c : OptCtrls) {
        if (!c) continue;
        // The copy keeps the control alive while its handler runs, even if the handler replaces
        // the slot.
        GUIBtnRef keep = c;
        keep->Update();
        // A handler may close this dialog or open another on top; the remaining controls must then
        // not see the same click.
        if (!Dlg_IsTop(Opt_UI)) return;
    }
}

void Opt_Draw() {
    plat::SetColor(255, 255, 255);
    plat::DrawImage(g_img.frame, kOptX, kOptY);
    // These offsets repeat the slider rows of Opt_Init, so moving a slider means changing both.
    for (int d : {173, 230, 287})
        plat::DrawImage(g_img.bar, kOptX + 43, static_cast<float>(kOptY + d + g_img.bar->Height() / 2));
    for (const GUIBtnRef& c : OptCtrls)
        if (c) c->Draw();
    plat::SetColor(69, 54, 39);
    plat::SetFont(Font_Get(31));
    DrawTextCentered(OPT_TITLE_NAME, kOptX + 167, kOptY + 119);
    plat::SetFont(Font_Get(27));
    DrawTextCentered(OptCaptionTexts[kMusic], kOptX + 167, kOptY + 159);
    DrawTextCentered(OptCaptionTexts[kFx], kOptX + 167, kOptY + 216);
    // Above its knob, as the other two captions are (the knob's row starts at 287).
    DrawTextCentered(OptCaptionTexts[kAmbient], kOptX + 167, kOptY + 273);
    DrawTextCentered(OptCaptionTexts[kFullScreen], kOptX + 138, kOptY + 340);
    plat::SetColor(255, 255, 255);
}

void Opt_Btn_Back_LeftUp(GUIBtn*) { Dlg_Close(nullptr); }
void Opt_Btn_HighScores_LeftUp(GUIBtn*) { HSDlg_Open(-1, kHSFromOptions); }
void Opt_Btn_Credits_LeftUp(GUIBtn*) { Credits_Open(); }
void Opt_Btn_Help_LeftUp(GUIBtn*) { Help_Open(); }

void Opt_Slider_Fx_Move(GUIBtn* b) { KnobMoved(b, kFx); }
void Opt_Slider_Fx_LeftUp(GUIBtn*) { KnobReleased(kFx); }
void Opt_Slider_Music_Move(GUIBtn* b) { KnobMoved(b, kMusic); }
void Opt_Slider_Music_LeftUp(GUIBtn*) { KnobReleased(kMusic); }
void Opt_Slider_Ambient_Move(GUIBtn* b) { KnobMoved(b, kAmbient); }
void Opt_Slider_Ambient_LeftUp(GUIBtn*) { KnobReleased(kAmbient); }

void Opt_Check_FullScreen_LeftUp(GUIBtn*) {
    if (Opt_DesktopTooSmall()) {
        SND_PlayAtX(kErrorSound, FxVolume[Crt()], 1.0f, static_cast<float>(MouseX), static_cast<float>(MouseY), 1);
        return;
    }
    MENU_HOOK(toggle_windowed);
    Opt_SyncControls();
}
