// The side panel: its buttons, images, chests and the per-frame drawing.
#include "play/panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/board.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/img_load.h"
#include "core/mouse_state.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/ingame_menu.h"
#include "play/spells.h"
#include "play/time_info.h"

// The index is the button number: 0 menu, 1 hammer, 2 + s for spell s. Panel_Create fills every
// entry; Panel_Frame and Panel_DrawTooltip dereference them without a null test, so it must have
// run before either.
std::array<GUIBtnRef, kPanelButtons> PanelSpellBtns;
int PanelHoverBtn = -1;
ManaPulse PanelPulse;
ChestState PanelChest;
PanelHooks PanelLinks;

namespace {

// A file name prefix, not a folder: the rest of the name is joined straight after the last
// underscore.
const std::string kDir = ".\\Images\\GUI\\InGame\\IGI_";

// One chest: the size and number of its animation frames, the strip itself and the screen position
// of its top left corner.
struct Treasure {
    int img_dx, img_dy, img_no;
    plat::ImageRef img;
    int draw_x, draw_y;
    // 1 lets Panel_ChestFrame run the closing frames once the cap is reached; any other value
    // leaves the full chest on frame 4.
    int has_close_anim;
};
std::array<Treasure, 4> Treasures{};

struct Placed {
    plat::ImageRef img;
    float x, y;
};
plat::ImageRef ManaImg;
Placed BgLeft, BgRight;
std::array<Placed, 4> FrameImgs;

// The left background is a shade that is clear over most of the board: only
// its tiles with any visible pixel are drawn. They are found at the panel's
// first draw, so start-up does not decode the picture.
struct BgTile {
    int x, y, w, h;
};
std::vector<BgTile> BgLeftTiles;
// Kept apart from the list, since a missing or wholly clear picture also leaves the list empty and
// would otherwise be scanned again at every draw.
bool BgLeftTilesFound = false;
constexpr int kTile = 64;

struct SpellPlace {
    int x, y;
};
// Top left corners of the spell buttons, indexed by spell number; button 2 + s stands at entry s.
constexpr SpellPlace kSpellPlaces[8] = {{759, 77}, {698, 16}, {742, 33}, {700, 138},
                                        {638, 79}, {657, 121}, {742, 120}, {656, 34}};
// Collection caps for treasure levels 0 to 3, used only while the colorResCap hook is not set.
constexpr int kDefaultCaps[4] = {400, 650, 900, 1500};

// Splits the left background into 64-pixel tiles and keeps those with at least one visible pixel.
// The found flag is set before the null test, so a picture that did not load is not looked for
// again until Panel_Create clears the flag.
void FindVisibleTiles() {
    BgLeftTiles.clear();
    BgLeftTilesFound = true;
    plat::Image* img = BgLeft.img.get();
    if (img == nullptr) return;
    plat::PixelBuffer* px = img->Lock(0);
    const int w = img->Width(), h = img->Height();
    for (int ty = 0; ty < h; ty += kTile)
        for (int tx = 0; tx < w; tx += kTile) {
            // Tiles at the right and bottom edges are cut to the picture: a width of 100 gives
            // tiles 64 and 36 wide.
            const BgTile t{tx, ty, std::min(kTile, w - tx), std::min(kTile, h - ty)};
            // When the pixels cannot be read every tile counts as visible, so the whole picture is
            // drawn rather than none of it.
            bool visible = px == nullptr;
            // Both loops stop at the first pixel that shows. The top byte is the alpha, and values
            // of 0 to 2 count as clear.
            for (int y = t.y; y < t.y + t.h && !visible; ++y)
                for (int x = t.x; x < t.x + t.w && !visible; ++x) visible = (px->ReadPixel(x, y) >> 24) > 2;
            if (visible) BgLeftTiles.push_back(t);
        }
    if (px != nullptr) img->Unlock(0);
}

int ManaCap() { return ManaCap_For(ManaLevel); }

int ColorResCap() {
    if (PanelLinks.colorResCap) return PanelLinks.colorResCap();
    return kDefaultCaps[ColorResLevel < 0 ? 0 : ColorResLevel > 3 ? 3 : ColorResLevel];
}

// Gathers the facts for the rule in panel_rules and stores the resulting state bits. The test on
// data1 comes first, so the board is searched for chains only for the Chain Destroy button.
void SpellBtnUpdate(GUIBtn* btn) {
    SpellButtonFacts facts;
    facts.anyWaiting = GameSpells.SpellsSticked != 0;
    facts.mana = Mana;
    facts.anyChains = btn->data1 == kSpellChainDestroy && Panel_BoardHasChains();
    btn->states = Panel_SpellButtonStates(GameSpells, btn->data1, btn->states, facts);
}

void SpellBtnClick(GUIBtn* btn) { Spells_CastFromPanel(GameSpells, btn->data1, GameBoard.LevelCrt <= 1); }

void MenuClick(GUIBtn*) { Panel_Btn_Menu(); }

void HammerClick(GUIBtn*) { Panel_Btn_Hammer(); }

// Draws the orb at the pulse's alpha b. With a usable spell under the pointer it draws two levels
// over each other, the present mana and what would remain after the cast. With mana 100, cost 30
// and cap 330 these are frames 10 and 7.
void DrawOrb(float b) {
    const int cap = ManaCap();
    const float x = 697, y = 75;
    // Relies on PanelHoverBtn from this frame's button loop. A disabled or hidden spell shows no
    // preview, as it cannot be cast.
    const bool spellHovered = PanelHoverBtn >= 2 && PanelHoverBtn <= 9 &&
                              !(PanelSpellBtns[static_cast<std::size_t>(PanelHoverBtn)]->states & (kBtnDisabled | kBtnHidden));
    if (!spellHovered) {
        plat::SetAlpha(b);
        plat::DrawImage(ManaImg, x, y, Panel_OrbFrame(Mana, cap));
        return;
    }
    // Button numbers run two ahead of spell numbers. A negative slot means the book has no entry
    // for the spell; the cost is then 0 and both draws use the same frame.
    const int slot = Spell_GetIndex(GameSpells, PanelHoverBtn - 2);
    const int cost = slot < 0 ? 0 : GameSpells.SpellTypeTable[static_cast<std::size_t>(slot)].mana;
    // The present level goes underneath and slightly fainter, so the part the spell would use up
    // stands out from the level drawn on top.
    plat::SetAlpha(0.975f * b);
    plat::DrawImage(ManaImg, x, y, Panel_OrbFrame(Mana, cap));
    plat::SetAlpha(b);
    plat::DrawImage(ManaImg, x, y, Panel_OrbFrame(Mana - cost, cap));
}

void DrawCounters() {
    plat::SetFont(Font_Get(36));
    plat::SetColor(226, 232, 255);
    DrawTextCentered(IG_LEVEL_TITLE + " " + std::to_string(GameBoard.LevelCrt), 80, 12);
    DrawTextCentered(IG_LIVES_TITLE + " " + std::to_string(Lives), 210, 12);
    DrawTextCentered(IG_SCORE_TITLE + " " + std::to_string(Score), 354, 12);
    DrawTextCentered(std::to_string(Money), 507, 12);
    DrawTextCentered(std::to_string(ColorRes_Total()), 606, 12);
    // The draw colour stays set between calls, so it goes back to white or the next images would
    // take the text's tint.
    plat::SetColor(255, 255, 255);
}

// Also advances the chest: Panel_ChestFrame changes PanelChest and adds FrameMs to its timer. Call
// it once a frame, or the closing animation runs too fast.
void DrawChest() {
    const Treasure& t = Treasures[static_cast<std::size_t>(ColorResLevel < 0 ? 0 : ColorResLevel > 3 ? 3 : ColorResLevel)];
    const int frame = Panel_ChestFrame(PanelChest, ColorResSum, ColorResCap(), t.has_close_anim == 1, t.img_no,
                                       static_cast<int>(FrameMs));
    plat::DrawImage(t.img, static_cast<float>(t.draw_x), static_cast<float>(t.draw_y), frame);
}

}  // namespace

Point Panel_ChestPos(int level) {
    const Treasure& t = Treasures[static_cast<std::size_t>(level < 0 ? 0 : level > 3 ? 3 : level)];
    return Point{t.draw_x, t.draw_y};
}

bool Panel_BoardHasChains() {
    const Board& b = GameBoard;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            if (c.void_ == 0 && c.piece_id != nullptr && c.piece_id->shields_count > 0) return true;
        }
    return false;
}

void Panel_Create() {
    // Frame width, height, frame count and screen position for each treasure level. With 6 frames
    // the first chest ends its closing at frame 5; the others go on to frame 19.
    static const struct {
        int w, h, n, x, y;
    } kChests[4] = {{90, 86, 6, 679, 172}, {86, 84, 20, 679, 180}, {84, 80, 20, 683, 183}, {92, 99, 20, 681, 164}};
    for (int l = 0; l < 4; ++l) {
        const auto& c = kChests[l];
        Treasures[static_cast<std::size_t>(l)] = {c.w, c.h, c.n,
                                                  Img_LoadAnim(kDir + "04_Treasure" + std::to_string(l) + ".png", c.w,
                                                               c.h, c.n, 0, 0, 0),
                                                  c.x, c.y, 1};
    }
    ManaImg = Img_LoadAnim(kDir + "mana.png", 52, 52, 33, 0, 0, 0);
    BgLeft = {Img_Load(kDir + "00_bg_left.png", 0, 0, 0), 0, 0};
    BgRight = {Img_Load(kDir + "00_bg_right.png", 0, 0, 0), 653, 0};
    FrameImgs = {Placed{Img_Load(kDir + "03_bg_left.png", 0, 0, 0), 0, 46},
                 Placed{Img_Load(kDir + "03_bg_top.png", 0, 0, 0), 0, 0},
                 Placed{Img_Load(kDir + "03_bg_right.png", 0, 0, 0), 630, 0},
                 Placed{Img_Load(kDir + "03_bg_bottom.png", 0, 0, 0), 0, 561}};
    // The tile list belongs to the picture it was scanned from, so loading a new one makes the
    // next Panel_DrawBackground scan again.
    BgLeftTiles.clear();
    BgLeftTilesFound = false;

    GUIBtnRef menu = GUIBtn::Create(0, 668, 561);
    menu->SetInfo_Img(kDir + "02_Btn_Menu", kBtnHasDefault | kBtnHasHovered | kBtnHasPressed, 1, 0, 0, 0);
    // Without its image the button still gets a size, so that its hit area is not empty and the
    // caption has a centre: 120 by 36 puts it at 60, 18.
    const int mw = menu->img_default.img ? menu->img_default.img->Width() : 120;
    const int mh = menu->img_default.img ? menu->img_default.img->Height() : 36;
    menu->SetInfo_Caption(PanelCaptionTexts[0], Font_Get(23), 226, 232, 255, kBtnCaptionCentred, mw / 2, mh / 2);
    menu->SetInfo_Callback(Null, MenuClick, Null, Null);
    menu->SetInfo_Hit(0, 0, static_cast<float>(mw), static_cast<float>(mh));
    PanelSpellBtns[0] = menu;

    // No image is set here: this button only gives the hammer's place a 66 by 66 click area, and
    // Hammer_Draw does the drawing.
    GUIBtnRef hammer = GUIBtn::Create(1, 690, 298);
    hammer->flags |= kBtnSilent;
    hammer->SetInfo_Callback(Null, HammerClick, Null, Null);
    hammer->SetInfo_Hit(0, 0, 66, 66);
    PanelSpellBtns[1] = hammer;

    for (int s = 0; s < 8; ++s) {
        const SpellPlace& p = kSpellPlaces[s];
        GUIBtnRef b = GUIBtn::Create(2 + s, p.x, p.y);
        // The picture files count from 1 with two digits, so spell 0 loads from 01_spell01.
        const std::string n = (s + 1 < 10 ? "0" : "") + std::to_string(s + 1);
        b->SetInfo_Img(kDir + "01_spell" + n, kBtnHasDefault | kBtnHasHovered | kBtnHasPressed | kBtnHasDisabled, 1, 0,
                       0, 0);
        b->flags |= kBtnInputAlways;
        b->SetInfo_Callback(Null, SpellBtnClick, Null, SpellBtnUpdate);
        const int w = b->img_default.img ? b->img_default.img->Width() : 44;
        const int h = b->img_default.img ? b->img_default.img->Height() : 44;
        b->SetInfo_Hit(0, 0, static_cast<float>(w), static_cast<float>(h));
        // The link from button to spell: the click and update callbacks and the tooltip's text
        // lookup all read the spell number from here.
        b->data1 = s;
        PanelSpellBtns[static_cast<std::size_t>(2 + s)] = b;
    }
    PanelPulse = ManaPulse{};
}

// Appends borrowed pointers; the image references in this file keep the pictures alive. An entry
// may be null when its picture is not loaded. The treasure level is clamped to 0..3.
void Panel_Pictures(std::vector<plat::Image*>& out, int treasure_level) {
    for (const Placed* p : {&BgLeft, &BgRight, &FrameImgs[0], &FrameImgs[1], &FrameImgs[2], &FrameImgs[3]})
        out.push_back(p->img.get());
    out.push_back(ManaImg.get());
    out.push_back(Treasures[static_cast<std::size_t>(std::clamp(treasure_level, 0, 3))].img.get());
    if (const GUIBtnRef& menu = PanelSpellBtns[0]) out.push_back(menu->img_default.img.get());
}

void Panel_Reset() {
    DropMenu_Reset();
    PanelChest = ChestState{};
    TIParts_Init();
}

void Panel_DrawBackground() {
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    if (!BgLeftTilesFound) FindVisibleTiles();
    // The picture sits at the screen's origin, so a tile's place in the picture is also its place
    // on the screen.
    for (const BgTile& t : BgLeftTiles)
        plat::DrawImageRect(BgLeft.img.get(), static_cast<float>(t.x), static_cast<float>(t.y), t.x, t.y, t.w, t.h);
    plat::DrawImage(BgRight.img, BgRight.x, BgRight.y);
}

// All buttons are updated before anything is drawn, because the orb needs the final PanelHoverBtn.
// The later draws lie over the earlier ones, with the tooltip last.
void Panel_Frame() {
    PanelHoverBtn = -1;
    for (int i = 0; i < kPanelButtons; ++i) {
        GUIBtn& b = *PanelSpellBtns[static_cast<std::size_t>(i)];
        b.Update();
        if (b.states & kBtnHovered) PanelHoverBtn = i;
        // Called after the button has worked out its own states and before it is drawn, so a
        // change made by the hook shows in the same frame.
        if (PanelLinks.tutOnBtnUpdate) PanelLinks.tutOnBtnUpdate(i);
    }
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    const float pulse = PanelPulse.left > 0 ? Panel_UpdatePulse(PanelPulse, FrameSec) : 1.0f;
    DrawOrb(pulse);
    plat::SetAlpha(1.0f);
    for (const Placed& f : FrameImgs) plat::DrawImage(f.img, f.x, f.y);
    DrawCounters();
    TimeInfo_Draw(GameBoard.level.TimeTotal, GameBoard.TimeLeft, 677, 400, false);
    for (const GUIBtnRef& b : PanelSpellBtns) b->Draw();
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    DrawChest();
    Hammer_Draw();
    Panel_DrawTooltip();
}

void Panel_Btn_Menu() {
    // Esc with E held is the quit chord, not a call for the menu.
    if (plat::KeyDown('E')) return;
    IGMenu_Open();
}

void Panel_StartManaPulse(int count) { Panel_ManaPulse(PanelPulse, count); }

// Shows the text of the first usable spell button whose hit area holds the pointer, then returns,
// so overlapping areas give one tooltip. It tests the area itself and does not read PanelHoverBtn.
void Panel_DrawTooltip() {
    for (int i = 2; i < kPanelButtons; ++i) {
        const GUIBtn& b = *PanelSpellBtns[static_cast<std::size_t>(i)];
        if (b.states & (kBtnDisabled | kBtnHidden)) continue;
        if (!Panel_TooltipHit(b.hit_x_left, b.hit_y_top, b.hit_x_right, b.hit_y_bottom, MouseX, MouseY)) continue;
        plat::SetFont(Font_Get(25));
        const std::string& text = SpellTooltipTexts[static_cast<std::size_t>(b.data1)];
        // The text is measured in the current font, so the font must be set before this line.
        const TooltipBox box = Panel_TooltipBox(MouseX, MouseY, plat::TextWidth(text), plat::TextHeight(), ScreenW, ScreenH);
        plat::SetBlend(plat::kBlendAlpha);
        plat::SetAlpha(1.0f);
        plat::SetColor(255, 255, 0);
        plat::DrawRect(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                       static_cast<float>(box.h), false);
        plat::SetColor(37, 30, 67);
        plat::DrawRect(static_cast<float>(box.x + 1), static_cast<float>(box.y + 1), static_cast<float>(box.w - 1),
                       static_cast<float>(box.h - 1));
        plat::SetColor(255, 255, 255);
        // The offset of 8 is half of the 16 that Panel_TooltipBox adds to the text's size, which
        // leaves an equal margin on each side.
        plat::DrawText(text, static_cast<float>(box.x + 8), static_cast<float>(box.y + 8));
        return;
    }
}
