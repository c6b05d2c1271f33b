// The play screen's tutorial steps: the first match, tiles, coins, bottom-line
// pieces, mana, hammers, overlays and chains, special pieces, the Fireball,
// the treasure chest, tar and the end of a won level.
#include <string>

#include "board/board.h"
#include "board/hints.h"
#include "board/specials.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/screen.h"
#include "meta/color_res.h"
#include "meta/tutorial_steps.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/panel.h"
#include "play/spell_cells.h"
#include "play/spells.h"

using namespace tut;

namespace {

constexpr int kFireball = 5;
constexpr int kFireballButton = 2 + kFireball;

Board& B() { return GameBoard; }

// --- Coins, mana bottles, water and pesticide: point, pin, take ------------

// A collectible the step points at stays on the board until it is taken; one
// that went another way (a match, a spell) lets the step go, untaken, so the
// board is never held for a piece that is no longer there.
int PinPointed(Tutorial& t, int, int) {
    if (!IsCurrent(t)) return 0;
    if (Piece* p = Tut_ArrowTarget()) p->coin_timer = 10000;
    else Tut_Forget();
    return 0;
}

int PointAtCollectible(Tutorial& t, int x, int y) {
    if (!NoneCurrent()) return 0;
    Piece* p = PieceAt(x, y);
    if (!p) return 0;
    Become(t);
    ShowAt(TutBox::C, PieceCentre(*p), p);
    return 0;
}

template <bool (*Takes)(const Piece*)>
int TakeOnly(Tutorial& t, int x, int y) {
    if (!IsCurrent(t)) return 0;
    const Piece* p = PieceAt(x, y);
    if (p && Takes(p)) Tut_Close(1);
    else TutClickAllowed = 0;
    return 0;
}

// Only a coin: the box says so and only a coin's press lets it go, so water
// or pesticide pointed at here would hold the board until it vanished (they
// have steps 57 and 58 of their own).
int Tut05_OnCoinAppear(Tutorial& t, int x, int y) {
    const Piece* p = PieceAt(x, y);
    if (!p || (p->color != kKindCoin1 && p->color != kKindCoin2)) return 0;
    return PointAtCollectible(t, x, y);
}
int Tut07_OnManaAppear(Tutorial& t, int x, int y) { return PointAtCollectible(t, x, y); }

template <int Kind>
int PointAtCharge(Tutorial& t, int x, int y) {
    const Piece* p = PieceAt(x, y);
    if (!p || p->color != Kind) return 0;
    return PointAtCollectible(t, x, y);
}

// --- Level 1 ---------------------------------------------------------------

// The way a swap from the first cell to the second goes, in the order of
// the first move's texts: left, right, up, down.
int FirstMoveWay(const int (&move)[4]) {
    const int dx = move[2] - move[0], dy = move[3] - move[1];
    if (dx < 0) return 0;
    if (dx > 0) return 1;
    return dy < 0 ? 2 : 3;
}

int Tut01_OnLevelEntry(Tutorial& t, int, int) {
    if (!NoneCurrent()) return 0;
    Board& b = B();
    b.HintTimer = 0;
    const int px = b.TableX0 - b.TableScrollX + b.TableDX * b.CellDX / 2;
    const int py = b.TableY0 - b.TableScrollY + b.TableDY * b.CellDY / 2;
    Hint_Update(b, px, py, b.MatchMinLen, 0);
    Become(t);
    const Pt at = b.hint.HintBestDist == -1 ? Pt{ScreenCX, ScreenCY} : CellCentre(b.hint.HintBest[0], b.hint.HintBest[1]);
    t.data1 = b.hint.HintBestDist == -1 ? 0 : 1 + FirstMoveWay(b.hint.HintBest);
    ShowAt(TutBox::C, at);
    return 0;
}

int Tut01_OnTableClick(Tutorial& t, int x, int y) {
    if (!IsCurrent(t)) return 0;
    Board& b = B();
    bool makes_match = false;
    if (Board_IsInside(b, x, y))
        for (const auto& n : kHintNeighbours) {
            const int nx = x + n[0], ny = y + n[1];
            if (Board_IsInside(b, nx, ny) && Hint_TrySwap(b, x, y, nx, ny) == 1) makes_match = true;
        }
    if (!makes_match) TutClickAllowed = 0;
    return 0;
}

int Tut01_OnChainRemoved(Tutorial& t, int, int) {
    if (IsCurrent(t)) Tut_Close(1);
    return 0;
}

// Current from the first match without a box, so nothing else teaches until
// the player has made five.
int Tut02_OnChainRemoved(Tutorial& t, int, int) {
    if (NoneCurrent()) {
        Become(t);
        TutChainCountdown = 5;
    }
    if (!IsCurrent(t) || TutChainCountdown <= 0) return 0;
    if (--TutChainCountdown == 0) {
        ShowCentred(TutBox::A);
        Pause();
    }
    return 0;
}

int CentredPausing(Tutorial& t, int, int) {
    if (!NoneCurrent()) return 0;
    Become(t);
    ShowCentred(TutBox::A);
    Pause();
    return 0;
}

int Tut03_OnTileRemoved(Tutorial& t, int a, int b) { return CentredPausing(t, a, b); }

int Tut04_OnLevelEntry(Tutorial& t, int, int) {
    if (!NoneCurrent() || RelaxedMode != 0) return 0;
    Become(t);
    Tut_BoxCentred();
    Tut_OpenBox(TutBox::A);
    Tut_ArrowShow(627, 470, 0);
    Pause();
    return 0;
}

// --- Bottom line -----------------------------------------------------------

int Tut06_OnBottomLineAppear(Tutorial& t, int x, int y) {
    if (!NoneCurrent()) return 0;
    Piece* p = PieceAt(x, y);
    if (!p) return 0;
    Become(t);
    ShowAt(TutBox::A, PieceCentre(*p), p);
    Pause();
    return 0;
}

int Tut06_OnTableDraw(Tutorial& t, int column, int row) {
    if (!IsCurrent(t)) return 0;
    const Board& b = B();
    if (!Board_IsInside(b, column, row)) return 0;
    for (int y = row; y >= 0; --y) {
        const Table_cell& c = b.Cell(column, y);
        if (c.void_) break;
        if (c.piece_id && c.piece_id->color == kKindBottomLine) {
            Tut_DrawCellVeil(b.TableX0 - b.TableScrollX + column * b.CellDX, b.TableY0 - b.TableScrollY + row * b.CellDY,
                             b.CellDX, b.CellDY);
            break;
        }
    }
    return 0;
}

// --- Hammers ---------------------------------------------------------------

int Tut09_OnHammerAvailable(Tutorial& t, int, int) {
    if (!NoneCurrent()) return 0;
    Become(t);
    ShowAt(TutBox::C, Pt{Hammers[0].x, Hammers[0].y + 30});
    Pause();
    return 0;
}

int Tut09_OnHammerPressed(Tutorial& t, int, int) {
    if (IsCurrent(t)) Tut_Close(1);
    return 0;
}

int SwallowWhileShown(Tutorial& t, int, int) {
    if (IsCurrent(t)) TutClickAllowed = 0;
    return 0;
}

int Tut10_OnHammerPressed(Tutorial& t, int, int) {
    if (!NoneCurrent()) return 0;
    int x = 0, y = 0;
    if (!Tut_FindPieceNearCentre(B(), x, y)) {
        Log("Tut10_OnHammerPressed: failed to find a piece");
        return 0;
    }
    t.data1 = x;
    t.data2 = y;
    Become(t);
    ShowAt(TutBox::C, CellCentre(x, y));
    return 0;
}

int Tut10_OnHammerTable(Tutorial& t, int x, int y) {
    if (!IsCurrent(t)) return 0;
    if (x == t.data1 && y == t.data2 && Board_IsInside(B(), x, y)) Tut_Close(1);
    else TutHammerAllowed = 0;
    return 0;
}

template <int Hammer>
int HammerReady(Tutorial& t, int hammer, int b) {
    if (hammer != Hammer) return 0;
    return CentredPausing(t, hammer, b);
}

// --- Cells at level entry --------------------------------------------------

// The first cell, column by column from the left and each from the top, that `want` accepts.
template <typename Want>
bool FirstCellByColumn(Want want, int& fx, int& fy) {
    const Board& b = B();
    for (int x = 0; x < b.TableDX; ++x)
        for (int y = 0; y < b.TableDY; ++y) {
            const Table_cell& c = b.Cell(x, y);
            if (c.void_ == 0 && want(c)) {
                fx = x;
                fy = y;
                return true;
            }
        }
    return false;
}

// Pointed at by its centre, as every marked piece is: the arrow's tip then
// stops at the cell's edge instead of half a cell short of it.
void ShowForCell(Tutorial& t, int x, int y) {
    Become(t);
    ShowAt(TutBox::A, CellCentre(x, y));
}

int Tut11_OnLevelEntry(Tutorial& t, int, int) {
    int x = 0, y = 0;
    if (NoneCurrent() && FirstCellByColumn([](const Table_cell& c) { return c.proxy > 0; }, x, y))
        ShowForCell(t, x, y);
    return 0;
}

template <int MinChains>
int ChainedPiece(Tutorial& t, int, int) {
    int x = 0, y = 0;
    auto chained = [](const Table_cell& c) { return c.piece_id && c.piece_id->shields_count >= MinChains; };
    if (!NoneCurrent() || !FirstCellByColumn(chained, x, y)) return 0;
    Piece* p = B().Cell(x, y).piece_id;
    Become(t);
    ShowAt(TutBox::A, PieceCentre(*p));
    return 0;
}

int Tut14_OnLevelEntry(Tutorial& t, int, int) {
    int x = 0, y = 0;
    auto layered = [](const Table_cell& c) {
        const Piece* p = c.piece_id;
        return c.proxy == 0 && (!p || (p->shields_count == 0 && p->frozen == 0)) && c.background >= 2;
    };
    if (NoneCurrent() && FirstCellByColumn(layered, x, y)) ShowForCell(t, x, y);
    return 0;
}

// --- Special pieces from big matches ---------------------------------------

Piece* MatchPieceOfKind(int kind) {
    Board& b = B();
    for (int i = 0; i < b.MatchCount && i < static_cast<int>(b.MatchList.size()); ++i) {
        const Point m = b.MatchList[static_cast<std::size_t>(i)];
        Piece* p = PieceAt(m.x, m.y);
        if (p && p->color == kind) return p;
    }
    return nullptr;
}

void ShowSpecial(Tutorial& t, Piece* p) {
    Become(t);
    ShowAt(TutBox::A, PieceCentre(*p), p);
    Pause();
}

int Tut16_OnChainRemoved(Tutorial& t, int, int) {
    if (!NoneCurrent() || B().MatchCount < 4) return 0;
    if (Piece* p = MatchPieceOfKind(kKindMulticolor)) ShowSpecial(t, p);
    return 0;
}

int Tut17_OnChainRemoved(Tutorial& t, int, int) {
    if (!NoneCurrent() || B().MatchCount < 5 || !Tut_IsDone(16)) return 0;
    if (Piece* p = MatchPieceOfKind(kKindLauncher)) ShowSpecial(t, p);
    return 0;
}

// --- Tiles after the first coin ------------------------------------------------

int Tut22_OnTileRemoved(Tutorial& t, int x, int y) {
    if (!NoneCurrent() || !Tut_IsDone(5)) return 0;
    if (++t.data1 < 6) return 0;
    Become(t);
    ShowPlacedNoArrow(TutBox::A, CellCorner(x, y));
    Pause();
    return 0;
}

// --- Mana and the Fireball -------------------------------------------------

int Tut26_OnManaAdd(Tutorial& t, int, int) {
    if (!NoneCurrent() || !OwnsFireball()) return 0;
    // Current before the gift: the mana event it raises reaches only this step.
    Become(t);
    Mana_Add(ManaCap_For(ManaLevel) - 1);
    ShowAt(TutBox::A, Pt{697, 85});
    return 0;
}

int FireballCost() {
    const int slot = Spell_GetIndex(GameSpells, kFireball);
    return slot < 0 ? 0 : GameSpells.SpellTypeTable[static_cast<std::size_t>(slot)].mana;
}

bool FireballClicked(int button) {
    if (button != kFireballButton) return false;
    const GUIBtnRef& btn = PanelSpellBtns[kFireballButton];
    return btn && (btn->states & kBtnClicked) != 0;
}

int Tut27_OnFrame(Tutorial& t, int, int) {
    if (!NoneCurrent() || !Tut_IsDone(26) || !OwnsFireball() || Mana < FireballCost()) return 0;
    const GUIBtnRef& btn = PanelSpellBtns[kFireballButton];
    if (!btn) return 0;
    Become(t);
    ShowAt(TutBox::C, ButtonPoint(*btn, 0.25f, 0.5f));
    return 0;
}

int Tut27_OnBtnUpdate(Tutorial& t, int button, int) {
    if (IsCurrent(t) && FireballClicked(button)) Tut_Close(1);
    return 0;
}

int Tut28_OnBtnUpdate(Tutorial& t, int button, int) {
    if (!NoneCurrent() || !Tut_IsDone(27) || !FireballClicked(button)) return 0;
    int x = 0, y = 0;
    if (!Tut_FindPieceNearCentre(B(), x, y)) return 0;
    t.data1 = x;
    t.data2 = y;
    Become(t);
    ShowAt(TutBox::C, CellCentre(x, y));
    return 0;
}

int Tut28_OnTableClick(Tutorial& t, int x, int y) {
    if (!IsCurrent(t)) return 0;
    if (Board_IsInside(B(), x, y) && Fireball_ValidateCell(B(), x, y)) Tut_Close(1);
    else TutClickAllowed = 0;
    return 0;
}

int Tut35_OnManaAdd(Tutorial& t, int, int full) {
    if (!NoneCurrent() || full == 0 || !OwnsFireball()) return 0;
    Become(t);
    ShowAt(TutBox::A, Pt{697, 85});
    return 0;
}

// --- The treasure chest ----------------------------------------------------

template <bool (*LevelFits)(int)>
int ChestFull(Tutorial& t, int, int amount) {
    if (!NoneCurrent() || amount < 0 || ColorResSum < ColorRes_Cap() || !LevelFits(ColorResLevel)) return 0;
    const Point chest = Panel_ChestPos(ColorResLevel);
    Become(t);
    ShowAt(TutBox::A, Pt{chest.x, chest.y + 30});
    return 0;
}
bool FirstChest(int level) { return level == 0; }
bool LaterChest(int level) { return level == 1 || level == 2; }

// --- Matches away from the tiles -------------------------------------------

int Tut31_OnChainRemoved(Tutorial& t, int, int) {
    const Board& b = B();
    if (!NoneCurrent() || b.MatchFromSwap != 1 || b.LevelWinPhase != 0) return 0;
    bool on_tile = false;
    for (int i = 0; i < b.MatchCount && i < static_cast<int>(b.MatchList.size()); ++i) {
        const Point m = b.MatchList[static_cast<std::size_t>(i)];
        if (Board_IsInside(b, m.x, m.y) && b.Cell(m.x, m.y).background > 0) on_tile = true;
    }
    t.data1 = on_tile ? 0 : t.data1 + 1;
    if (t.data1 >= 10) CentredPausing(t, 0, 0);
    return 0;
}

// --- Tar -------------------------------------------------------------------

Piece* FirstRestingTar(int& fx, int& fy) {
    const Board& b = B();
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            Piece* p = b.Cell(x, y).piece_id;
            if (p && p->color == kKindTar && p->falling == 0 && p->swap_state == 0) {
                fx = x;
                fy = y;
                return p;
            }
        }
    return nullptr;
}

// Shown again each frame: the box stays one box, the arrow is set anew on the
// tar so it stands still.
// It first waits for the board to have risen with nothing else on show: tar
// lies there from the start, and a box in the reveal would stop the board
// half-risen under it, the arrow on a piece not yet to be seen.
int Tut32_OnFrame(Tutorial& t, int, int) {
    if (!NoneCurrent() && !IsCurrent(t)) return 0;
    if (!IsCurrent(t) && (B().RevealActive || GamePaused)) return 0;
    int x = 0, y = 0;
    Piece* p = FirstRestingTar(x, y);
    if (!p) return 0;
    Become(t);
    ShowAt(TutBox::A, CellCentre(x, y), p);
    Pause();
    return 0;
}

// --- The end of a won level ------------------------------------------------

int Tut33_OnFrame(Tutorial& t, int, int) {
    const Board& b = B();
    if (b.LevelWinPhase != 1 || !NoneCurrent()) return 0;
    bool falling = false;
    b.Pieces.ForEachLive([&falling](const Piece* p) { falling = falling || (p->color == kKindBottomLine && p->falling != 0); });
    if (falling) t.data1 = 0;
    return 0;
}

int Tut33_OnChainRemoved(Tutorial& t, int, int) {
    const Board& b = B();
    if (b.LevelWinPhase != 1 || !NoneCurrent() || b.MatchFromSwap != 1) return 0;
    if (++t.data1 >= 10) CentredPausing(t, 0, 0);
    return 0;
}

}  // namespace

void Tut_RegisterPlaySteps() {
    constexpr int kPlay = kStatePlay;
    Tut_Add(0, 1, 1, kPlay, kTutOnLevelIntro, Tut00_OnLevelIntro);
    Tut_Add(1, 1, 1, kPlay, kTutOnLevelEntry, Tut01_OnLevelEntry, kTutOnTableClick, Tut01_OnTableClick,
            kTutOnChainRemoved, Tut01_OnChainRemoved);
    Tut_Add(2, 1, 1, kPlay, kTutOnChainRemoved, Tut02_OnChainRemoved);
    Tut_Add(3, 1, 1, kPlay, kTutOnTileRemoved, Tut03_OnTileRemoved);
    Tut_Add(4, 2, -1, kPlay, kTutOnLevelEntry, Tut04_OnLevelEntry);
    Tut_Add(5, 2, 3, kPlay, kTutOnCoinAppear, Tut05_OnCoinAppear, kTutOnTableClick, TakeOnly<Piece_IsIdleCoin>,
            kTutOnFrame, PinPointed);
    Tut_Add(6, 3, 3, kPlay, kTutOnBottomLineAppear, Tut06_OnBottomLineAppear, kTutOnTableDraw, Tut06_OnTableDraw);
    Tut_Add(7, 6, 8, kPlay, kTutOnManaAppear, Tut07_OnManaAppear, kTutOnTableClick,
            TakeOnly<Piece_IsIdleManaBottle>, kTutOnFrame, PinPointed);
    Tut_Add(8, 3, 3, kPlay, -1, nullptr);
    Tut_Add(9, 2, 3, kPlay, kTutOnHammerAvailable, Tut09_OnHammerAvailable, kTutOnHammerPressed,
            Tut09_OnHammerPressed, kTutOnTableClick, SwallowWhileShown);
    Tut_Add(10, 2, 3, kPlay, kTutOnHammerPressed, Tut10_OnHammerPressed, kTutOnHammerTable, Tut10_OnHammerTable,
            kTutOnTableClick, SwallowWhileShown);
    Tut_Add(11, 4, 4, kPlay, kTutOnLevelEntry, Tut11_OnLevelEntry);
    Tut_Add(12, 5, 5, kPlay, kTutOnLevelEntry, ChainedPiece<1>);
    Tut_Add(13, 6, 6, kPlay, kTutOnLevelEntry, ChainedPiece<2>);
    Tut_Add(14, 7, 7, kPlay, kTutOnLevelEntry, Tut14_OnLevelEntry);
    Tut_Add(15, 1, 1, kPlay, -1, nullptr);
    Tut_Add(16, 3, -1, kPlay, kTutOnChainRemoved, Tut16_OnChainRemoved);
    Tut_Add(17, 3, -1, kPlay, kTutOnChainRemoved, Tut17_OnChainRemoved);
    Tut_Add(18, 3, -1, kPlay, kTutOnHammerAvailable, HammerReady<1>);
    Tut_Add(19, 3, -1, kPlay, kTutOnHammerAvailable, HammerReady<2>);
    Tut_Add(20, 3, -1, kPlay, kTutOnHammerAvailable, HammerReady<3>);
    Tut_Add(22, 2, -1, kPlay, kTutOnTileRemoved, Tut22_OnTileRemoved);
    Tut_Add(26, 6, -1, kPlay, kTutOnManaAdd, Tut26_OnManaAdd);
    Tut_Add(27, 6, -1, kPlay, kTutOnFrame, Tut27_OnFrame, kTutOnBtnUpdate, Tut27_OnBtnUpdate);
    Tut_Add(28, 6, -1, kPlay, kTutOnBtnUpdate, Tut28_OnBtnUpdate, kTutOnTableClick, Tut28_OnTableClick);
    Tut_Add(29, -1, -1, kPlay, kTutOnColorResAdd, ChestFull<FirstChest>);
    Tut_Add(30, -1, -1, kPlay, kTutOnColorResAdd, ChestFull<LaterChest>);
    Tut_Add(31, 1, 3, kPlay, kTutOnChainRemoved, Tut31_OnChainRemoved);
    Tut_Add(32, -1, -1, kPlay, kTutOnFrame, Tut32_OnFrame);
    Tut_Add(33, 3, 3, kPlay, kTutOnFrame, Tut33_OnFrame, kTutOnChainRemoved, Tut33_OnChainRemoved);
    Tut_Add(35, 6, 6, kPlay, kTutOnManaAdd, Tut35_OnManaAdd);
    Tut_Add(36, 7, 7, kPlay, kTutOnManaAdd, Tut35_OnManaAdd);
    Tut_Add(37, 8, 8, kPlay, kTutOnManaAdd, Tut35_OnManaAdd);
    Tut_Add(43, 4, 4, kPlay, kTutOnFrame, Tut33_OnFrame, kTutOnChainRemoved, Tut33_OnChainRemoved);
    Tut_Add(44, 5, 5, kPlay, kTutOnFrame, Tut33_OnFrame, kTutOnChainRemoved, Tut33_OnChainRemoved);
    Tut_Add(57, -1, -1, kPlay, kTutOnCoinAppear, PointAtCharge<kKindWater>, kTutOnTableClick,
            TakeOnly<Piece_IsIdleWaterOrPesticide>, kTutOnFrame, PinPointed);
    Tut_Add(58, -1, -1, kPlay, kTutOnCoinAppear, PointAtCharge<kKindPesticide>, kTutOnTableClick,
            TakeOnly<Piece_IsIdleWaterOrPesticide>, kTutOnFrame, PinPointed);
}
