// The wallpaper screen's chain walk, controls, drawing and export.
#include "meta/wallpaper_screen.h"

#include <algorithm>
#include <string>

#include "core/config.h"
#include "core/font_table.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/log.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "core/wallpaper.h"
#include "meta/castle.h"
#include "meta/main_menu.h"
#include "meta/menu_screens.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/level_outcome.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/ui_text.h"

// Runs a dialog that pages through castle paintings, steered by three shared globals: the castle
// on show, whether a game opened it, and whether help is up. Wall_Init must have built the six
// buttons before the dialog opens, since setup, input and drawing all dereference them. Opening
// stores the castle and setup settles on one to show. The button handlers then change the globals
// and call Wall_Select, which works out the buttons' states from them. Drawing reads the same
// globals and loads or scales pictures when they are first needed.
int WallCrt = 0;
int WallFromGame = 0;
int WallHelpMode = 0;
GUIBtnRef WallCtrls[6];

namespace {

constexpr int kGardenAfterCastle = 3;  // GardenEntryMode: take up the next castle

struct WallImages {
    plat::ImageRef frame, bg, help;
    // Pictures are loaded when first shown.
    plat::ImageRef preview[kCastleCount];
} g_img;

// The painting on show, scaled once to its letterbox and once to the
// screen (behind the confirmation), so no frame scales 1920 x 1080 pixels.
// Only the castle on show has them, and the painting itself lets go of its
// pixels once they are made: a painting is four times the screen.
struct ShownPainting {
    // -1 matches no castle, so the first ShowPainting call does its work instead of returning
    // early.
    int castle = -1;
    WallRect at{};
    plat::ImageRef fitted, backdrop;
} g_shown;

bool ValidCastle(int c) { return c >= 0 && c < kCastleCount; }

std::string WallDir() { return ".\\Images\\Wallpapers\\"; }

plat::Image* Preview(int c) {
    if (!ValidCastle(c)) return nullptr;
    // While the slot is empty, each call tries the load again.
    if (!g_img.preview[c]) g_img.preview[c] = Img_Load(WallDir() + "wall_preview" + std::to_string(c) + ".jpg", -1, 0, 0);
    return g_img.preview[c].get();
}

plat::Image* Painting(int c) {
    if (!ValidCastle(c)) return nullptr;
    if (!WallpaperImages[c])
        WallpaperImages[c] = Img_Load(WallDir() + "wallpaper_" + std::to_string(c) + ".jpg", -1, 0, 0);
    return WallpaperImages[c].get();
}

// The painting on show scaled, made when castle `c` is first shown; false
// when it cannot be read.
bool ShowPainting(int c) {
    if (g_shown.castle == c) return g_shown.fitted && g_shown.backdrop;
    g_shown = ShownPainting{};
    // Set before the load, so a painting that cannot be read is remembered as failed: later calls
    // for the same castle return false at once instead of trying the file every frame.
    g_shown.castle = c;
    plat::Image* full = Painting(c);
    if (!full) return false;
    g_shown.at = Wall_Letterbox(full->Width(), full->Height(), ScreenW, ScreenH);
    g_shown.fitted = plat::Image_FromPixels(full->ScaledCopy(g_shown.at.w, g_shown.at.h), plat::kImgFiltered);
    g_shown.backdrop = plat::Image_FromPixels(full->ScaledCopy(ScreenW, ScreenH), plat::kImgFiltered);
    // Both scaled copies are made from the full pixels, so this has to stay after them.
    full->LetGoOfPixels();
    return g_shown.fitted && g_shown.backdrop;
}

void Enable(int id, bool on) {
    GUIBtn& b = *WallCtrls[id];
    // Both flags are cleared first, so this also brings back a button that HideAndDisable took
    // away. With on false the button is disabled but not hidden.
    b.states &= ~(kBtnDisabled | kBtnHidden);
    if (!on) b.states |= kBtnDisabled;
}
void HideAndDisable(int id) { WallCtrls[id]->states |= kBtnDisabled | kBtnHidden; }

void WallBtnCreate(int id, int x, int y, int set, BtnFn handler, int font) {
    const DlgBtnImageSet& s = DlgBtnImgs[set];
    // Indexed by control id, so the order must follow WallCtrlId. Both back buttons share one
    // text.
    static const std::string* const kCaptions[6] = {&MbBtnTexts[11], &HelpCaptionTexts[1], &HelpCaptionTexts[2],
                                                    &OptCaptionTexts[3], &WALLPAPER_CAPTION_BTN_SET, &MbBtnTexts[11]};
    WallCtrls[id] = GUIBtn::Std1_Create(id, x, y, handler, s.img_default, s.img_hovered, s.img_pressed, *kCaptions[id], font);
}

}  // namespace

WallChain Wall_ChainNow() {
    WallChain chain;
    chain.first = CastleFirst;
    chain.next.fill(-1);
    // Links are stored under the castle's id, not its place in Castles. An id without an entry
    // keeps -1 and so ends the chain.
    for (const auto& c : Castles)
        if (c && ValidCastle(c->id)) chain.next[static_cast<std::size_t>(c->id)] = c->next_castle;
    return chain;
}

namespace {
// The chain in order, at most seven castles however the links run.
std::vector<int> ChainOrder(const WallChain& chain) {
    std::vector<int> order;
    for (int c = chain.first; ValidCastle(c) && static_cast<int>(order.size()) < kCastleCount;
         c = chain.next[static_cast<std::size_t>(c)]) {
        // Stops a chain that runs back into itself: 0 to 1 to 0 gives the order 0, 1.
        bool seen = false;
        for (int o : order) seen |= o == c;
        if (seen) break;
        order.push_back(c);
    }
    return order;
}
}  // namespace

int Wall_ChainNext(const WallChain& chain, int castle) {
    const std::vector<int> order = ChainOrder(chain);
    // Stops one short of the end, so the last castle finds no match and wraps to the first. In the
    // order 2, 0, 4, castle 0 gives 4 and castle 4 gives 2.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        if (order[i] == castle) return order[i + 1];
    return chain.first;
}

int Wall_ChainPrev(const WallChain& chain, int castle) {
    const std::vector<int> order = ChainOrder(chain);
    // back() below needs at least one castle; with an empty chain the caller's castle stays on
    // show.
    if (order.empty()) return castle;
    for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i] == castle) return order[i - 1];
    return order.back();  // from the first, and from a castle off the chain
}

int Wall_FirstUnlocked(const WallChain& chain, const std::array<bool, kCastleCount>& unlocked) {
    // Chain order decides, not the id: in the order 2, 5, 0 with 0 and 5 unlocked, the answer is
    // 5.
    for (int c : ChainOrder(chain))
        if (unlocked[static_cast<std::size_t>(c)]) return c;
    return -1;
}

bool Wall_IsUnlocked(int castle) {
    // CastleCompleted is one flat array with kCastleCount entries per player, so a player number
    // out of range falls back to slot 0. With seven castles, player 2 and castle 3 read entry 17.
    const int player = PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0;
    return ValidCastle(castle) && CastleCompleted[player * kCastleCount + castle] != 0;
}

// A picture relatively wider than the screen keeps the full width and gives up height; otherwise
// it keeps the full height. On 800 x 600, a 1600 x 800 picture has ratio 2, becomes 800 x 400 and
// sits at y 100, while a 300 x 600 one stays 300 wide at x 250. An empty picture gets the whole
// screen.
WallRect Wall_Letterbox(int w, int h, int sw, int sh) {
    if (w <= 0 || h <= 0) return {0, 0, sw, sh};
    const double r = static_cast<double>(w) / h, s = static_cast<double>(sw) / sh;
    WallRect out{0, 0, sw, sh};
    if (r > s) out.h = static_cast<int>(sw / r);
    else out.w = static_cast<int>(r * sh);
    out.x = (sw - out.w) / 2;
    out.y = (sh - out.h) / 2;
    return out;
}

void Wall_Init() {
    const std::string dir = ".\\images\\gui\\dlgs\\";
    g_img.frame = Img_Load(dir + "wall_frame.png", -1, 0, 0);
    g_img.bg = Img_Load(dir + "wall_bg.jpg", -1, 0, 0);
    g_img.help = Img_Load(LocalDir + "wall_help.png", -1, 1, 0);
    // One font, fitted to the set button's caption, serves all six buttons.
    const int font = FitFont(WALLPAPER_CAPTION_BTN_SET, 53, 70, 30);
    WallBtnCreate(kWallBack, 27, 560, 6, Wall_Btn_Back_LeftUp, font);
    WallBtnCreate(kWallNext, 473, 547, 6, Wall_Btn_Next_LeftUp, font);
    WallBtnCreate(kWallPrev, 208, 547, 6, Wall_Btn_Prev_LeftUp, font);
    WallBtnCreate(kWallHelp, 654, 560, 6, Wall_Btn_Help_LeftUp, font);
    WallBtnCreate(kWallSet, 328, 556, 5, Wall_Btn_Set_LeftUp, font);
    WallBtnCreate(kWallHelpBack, 69, 552, 6, Wall_Btn_Back_LeftUp, font);
}

// The globals are set before Dlg_Open because Wall_Setup takes the castle from WallCrt, not from
// an argument.
void Wall_Open(int from_game, int castle) {
    WallFromGame = from_game;
    WallCrt = castle;
    Dlg_Open(Wall_Setup, Wall_UI, Wall_Draw, 1, 1, 1);
}

void Wall_Setup() {
    if (!ValidCastle(WallCrt)) {
        Log("Wall_Setup: no castle " + std::to_string(WallCrt));
        WallCrt = CastleFirst;
    }
    for (int id : {kWallSet, kWallPrev, kWallNext}) Enable(id, true);
    // A locked castle is swapped for the first unlocked one in the chain. With none unlocked it
    // stays, and its locked preview is shown. Next and Prev do not skip locked castles.
    if (!Wall_IsUnlocked(WallCrt)) {
        std::array<bool, kCastleCount> unlocked{};
        for (int c = 0; c < kCastleCount; ++c) unlocked[static_cast<std::size_t>(c)] = Wall_IsUnlocked(c);
        const int first = Wall_FirstUnlocked(Wall_ChainNow(), unlocked);
        if (first >= 0) WallCrt = first;
    }
    Wall_Select();
    WallHelpMode = 0;
}

// Call this after changing WallCrt or WallHelpMode, since drawing does not work out the button
// states. The two back buttons take turns: one is hidden while the other is enabled.
void Wall_Select() {
    if (WallHelpMode == 0) {
        Enable(kWallSet, Wall_IsUnlocked(WallCrt));
        for (int id : {kWallPrev, kWallNext, kWallHelp, kWallBack}) Enable(id, true);
        HideAndDisable(kWallHelpBack);
    } else {
        for (int id : {kWallSet, kWallPrev, kWallNext, kWallHelp}) Enable(id, false);
        HideAndDisable(kWallBack);
        Enable(kWallHelpBack, true);
    }
}

void Wall_UI() {
    for (const GUIBtnRef& c : WallCtrls) {
        GUIBtnRef keep = c;
        keep->Update();
        // A handler may close this dialog or open another over it; the remaining buttons and the
        // keys must then not act in the same frame.
        if (!Dlg_IsTop(Wall_UI)) return;
    }
    // Escape wins when both keys are hit in one frame.
    if (plat::KeyHit(plat::vk::kEscape) > 0) Wall_Btn_Back_LeftUp(nullptr);
    else if (plat::KeyHit(plat::vk::kReturn) > 0) Wall_Btn_Set_LeftUp(nullptr);
}

void Wall_Draw() {
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    const bool unlocked = Wall_IsUnlocked(WallCrt);
    if (!unlocked) {
        plat::DrawImage(Preview(WallCrt), 0, 0);
        if (WallHelpMode == 0) {
            // Under the logo, which stands over the top of every screen here.
            plat::SetFont(Font_Get(32));
            const int logo_h = MmLogoImg ? MmLogoImg->Height() : 0;
            // The line stands 26 below the logo but not above 120: a logo 110 high puts it at 136,
            // one 80 high at 120.
            DrawTextCentered(WALLPAPER_TXT, ScreenCX, std::max(120, logo_h + 26));
        }
    } else {
        plat::DrawImage(g_img.bg, 0, 0);
        // If the painting cannot be read, the background and frame are still drawn without it.
        if (ValidCastle(WallCrt) && ShowPainting(WallCrt)) {
            const WallRect& at = g_shown.at;
            plat::DrawImageStretched(g_shown.fitted.get(), static_cast<float>(at.x), static_cast<float>(at.y),
                                     static_cast<float>(at.w), static_cast<float>(at.h));
        }
    }
    plat::DrawImage(g_img.frame, 0, 0);
    // Leaves out the help screen's back button, which is drawn after the help pictures so that
    // they do not cover it.
    for (int id = kWallBack; id <= kWallSet; ++id) WallCtrls[id]->Draw();
    if (WallHelpMode == 1) {
        plat::DrawImage(HelpFrameImg, 0, 0);
        plat::DrawImage(g_img.help, 0, 0);
        WallCtrls[kWallHelpBack]->Draw();
    }
    plat::DrawImage(MmLogoImg, 250, 0);
}

void Wall_DrawConfirmBackdrop() {
    plat::SetBlend(plat::kBlendSolid);
    plat::SetColor(255, 255, 255);
    if (ValidCastle(WallCrt) && ShowPainting(WallCrt))
        plat::DrawImageStretched(g_shown.backdrop.get(), 0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH));
    plat::SetBlend(plat::kBlendAlpha);
}

void Wall_Btn_Back_LeftUp(GUIBtn*) {
    // In help mode Back leaves the help and keeps the dialog open. Escape comes here too, so it
    // does the same.
    if (WallHelpMode == 1) {
        WallHelpMode = 0;
        Wall_Select();
        return;
    }
    Dlg_Close(nullptr);
    g_shown = ShownPainting{};  // made again when next shown
    if (WallFromGame == 1) {
        // The entry mode is handed over before the state changes to the garden; an unset callback
        // is skipped.
        if (LevelReport.Garden_SetEntryMode) LevelReport.Garden_SetEntryMode(kGardenAfterCastle);
        SetGameState(kStateGarden);
    }
}

void Wall_Btn_Next_LeftUp(GUIBtn*) {
    WallCrt = Wall_ChainNext(Wall_ChainNow(), WallCrt);
    Wall_Select();
}

void Wall_Btn_Prev_LeftUp(GUIBtn*) {
    WallCrt = Wall_ChainPrev(Wall_ChainNow(), WallCrt);
    Wall_Select();
}

void Wall_Btn_Help_LeftUp(GUIBtn*) {
    WallHelpMode = 1;
    Wall_Select();
}

// Enter comes here too, also in help mode: only the lock decides.
void Wall_Btn_Set_LeftUp(GUIBtn*) {
    if (!Wall_IsUnlocked(WallCrt)) return;
    MsgBox_WallConfirm_Open();
}

void Wall_Export() {
    if (!ValidCastle(WallCrt)) return;
    // Exported first, because Wallpaper_Set is given just the path of this castle's picture.
    Wallpaper_Export(WallCrt);
    Wallpaper_Set(Wallpaper_Path(WallCrt));
}
