// What each spell does to the board, as before and after pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/board_ops.h"
#include "board/specials.h"
#include "spell_fixture.h"

namespace {

using spelltest::Table;
using Pic = std::vector<std::string>;

constexpr int kBoltSegment = 42;  // the effect type of a lightning bolt's flashes

// Presses the spell's button and, for a spell that waits, clicks the cell.
void Cast(Table& t, int spell, int level, Point at = {0, 0}) {
    // Own comes first because it sets the level and enables the slot from the current mana. The
    // pointer is placed before the press, so the click that follows lands on the wanted cell.
    t.Own(spell, level);
    t.Point(at.x, at.y);
    Spells_CastFromPanel(t.book, spell, false);
    if (t.book.SpellsSticked > 0) Spells_OnTableClick(t.book);
}

// Pieces are counted by colour wherever they lie, and cells without one are skipped, so two equal
// maps mean that no kind was lost or gained.
std::map<int, int> KindCounts(const Board& b) {
    std::map<int, int> n;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            if (const Piece* p = b.Cell(x, y).piece_id) n[p->color] += 1;
    return n;
}

// --- Shuffle ---------------------------------------------------------------------

TEST(Shuffle, DealsTheSamePiecesEachIntoOneCell) {
    Table t({"1234", "5612", "3456", "1234"}, {"c   ", " f  ", "    ", "    "});
    const auto before = KindCounts(t.b());
    const Piece* chained = t.b().Cell(0, 0).piece_id;
    const Piece* frozen = t.b().Cell(1, 1).piece_id;
    Cast(t, kSpellShuffle, 2);
    EXPECT_EQ(t.mana, 150) << "the whole-board shuffle pays at send-off";
    for (int i = 0; i < 5; ++i) t.Frame(100);  // the 500 ms delay, board running
    // Five frames of 100 ms use up the 500 ms delay exactly, and only then do the 30 mana go.
    EXPECT_EQ(t.book.ShuffleDelay, -1000);
    EXPECT_EQ(t.mana, 120);
    // Mid-glide every piece lies in exactly one cell, the one it glides to.
    t.Frame(100);
    std::map<const Piece*, int> seen;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Piece* p = t.b().Cell(x, y).piece_id;
            ASSERT_NE(p, nullptr);
            // Counting by pointer and not by colour shows a piece held by two cells. With all 16
            // cells filled and each pointer seen once, there are 16 different pieces.
            seen[p] += 1;
            // Chained and frozen pieces take no part in the deal, so their glide target is not
            // checked.
            if (p != chained && p != frozen) {
                EXPECT_EQ(p->shuffle_x_cell, x);
                EXPECT_EQ(p->shuffle_y_cell, y);
            }
        }
    for (const auto& [p, n] : seen) EXPECT_EQ(n, 1);
    EXPECT_TRUE(t.Frame(16)) << "the board waits while pieces glide";
    t.RunOut();
    EXPECT_EQ(KindCounts(t.b()), before);
    EXPECT_EQ(t.b().Cell(0, 0).piece_id, chained) << "chained pieces stay";
    EXPECT_EQ(t.b().Cell(1, 1).piece_id, frozen) << "frozen pieces stay";
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Piece* p = t.b().Cell(x, y).piece_id;
            // After the glide the pixel position must match the 48-pixel grid exactly, with no
            // distance left over.
            EXPECT_EQ(p->x, x * 48);
            EXPECT_EQ(p->y, y * 48);
            EXPECT_EQ(p->shuffle_dist_to_move, 0);
        }
}

TEST(Shuffle, AnAreaIsPaidTwiceAndStaysInside) {
    Table t({"12345", "23456", "34561", "45612", "56123"});
    const Pic before = t.Picture();
    Cast(t, kSpellShuffle, 0, {0, 0});  // 5 x 5 cut to the 3 x 3 corner
    // The cast takes 10 of the 150 mana, and another 10 go while the spell runs.
    EXPECT_EQ(t.mana, 140);
    t.RunOut();
    EXPECT_EQ(t.mana, 130);
    const Pic after = t.Picture();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // Only cells outside the corner are compared, since the deal may leave any order
            // inside it.
            if (x <= 2 && y <= 2) continue;
            EXPECT_EQ(after[y][x], before[y][x]) << x << "," << y;
        }
}

TEST(Shuffle, AnAreaOfChainedFrozenOrMovingPiecesIsRefused) {
    Table t({"123", "456", "123"}, {"cfd", "ccc", "ddd"});
    t.b().Cell(1, 0).piece_id->frozen = 1;
    t.Own(kSpellShuffle, 0);
    t.Point(1, 1);
    Spells_CastFromPanel(t.book, kSpellShuffle, false);
    Spells_OnTableClick(t.book);
    // A refused click leaves the spell waiting for another cell: it is still counted as sticked,
    // nothing runs and no mana is spent.
    EXPECT_EQ(t.book.SpellsSticked, 1);
    EXPECT_EQ(t.book.SpellsRuning, 0);
    EXPECT_EQ(t.mana, 150);
}

TEST(Shuffle, OnePieceSendsNothingAndEnds) {
    Table t({"1"});
    Cast(t, kSpellShuffle, 2);
    // The 500 ms delay alone takes five of these frames, so the limit leaves two for the spell to
    // find nothing to move and end.
    EXPECT_LE(t.RunOut(100), 7);
    EXPECT_EQ(t.Picture(), Pic{"1"});
}

// --- Chain Lightning ----------------------------------------------------------------

TEST(ChainLightning, MoreTileLayersWinOverDistanceThenTheNearest) {
    // The 1 at (3, 3) has two tile layers and is struck right after the start, although it is the
    // farthest. From there (3, 0) is 3 cells away and (2, 0) a little more, so (2, 0) comes last.
    Table t({"1211", "2322", "3433", "4541"}, {"    ", "    ", "    ", "   2"});
    Cast(t, kSpellChainLightning, 0, {0, 0});
    t.RunOut();
    // A bolt is a run of flash segments; its first one grows from the start.
    std::vector<Point> starts;
    for (const Gfx_Obj* o : t.Effects(kBoltSegment))
        if (o->move_speed == 0.01f) starts.push_back({o->x / 48, o->y / 48});
    // Effects returns objects in the order they were made, so this is the order of the bolts. Four
    // strikes need three bolts, and the last target starts none.
    EXPECT_EQ(starts, (std::vector<Point>{{0, 0}, {3, 3}, {3, 0}}));
    EXPECT_EQ(t.Picture(), (Pic{".2..", "2322", "3433", "454."}));
    EXPECT_EQ(t.b().Cell(3, 3).background, 0) << "a strike takes every tile layer";
}

TEST(ChainLightning, OneChainAStrikeAndTheSamePieceAgain) {
    // The d mark gives the piece two chains. There is no other 1 on the board, so the strikes
    // return to it: two take the chains and the third destroys it.
    Table t({"123", "456"}, {"d  ", "   "});
    const int slot = t.Own(kSpellChainLightning, 0);
    Cast(t, kSpellChainLightning, 0, {0, 0});
    t.RunOut();
    EXPECT_EQ(t.Picture(), (Pic{".23", "456"}));
    EXPECT_EQ(t.Data(slot).data4, 3) << "three of six strikes used";
}

TEST(ChainLightning, StopsWhenTheStrikesAreUsed) {
    Table t({"1111111111"});
    Cast(t, kSpellChainLightning, 0, {0, 0});
    EXPECT_EQ(t.mana, 135);
    t.RunOut();
    // Six strikes at this level clear six pieces in a row from the start, and the other four stay
    // although they match.
    EXPECT_EQ(t.Picture(), Pic{"......1111"});
}

TEST(ChainLightning, HoldsTheBoardEveryFrameItRuns) {
    Table t({"1", "2", "1"});
    Cast(t, kSpellChainLightning, 0, {0, 0});
    int frames = 0;
    while (t.book.SpellsRuning > 0) {
        // The loop looks at the running count before each frame, so the frame in which the spell
        // ends must also report that it holds the board.
        EXPECT_TRUE(t.Frame(16)) << "frame " << frames;
        ++frames;
    }
    EXPECT_GT(frames, 2);
}

// --- Chroma Frenzy --------------------------------------------------------------------

int CountKind(const Board& b, int kind) {
    const auto n = KindCounts(b);
    const auto it = n.find(kind);
    // A kind that is not on the board has no entry in the map and counts as 0.
    return it == n.end() ? 0 : it->second;
}

TEST(ChromaFrenzy, WithoutTileLayersOnlyTheSecondListConverts) {
    Table t({"123456", "234561", "345612"}, {"000000", "000000", "000000"});
    Cast(t, kSpellChromaFrenzy, 0);
    EXPECT_EQ(t.mana, 135);
    const int w = CountKind(t.b(), kKindMulticolor);
    EXPECT_GT(w, 0);
    // How many pieces turn is not fixed here, so the test only bounds it: at least one and at most
    // 11 of the 18.
    EXPECT_LE(w, 11) << "the draw meant for a tile was spent on none";
}

TEST(ChromaFrenzy, OnlyTheFirstListsCellLeavesTheRestUndrawn) {
    // One convertible cell, on a tile: it turns, and the other draws are dropped.
    Table t({"123", "777"}, {" cd", "   "});
    t.b().Cell(1, 0).piece_id->shields_count = 1;
    Cast(t, kSpellChromaFrenzy, 0);
    // Only (0, 0) can turn, as its two neighbours are chained and the 7s are not converted. The
    // draws left over must not fall on any of them.
    EXPECT_EQ(t.Picture(), (Pic{"W23", "777"}));
}

TEST(ChromaFrenzy, NeverChainedFrozenOrUnderAnOverlay) {
    Table t({"1234", "1234"}, {"cfP ", "    "});
    Cast(t, kSpellChromaFrenzy, 2);
    const Pic p = t.Picture();
    EXPECT_EQ(p[0].substr(0, 3), "123");
    // The free cell in the same row has to turn, which shows that the spell did act and that it
    // passed over the three beside it.
    EXPECT_EQ(p[0][3], 'W');
}

// --- Bomb -----------------------------------------------------------------------------

TEST(Bomb, TheSpellLeavesTileLayersTheBlastStripsThem) {
    // Both tables start alike, with two tile layers under each piece. The pieces go in both, so
    // the layers left behind are what sets the spell apart from the blast.
    Table spell({"123", "456", "712"}, {"222", "222", "222"});
    Cast(spell, kSpellBomb, 0, {1, 1});
    EXPECT_EQ(spell.Picture(), (Pic{"...", "...", "..."}));
    EXPECT_EQ(spell.b().Cell(1, 1).background, 2);
    EXPECT_EQ(spell.mana, 120);

    Table blast({"123", "456", "712"}, {"222", "222", "222"});
    Board_BlastAround(blast.b(), 1, 1);
    EXPECT_EQ(blast.Picture(), (Pic{"...", "...", "..."}));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(blast.b().Cell(x, y).background, 0);
}

TEST(Bomb, BottomLinePiecesStayAndOverlaysLoseALayer) {
    Table t({"1U3", "456", "7.2"}, {"   ", " P ", "cP "});
    // The cell in the middle gets two overlay layers and the one below it keeps a single layer.
    // One bomb takes one layer from each, yet the piece under the thicker overlay is destroyed as
    // well.
    t.b().Cell(1, 1).proxy = 2;
    Cast(t, kSpellBomb, 0, {1, 1});
    EXPECT_EQ(t.Picture(), (Pic{".U.", "...", "..."}));
    EXPECT_EQ(t.b().Cell(1, 1).proxy, 1);
    EXPECT_EQ(t.b().Cell(1, 2).proxy, 0);
}

TEST(Bomb, ExplodeKeepsToTheBoard) {
    Table t({"1", "2", "3"});
    // The blast area starts one column left of the board and in row 1, so it overlaps column 0 in
    // rows 1 and 2 only, and the piece in row 0 stays.
    Bomb_Explode(t.b(), -1, 1, 3, 7, 1);  // a one-cell-wide board under a 3 x 3 blast
    EXPECT_EQ(t.Picture(), (Pic{"1", ".", "."}));
    // This area begins past both edges, so nothing overlaps and the picture must not change.
    Bomb_Explode(t.b(), 5, 5, 3, 3, 1);
    EXPECT_EQ(t.Picture(), (Pic{"1", ".", "."}));
}

// --- Fireball -------------------------------------------------------------------------

struct FireCase {
    const char* name;
    Pic rows, marks;
    int level;
    Point centre;
    // The length of every frame in the run. Long frames let the fire cross several cells in one
    // step, which must neither skip a cell nor jump a stop.
    float frameMs;
    Pic after;
};
void PrintTo(const FireCase& c, std::ostream* os) { *os << c.name; }

// The reach includes the centre: six both ways from column 7 clears columns 2 to 12, five on each
// side and the centre. In the last case the piece with two chains is destroyed outright, while the
// one under an overlay stays and the fire goes on past it.
const FireCase kFireCases[] = {
    {"arms of four counted with the centre", {"1234567123"}, {}, 0, {0, 0}, 16, {"....567123"}},
    {"arms of six both ways", {"123456712345671"}, {}, 1, {7, 0}, 16, {"12...........71"}},
    {"unlimited arms to the edges", {"1234", "2345", "3456"}, {}, 2, {1, 1}, 16, {"1.34", "....", "3.56"}},
    {"a void cell stops the arm", {"1234#567"}, {}, 2, {0, 0}, 16, {"....#567"}},
    {"a bottom-line piece stops it and stays", {"12U45"}, {}, 2, {0, 0}, 16, {"..U45"}},
    {"long frames visit every cell outward", {"123456712345"}, {}, 2, {0, 0}, 500, {"............"}},
    {"long frames still stop at a void", {"123456#12345"}, {}, 2, {0, 0}, 500, {"......#12345"}},
    {"chains and overlays do not stop it", {"12345"}, {" dP  "}, 2, {0, 0}, 16, {"..3.."}},
};

class Fireball : public ::testing::TestWithParam<FireCase> {};

TEST_P(Fireball, Arms) {
    const FireCase& c = GetParam();
    Table t(c.rows, c.marks);
    Cast(t, kSpellFireball, c.level, c.centre);
    // Without a running spell RunOut would return at once and the picture would fail for a
    // misleading reason, so the test stops here.
    ASSERT_EQ(t.book.SpellsRuning, 1);
    t.RunOut(c.frameMs);
    EXPECT_EQ(t.Picture(), c.after);
    // RunOut also returns at its frame limit, so this tells a spell that ended from one that was
    // cut off.
    EXPECT_EQ(t.book.SpellsRuning, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fireball, ::testing::ValuesIn(kFireCases),
                         [](const auto& info) { return spelltest::CaseName(info.param.name); });

TEST(FireballCell, AFallingPieceIsPassedOverAndAnOverlayOpened) {
    Table t({"12345"}, {"  P  "});
    t.b().Cell(1, 0).piece_id->falling = 1;
    Cast(t, kSpellFireball, 2, {0, 0});
    t.RunOut();
    // The falling 2 is left alone, the hit on column 2 spends itself on the overlay and leaves the
    // 3, and the arm still reaches the 4 and the 5.
    EXPECT_EQ(t.Picture(), (Pic{".23.."}));
    EXPECT_EQ(t.b().Cell(2, 0).proxy, 0);
    EXPECT_EQ(Spell_DestroyCell(t.book, 9, 9), -1);
}

TEST(FireballPreview, ArmsAndTheirBorders) {
    Table t({"1#345", "12345", "12U45"});
    const int slot = t.Own(kSpellFireball, 0);
    // The press is not followed by a click, so the spell keeps waiting, and the next frame draws
    // its preview at the pointer.
    Spells_CastFromPanel(t.book, kSpellFireball, false);
    t.Point(2, 1);
    t.Frame();
    // From (2, 1) the arms may reach 4, but the board edges stop left and right at 2 and up at 1,
    // and the bottom-line piece just below stops down at 0. With the centre that makes the 6 fills
    // counted further on.
    const FireballArms a = Fireball_Arms(t.b(), 2, 1, 4);
    EXPECT_EQ(a.left, 2);
    EXPECT_EQ(a.right, 2);
    EXPECT_EQ(a.up, 1);
    EXPECT_EQ(a.down, 0);
    int fills = 0, borders = 0;
    for (const PreviewOp& op : t.book.preview.ops) {
        fills += op.kind == PreviewOp::Fill;
        borders += op.kind == PreviewOp::Border;
    }
    EXPECT_EQ(fills, 6);
    EXPECT_EQ(borders, 2);
    EXPECT_EQ(t.Data(slot).data1, 2);
}

// --- Path Clear -----------------------------------------------------------------------

void Trace(Table& t, std::initializer_list<Point> cells) {
    // Each cell gets a frame of its own because Point only moves the pointer; the spell sees the
    // move in the next frame, and two moves without a frame between them would lose the first.
    for (const Point& p : cells) {
        t.Point(p.x, p.y);
        t.Frame();
    }
}

TEST(PathClear, CutsBackAndFiresOnceComplete) {
    Table t({"12345", "23451", "34512"});
    const int slot = t.Own(kSpellPathClear, 0);
    t.Point(0, 0);
    Spells_CastFromPanel(t.book, kSpellPathClear, false);
    Spells_OnTableClick(t.book);
    Trace(t, {{1, 0}, {2, 0}, {1, 0}});
    // The path was (0, 0), (1, 0), (2, 0). Going back to (1, 0) drops what came after it and
    // leaves 2 cells.
    EXPECT_EQ(t.Data(slot).data1, 2) << "back on a path cell cuts the path there";
    // Neither of these cells touches the one before it, so a path need not be made of neighbours.
    // They bring it to 4 cells, still one short.
    Trace(t, {{4, 2}, {3, 1}});
    EXPECT_EQ(t.Data(slot).data2, 0);
    Spells_OnTableClick(t.book);  // more presses only trace
    EXPECT_EQ(t.mana, 135);
    Trace(t, {{0, 2}});
    EXPECT_EQ(t.Data(slot).data2, 1);
    t.RunOut();
    // Exactly the five cells of the final path are cleared. (2, 0), which was cut off earlier,
    // keeps its 3.
    EXPECT_EQ(t.Picture(), (Pic{"..345", "234.1", ".451."}));
    EXPECT_EQ(t.book.SpellsSticked, 0);
}

TEST(PathClear, AnIncompletePathNeverFires) {
    Table t({"12345", "23451"});
    t.Own(kSpellPathClear, 0);
    t.Point(0, 0);
    Spells_CastFromPanel(t.book, kSpellPathClear, false);
    Spells_OnTableClick(t.book);
    // With the start this makes four cells, one fewer than this level needs. The 200 frames of 50
    // ms that follow are ten seconds in which time alone must not set it off.
    Trace(t, {{1, 0}, {2, 0}, {3, 0}});
    for (int i = 0; i < 200; ++i) t.Frame(50);
    EXPECT_EQ(t.Picture(), (Pic{"12345", "23451"}));
    EXPECT_EQ(t.book.SpellsRuning, 1);
}

TEST(PathClear, ARightClickLeavesThePathFollowingThePointer) {
    Table t({"12345", "23451"});
    t.Own(kSpellPathClear, 0);
    t.Point(0, 0);
    Spells_CastFromPanel(t.book, kSpellPathClear, false);
    Spells_OnTableClick(t.book);
    // The flag lasts for one frame here, as the next call of Point in Trace clears it again.
    t.book.pointer.rightUp = true;
    t.Frame();
    EXPECT_EQ(t.book.SpellsSticked, 0);
    Trace(t, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The right click ended only the waiting state. The path still had its first cell, so the four
    // traced after it complete the five and the spell fires.
    t.RunOut();
    EXPECT_EQ(t.Picture(), (Pic{".....", "23451"}));
}

// --- Chain Destroy --------------------------------------------------------------------

TEST(ChainDestroy, OneChainOffEveryChainedPieceOfTheArea) {
    // Here c is one chain and d is two. The area around (1, 1) covers columns 0 to 2, so the chain
    // in column 3 is out of reach.
    Table t({"1234", "2345", "3456"}, {"cd  ", "   c", "d   "});
    Cast(t, kSpellChainDestroy, 0, {1, 1});
    EXPECT_EQ(t.b().Cell(0, 0).piece_id->shields_count, 0);
    EXPECT_EQ(t.b().Cell(1, 0).piece_id->shields_count, 1);
    EXPECT_EQ(t.b().Cell(0, 2).piece_id->shields_count, 1);
    EXPECT_EQ(t.b().Cell(3, 1).piece_id->shields_count, 1) << "outside the 3 x 3";
    // Taking off a chain does not harm the piece, not even at (0, 0), where the last one goes.
    EXPECT_EQ(t.Picture(), (Pic{"1234", "2345", "3456"}));
    EXPECT_EQ(t.mana, 135);
}

}  // namespace
