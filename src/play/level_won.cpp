// The level-won dialog's screen: set-up from the counters, the count-up's
// cues turned into effects and sounds, the stele and its lines.
#include "play/level_won.h"

#include <algorithm>
#include <string>

#include "board/board.h"
#include "board/tileset.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_pool.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "play/level_flow_links.h"
#include "play/time_info.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"

// Runs the level-won dialog around one shared count-up state, WinLevelState. WinLevel_Init has to
// come first, because it loads the images and creates the button that the other functions use
// without a check. WinLevel_Open hands set-up, update and drawing to the dialog system: set-up
// takes a snapshot of the gains, each update advances the count and turns the returned cues into
// sparks and sounds, and drawing only reads the state. Continue, by button or key, closes the
// dialog and leads to the garden or to the final box.
WinLevelCount WinLevelState;
GUIBtnRef WinLevelContinueBtn;

namespace {

constexpr int kWX = kWinLevelX, kWY = kWinLevelY;
constexpr int kAllDone = 3;  // WinStates: every level played and every castle built
constexpr int kInk[3] = {69, 54, 39};

struct WinLevelImages {
    plat::ImageRef frame, coin, brc, pest, water;
} g_img;

void Ink() { plat::SetColor(kInk[0], kInk[1], kInk[2]); }

void PlayCountSound() { SND_PlayObjAtX(SndCountCollected, FxVolume[PlayerCrt], 1.0f, static_cast<float>(MouseX), 0); }

// Steps of 8 degrees from 0 to 352 give 45 sparks; 360 would repeat the first direction. The
// random deceleration per spark makes the ring's edge uneven.
void ColourRing(int x, int tint) {
    for (int a = 0; a <= 352; a += 8) {
        const float accel = -static_cast<float>(plat::GameRandom().Int(70, 100));
        Gfx_CreateDirSpark(x, kWY + 214, static_cast<float>(a), 110, accel, tint, 1.0f, 0.0004f, 1.5f, -1, 1);
    }
}

// The effect positions repeat the places where WinLevel_Draw puts the matching numbers, for
// example kWX + 141, kWY + 307 for money, so moving a number means moving its effect here as well.
void Show(const WinLevelCue& cue) {
    switch (cue.kind) {
        case WinLevelCue::ColourRing: ColourRing(cue.icon_x, cue.tint); break;
        case WinLevelCue::MoneyRing: Gfx_NourishSparkRing(kWX + 141, kWY + 307, -1); break;
        case WinLevelCue::WaterSpray:
            Gfx_NourishSparkRing(kWX + 131, kWY + 461, -1);
            Gfx_WaterSpray(kWX + 131, kWY + 461, 0, 0);
            break;
        case WinLevelCue::PesticideSpray:
            Gfx_NourishSparkRing(kWX + 235, kWY + 461, -1);
            Gfx_PesticideSpray(kWX + 235, kWY + 461, 0);
            break;
        case WinLevelCue::TimeTick: PlayCountSound(); return;
        // Returns without a sound because the count sends TimeDone right after a TimeTick in the
        // same frame, and that tick has already sounded.
        case WinLevelCue::TimeDone: Gfx_NourishSparkRing(kWX + 121, kWY + 382, -1); return;
    }
    PlayCountSound();  // the goods phases sound once, with their effect
}

void DrawCentred(const std::string& text, int font, int x, int y) {
    plat::SetFont(Font_Get(font));
    DrawTextCentered(text, x, y);
}

// colour counts from 0 while the gem tiles are asked for from 1. The icon is drawn at 0.7 of its
// size around x, y: a tile 40 wide becomes 28 wide and starts 14 left of x. A tile without an
// image is skipped.
void DrawGemIcon(int colour, int x, int y) {
    const Tile& t = Tileset_GetTile(GemTilesets, colour + 1);
    if (!t.image) return;
    const float w = static_cast<float>(t.img_dx) * 0.7f, h = static_cast<float>(t.img_dy) * 0.7f;
    plat::DrawImageStretched(t.image, static_cast<float>(x) - w / 2, static_cast<float>(y) - h / 2, w, h);
}

}  // namespace

void WinLevel_Init() {
    const std::string dir = ".\\Images\\GUI\\Dlgs\\";
    g_img.frame = Img_Load(dir + "wl_frame.png", -1, 0, 0);
    g_img.coin = Img_Load(dir + "wl_coin.png", -1, 0, 0);
    g_img.brc = Img_Load(dir + "wl_brc.png", -1, 0, 0);
    g_img.pest = Img_Load(dir + "wl_pest.png", -1, 0, 0);
    g_img.water = Img_Load(dir + "wl_water.png", -1, 0, 0);
    const DlgBtnImageSet& set = DlgBtnImgs[4];
    WinLevelContinueBtn = GUIBtn::Std1_Create(0, kWX + 94, kWY + 495, WinLevel_Btn_Continue_LeftUp, set.img_default,
                                              set.img_hovered, set.img_pressed, MbBtnTexts[4], 55);
}

void WinLevel_Open() { Dlg_Open(WinLevel_Setup, WinLevel_UI, WinLevel_Draw, 1, 1, 1); }

// Money, water and pesticide are differences from the level's start, so spending more than was
// earned gives a negative value: 120 now against 150 at the start is -30. WinLevel_Draw shows
// these three only when they are above zero.
WinLevelGains WinLevel_GainsNow() {
    WinLevelGains g;
    for (int k = 0; k < kWinColours; ++k) g.colours[static_cast<std::size_t>(k)] = ColorResGained[k];
    g.money = Money - MoneyStartOfLevel;
    g.water = WaterCharges - WaterStartOfLevel;
    g.pesticide = PesticideCharges - PesticideStartOfLevel;
    // The same condition under which Level_OnWin adds the time bonus to the score, so the dialog
    // counts up a bonus only where one could be awarded.
    g.time_bonus = RelaxedMode == 0 && TimeBought == 0;
    g.earned_us = TimeLeft - static_cast<std::int64_t>(TimeBought);
    return g;
}

void WinLevel_Setup() {
    // While this is 1, Level_CheckEnd returns at once, so the level clock and the win phases stand
    // still behind the dialog.
    GamePaused = 1;
    // Without the frame image a width of 336 keeps the layout: 232 + 168 + 16 puts the icon row's
    // centre at 416.
    const int frame_w = g_img.frame ? g_img.frame->Width() : 336;
    WinLevelState = WinLevel_CountStart(WinLevel_GainsNow(), kWX + frame_w / 2 + 16);
}

void WinLevel_UI() {
    GUIBtnRef keep = WinLevelContinueBtn;
    keep->Update();
    // Update can run the Continue handler, which closes the dialog. The test then stops a key
    // press in the same frame from continuing a second time, and the count from going on.
    if (!Dlg_IsTop(WinLevel_UI)) return;
    // The keys work during the count too. Skipping it costs the player nothing, since Level_OnWin
    // has already added the bonus to the score and the count is display only.
    for (int key : {plat::vk::kEscape, plat::vk::kReturn, plat::vk::kSpace})
        if (plat::KeyHit(key) > 0) return WinLevel_Btn_Continue_LeftUp(nullptr);
    for (const WinLevelCue& cue : WinLevel_CountFrame(WinLevelState, static_cast<int>(FrameMs))) Show(cue);
}

void WinLevel_Draw() {
    const WinLevelCount& c = WinLevelState;
    const WinLevelGains& g = c.gains;
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    WinLevelContinueBtn->Draw();
    plat::DrawImage(g_img.frame, kWX, kWY);
    Ink();
    FitFont(MB_WINLEVEL_TITLE, 50, 230, 26);
    DrawTextCentered(MB_WINLEVEL_TITLE, kWX + 168, kWY + 121);
    DrawCentred(MB_WINLEVEL_TXT, 53, kWX + 168, kWY + 143);
    DrawCentred(MB_WINLEVEL_RES, 54, kWX + 168, kWY + 185);

    // The number grows while time_count_us falls, as WinLevel_BonusShown values the part of the
    // time already counted off.
    if (g.time_bonus) {
        DrawCentred(MB_WINLEVEL_BONUS, 54, kWX + 121, kWY + 358);
        plat::SetColor(255, 255, 255);
        DrawCentred(std::to_string(WinLevel_BonusShown(c)), 37, kWX + 121, kWY + 382);
        TimeInfo_Draw(g.earned_us, c.time_count_us, kWX + 178, kWY + 260, true);
    }

    plat::SetFont(Font_Get(38));
    // Starts from first_icon_x because icon_x moves along with the count. Skipping zero gains and
    // advancing by kWinIconStep must match the count's own walk, or the spark rings would miss
    // their icons.
    int x = c.first_icon_x;
    for (int k = 0; k < kWinColours; ++k) {
        const int gain = g.colours[static_cast<std::size_t>(k)];
        if (gain == 0) continue;
        plat::SetColor(255, 255, 255);
        DrawGemIcon(k, x, kWY + 214);
        Ink();
        DrawTextCentered(std::to_string(gain), x, kWY + 242);
        x += kWinIconStep;
    }
    if (g.money > 0) {
        // Ink leaves the text colour set, so white is restored before each image that follows
        // text.
        plat::SetColor(255, 255, 255);
        plat::DrawImage(g_img.coin, kWX + 81, kWY + 283);
        Ink();
        DrawTextCentered(std::to_string(g.money), kWX + 141, kWY + 307);
    }
    if (g.pesticide > 0) {
        plat::SetColor(255, 255, 255);
        plat::DrawImage(g_img.pest, kWX + 173, kWY + 440);
        Ink();
        DrawTextCentered("x " + std::to_string(g.pesticide), kWX + 235, kWY + 461);
    }
    if (g.water > 0) {
        plat::SetColor(255, 255, 255);
        plat::DrawImage(g_img.water, kWX + 74, kWY + 426);
        Ink();
        DrawTextCentered("x " + std::to_string(g.water), kWX + 131, kWY + 461);
    }
    plat::SetColor(255, 255, 255);
    WinLevelContinueBtn->Draw();
    Gfx_DrawLayerFront();
}

// The argument is not used, which lets the key handling pass nullptr. The dialog is closed first,
// so the final box or the garden does not open beneath it.
void WinLevel_Btn_Continue_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    if (WinStates == kAllDone) {
        Log("levels ended after castles ended");
        Flow_Call(LevelReport.MsgBox_AllCompleted);
        return;
    }
    Flow_Call(LevelReport.Garden_SetEntryMode, 0);
    SetGameState(kStateGarden);
}
