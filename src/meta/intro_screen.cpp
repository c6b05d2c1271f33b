// The intro's screen.
#include "meta/intro_screen.h"

#include "core/font_table.h"
#include "core/game_state.h"
#include "core/localization.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "core/resources_dir.h"
#include "core/screen.h"
#include "core/sound.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "fx/intro_player.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "ui/dlg_images.h"

// Runs the intro as a game state around a separate player. Intro_Start builds the skip button,
// gives the player its three callbacks, loads its files and registers the state's handlers.
// Intro_Frame then handles keys, button, pause and drawing, while a finished or skipped intro
// leaves through IntroOver to the main menu.
GUIBtnRef IntroSkipBtn;

namespace {

constexpr int kCaptionFont = 40;
constexpr int kCaptionBoxW = 540;
constexpr int kKeyEscape = 27, kKeyEnter = 13, kKeySpace = 32;

void VoiceOverStart() {
    if (VoiceOver != 1 || SoundOff) return;
    plat::Channel ch = MusicChannels[VoiceOverChannel];
    plat::Channel_Play(ch, SndVoiceOver);
    // The voice follows the current player's music volume, not a sound volume.
    plat::Channel_SetVolume(ch, VoiceOverVolume * MusicVolume[PlayerCrt]);
}

void IntroOver() {
    // The channel stops before its sound is let go, so nothing plays a freed sound.
    plat::Channel ch = MusicChannels[VoiceOverChannel];
    plat::Channel_SetVolume(ch, 0);
    plat::Channel_Stop(ch);
    SndVoiceOver.reset();
    SetGameState(kStateMainMenu);
}

void DrawCaption(const std::string& text, int x, int y) {
    Font_Select(kCaptionFont);
    DrawTextWrapped(text, x, y, kCaptionBoxW, 0, 0);
}

}  // namespace

void Intro_Start() {
    const DlgBtnImageSet& set = DlgBtnImgs[5];
    const int font = FitFont(SKIP_INTRO_BUTTON, 54, 87, 16);
    // Without an image the width counts as 0 and the button's left edge sits at the screen's
    // centre.
    const int w = set.img_default ? set.img_default->Width() : 0;
    IntroSkipBtn = GUIBtn::Std1_Create(0, ScreenCX - w / 2, ScreenH - 36, Intro_Skip, set.img_default,
                                       set.img_hovered, set.img_pressed, SKIP_INTRO_BUTTON, font);
    Intro.voice_over = VoiceOverStart;
    Intro.end = IntroOver;
    Intro.draw_caption = DrawCaption;
    Intro_Setup(".\\images\\intro\\animdatas.txt", ResourcesDir + LocalDir + "intro_strings.txt", ResourcesDir);
    GameState_Register(kStateIntro, StateHandlers{Intro_Frame, Intro_OnEnter, nullptr});
}

void Intro_OnEnter() { plat::SetClsColor(0, 0, 0); }

void Intro_Tick() { Intro_Update(); }

void Intro_Skip(GUIBtn* /*btn*/) { Intro_End(); }

void Intro_Frame() {
    if (plat::KeyHit(kKeyEscape) || plat::KeyHit(kKeyEnter) || plat::KeyHit(kKeySpace)) {
        Intro_Skip(nullptr);
        // Nothing more of the intro is updated or drawn in the frame that skipped it.
        return;
    }
    if (plat::KeyDown(kIntroDebugChordKeyA) && plat::KeyDown(kIntroDebugChordKeyB)) {
        SND_PlayObjAtX(SndShopMoney, 1.0f, 1.0f, 400, 300);
        DebugMode = 1;
        VersionText += " ci";
    }
    if (IntroSkipBtn) IntroSkipBtn->Update();
    plat::Cls();
    // While paused the screen is cleared and the button still responds, but the intro does not
    // advance.
    if (GamePaused == 1) return;
    Intro_Tick();
    // Checked after the tick, because the tick or the button may just have ended the intro.
    if (IntroSkipBtn && !IntroEnded) IntroSkipBtn->Draw();
}
