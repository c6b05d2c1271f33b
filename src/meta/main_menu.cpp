// The main menu's resources, enter handler, frame and buttons.
#include "meta/main_menu.h"

#include "board/board.h"
#include "core/config.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/mouse_state.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "fx/fx_effects.h"
#include "fx/fx_gobj.h"
#include "fx/fx_particles.h"
#include "fx/fx_pool.h"
#include "meta/menu_links.h"
#include "meta/menu_screens.h"
#include "meta/play_warm_up.h"
#include "meta/saved_game.h"
#include "meta/scenery.h"
#include "meta/wallpaper_screen.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

// Runs the main menu as one game state. MM_Init loads the images and makes the buttons, and has to
// come before MM_Enter, which reads the logo's size and clears away the effects, objects and
// castle of the screen before. MM_Frame then draws scenery, tablet, frame and logo in layers and
// lets the buttons act only while no dialog is open. On a first run it opens the name box instead,
// whose OK goes on to MM_PlayFirstLevel.
std::vector<GUIBtnRef> MmBtns;
GUIBtnRef MmUserBtn;
plat::ImageRef MmPanelImg, MmFrameImg, MmLogoImg, MmPubLogo1, MmPubLogo2;

namespace {

constexpr int kCaptionPlay = 0, kCaptionUser = 2;

// The diagnostic chord acts once per press, not every frame it is held.
bool g_chord_was_held = false;

GUIBtnRef MenuButton(int id, double x, double y, int set, int font, const std::string& caption, int caption_dy,
                     BtnFn handler) {
    return GUIBtn::Set_Create(id, x, y, set, handler, caption, Font_Get(font), 255, 255, 255, caption_dy);
}

// The id is also the index of the caption in MmCaptionTexts, so changing one changes the text. The
// button with id 2 is kept in MmUserBtn as well, for MM_SetUserCaption.
void MM_BtnCreate(int id, double x, double y, BtnFn handler) {
    GUIBtnRef b = MenuButton(id, x, y, 8, 25, MmCaptionTexts[id], 0, handler);
    MmBtns.push_back(b);
    if (id == kCaptionUser) MmUserBtn = b;
}

void DrawDiagnostics() {
    const bool held = plat::KeyDown(plat::vk::kF1) && plat::KeyDown('1');
    if (DebugMode != 1 || !held) {
        // The key state is stored here too, so turning DebugMode on with the keys already down
        // does not count as a new press.
        g_chord_was_held = held;
        return;
    }
    if (!g_chord_was_held) MENU_HOOK(reopen_display);
    g_chord_was_held = true;
    plat::SetBlend(plat::kBlendSolid);
    plat::SetColor(255, 255, 255);
    plat::SetScale(1, 1);
    plat::DrawText("  Dialog:  " + std::to_string(Dlg_AnyOpen()), 2, 20);
    plat::DrawText("inst FPS=" + std::to_string(FpsInst), 2, 50);
    plat::DrawText("Avg FPS=" + std::to_string(FpsWindow), 2, 68);
}

}  // namespace

void MM_BtnsCreate() {
    // A second call would double the buttons, so nothing happens once the list is filled.
    if (!MmBtns.empty()) return;
    MmBtns.push_back(MenuButton(0, 306, 261, 7, 29, MmCaptionTexts[kCaptionPlay], -4, MM_Btn_Play_LeftUp));
    MM_BtnCreate(2, 294, 326, MM_Btn_User_LeftUp);
    // The list order is not the order on screen: this button stands at y 422, below Options at
    // 374.
    MM_BtnCreate(3, 294, 422, MM_Btn_Wallpaper_LeftUp);
    MM_BtnCreate(4, 294, 374, MM_Btn_Options_LeftUp);
    MM_BtnCreate(5, 294, 470, MM_Btn_Exit_LeftUp);
}

void MM_Init() {
    const std::string dir = ".\\Images\\MainMenu\\";
    MmPanelImg = Img_Load(dir + "mm_interf_bg.png", -1, 0, 0);
    MmFrameImg = Img_Load(dir + "mm_frame.png", -1, 0, 0);
    MmLogoImg = Img_Load(dir + "mm_logo.png", -1, 0, 0);
    // The two publisher logos may be absent; MM_Frame draws each only if it loaded.
    MmPubLogo1 = plat::Image_Load(Img_Path("logo_pub_mm.png", 1), -1);
    MmPubLogo2 = plat::Image_Load(Img_Path("logo_pub_mm2.png", 1), -1);
    MM_BtnsCreate();
    Scenery_CreateMenu();
}

void MM_SetUserCaption() {
    if (!MmUserBtn) return;
    // A current player out of range shows the first slot's name.
    const int p = PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0;
    MmUserBtn->caption = MmCaptionTexts[kCaptionUser] + " " + PlayerNames[p];
}

void MM_Enter() {
    // Clearing comes first, or the rays started next would be lost. They are centred on the logo,
    // which is drawn at (250, 0): an image of 300 by 200 puts them at (400, 100).
    Gfx_ClearAll();
    Gfx_ShineRays(static_cast<int>(250 + MmLogoImg->Width() * 0.5), static_cast<int>(MmLogoImg->Height() * 0.5));
    MM_SetUserCaption();
    Particles_Clear();
    GObj_RemoveAll();
    CastleCrt = -1;
    Scenery_ShowCastle(-1, 1);
    // The menu's frames have time to spare; the click into a new game has none.
    PlayWarmUp_Start();
}

// Ends the warm-up that MM_Enter began.
void MM_Leave() { PlayWarmUp_Stop(); }

void MM_Frame() {
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    plat::SetAlpha(1.0f);
    // The scenery's sky covers the whole screen; without it the last frame must not show through.
    Scenery::UpdateAll();
    GObj_DrawAll();
    // A black sheet at 0.3 dims the scenery and objects drawn so far; the tablet, frame and logo
    // come later and stay bright.
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(0.3f);
    plat::DrawRect(0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH));
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    // On a first run the tablet stays hidden, as the name box opens later in this same frame.
    if (Dlg_AnyOpen() == 0 && FirstRun != 1) {
        plat::DrawImage(MmPanelImg, 247, 154);
        for (std::size_t i = 0; i < MmBtns.size(); ++i) {
            GUIBtnRef b = MmBtns[i];
            b->Update();
            b->Draw();
        }
    }
    DrawBackground(MmFrameImg);
    Gfx_DrawLayerBack();
    plat::DrawImage(MmLogoImg, 250, 0);
    Particles_UpdateDraw();
    plat::SetScale(1, 1);
    if (!MusicTracks[0]) Music_LoadTrack(0, 0);
    if (FirstRun == 1) {
        // Cleared before the box opens, so later frames do not open it again.
        FirstRun = 0;
        NameBoxMode = kNameBoxWelcome;
        MsgBox_Username_Open();
    }
    plat::SetFont(plat::Font_Default());
    DrawDiagnostics();
    // The diagnostics can leave solid blending behind, so the drawing state is set again before
    // the publisher logos.
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetScale(1, 1);
    plat::SetAlpha(1.0f);
    plat::SetRotation(0);
    plat::SetColor(255, 255, 255);
    if (MmPubLogo1) plat::DrawImage(MmPubLogo1, 10, static_cast<float>(ScreenH - MmPubLogo1->Height()));
    if (MmPubLogo2)
        plat::DrawImage(MmPubLogo2, static_cast<float>(ScreenW - MmPubLogo2->Width() - 10),
                        static_cast<float>(ScreenH - MmPubLogo2->Height()));
}

void MM_Btn_Play_LeftUp(GUIBtn*) {
    if (Match_Exists()) MsgBox_ResumeMatch_Open();
    else MsgBox_GameType_Open();
}
void MM_Btn_User_LeftUp(GUIBtn*) { MM_Players_Open(); }
void MM_Btn_Wallpaper_LeftUp(GUIBtn*) { Wall_Open(0, WallCrt); }
void MM_Btn_Options_LeftUp(GUIBtn*) { Opt_Open(); }
void MM_Btn_Exit_LeftUp(GUIBtn*) { MsgBox_Exit_Open(); }

void MainMenu_Register() {
    GameState_Register(kStateMainMenu, StateHandlers{MM_Frame, MM_Enter, MM_Leave});
}

void MM_PlayFirstLevel() {
    // The new match is made before its first level is set and started, and the switch to play
    // comes last, with the level in place.
    Match_NewGame();
    GameBoard.LevelCrt = 1;
    GObj_RemoveAll();
    Level_StartAt(1);
    if (GameState != kStatePlay) SetGameState(kStatePlay);
}
