// Tile sets, the spawn bag, random colours and the creation of random gems.
#include <gtest/gtest.h>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board/tileset.h"
#include "board_picture.h"

namespace {

// Checks how gems get their graphics, colours and extras. Tile entries are parsed from text and
// looked up by colour. Level weights fill the spawn bag, and random colours and random gems are
// then drawn from it, so the tests set the weights before they call PieceBag_Build. The chances
// for chains and other extras are read when a gem is created and can be set after that. The last
// test covers the piece's own rules for animation and idling.
const char kTiles[] =
    "; gem graphics\r\n"
    "Gem0=56,56,32,30\r\nGem1=48,40,16,25\r\nGem2=56,56,32,30\r\n"
    "ShadowGem0=1,1,1,1\r\nShadowGem1=2,2,2,2\r\n"
    "Odd0=56,56,32,0\r\nFast0=10,10,4,5000\r\nBad0=10,x,4,30\r\nLast0=8,8,2,50";

TEST(Tileset, ParsesEntriesAndTheirRates) {
    struct Case {
        const char* name;
        int index;
        bool ok;
        // The period is 1000 divided by the entry's last number, in whole milliseconds: 30 gives
        // 33, 25 gives 40. A rate of 5000 would come out as 0 and is held at 1.
        int w, h, frames, period;
    };
    const Case cases[] = {
        {"Gem", 0, true, 56, 56, 32, 33},
        {"Gem", 1, true, 48, 40, 16, 40},  // "Gem1=" is found before "ShadowGem1="
        {"ShadowGem", 1, true, 2, 2, 2, 500},
        {"Gem", 5, false, 0, 0, 0, 0},      // missing entry
        {"Odd", 0, false, 0, 0, 0, 0},      // rate 0 would divide by zero
        {"Fast", 0, true, 10, 10, 4, 1},    // above 1000 frames a second: reduced
        {"Bad", 0, false, 0, 0, 0, 0},
        {"Last", 0, true, 8, 8, 2, 20},     // no line end after the last entry
    };
    for (const Case& c : cases) {
        // A new Tile for each case keeps values parsed for an earlier entry from passing as this
        // one's.
        Tile t;
        EXPECT_EQ(Tileset_ParseLine(kTiles, c.name, c.index, t), c.ok) << c.name << c.index;
        if (!c.ok) continue;
        EXPECT_EQ(t.img_dx, c.w);
        EXPECT_EQ(t.img_dy, c.h);
        EXPECT_EQ(t.img_count, c.frames);
        EXPECT_EQ(t.anim_period, c.period) << c.name << c.index;
    }
}

TEST(Tileset, LooksColoursUpModuloTheTileCount) {
    Tilesets sets;
    std::string error;
    ASSERT_TRUE(Tileset_Create(sets.GemTileset[0], 3, "Gem", kTiles, &error)) << error;
    // Four tiles need Gem0 to Gem3, and the text stops at Gem2. The error has to name the missing
    // entry. The failed load goes into set 1, which leaves set 0 intact for the lookups below.
    EXPECT_FALSE(Tileset_Create(sets.GemTileset[1], 4, "Gem", kTiles, &error));
    EXPECT_NE(error.find("Gem3="), std::string::npos);
    // The tile is (colour - 1) modulo 3, so colour 10 gives 9 % 3 = 0. Colours below 1 must give
    // tile 0, which a plain remainder would not: -8 % 3 is -2 in C++.
    const struct {
        int colour, tile;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 0}, {10, 0}, {0, 0}, {-7, 0}};
    // Addresses are compared because Gem0 and Gem2 have equal entries, so comparing contents could
    // not tell tile 0 from tile 2.
    for (auto c : cases)
        EXPECT_EQ(&Tileset_GetTile(sets, c.colour), &sets.GemTileset[0].tiles[static_cast<std::size_t>(c.tile)]) << c.colour;
    // With seven tiles, colour 10 uses tile 2.
    sets.GemTileset[0].tiles_count = 7;
    EXPECT_EQ(&Tileset_GetTile(sets, 10), &sets.GemTileset[0].tiles[2]);
}

TEST(SpawnBag, FillsKindsInOrderUpTo500Entries) {
    auto t = boardtest::Make({"..."});
    Board& b = t->b();
    b.level.PieceKindWeights = {};
    b.level.PieceKindWeights[1] = 300;
    b.level.PieceKindWeights[3] = 150;
    // The weights add up to 550, so this last kind gets only the 50 places left, 450 to 499,
    // instead of its 100.
    b.level.PieceKindWeights[5] = 100;
    b.level.PieceKindWeights[20] = 40;  // past kind 16: never in the bag
    PieceBag_Build(b);
    EXPECT_EQ(b.bag.SpawnBagCount, 500);
    EXPECT_EQ(b.bag.SpawnBagKinds, 3);
    EXPECT_EQ(b.bag.entries[299], 1);
    EXPECT_EQ(b.bag.entries[300], 3);
    EXPECT_EQ(b.bag.entries[449], 3);
    EXPECT_EQ(b.bag.entries[450], 5);
    EXPECT_EQ(b.bag.entries[499], 5);
}

TEST(SpawnBag, FailuresGiveMoreWildcardsAndFewerBacteria) {
    auto t = boardtest::Make({"..."});
    Board& b = t->b();
    // Each failure adds 5 to the wildcards and takes 2 from the bacteria, within limits: after ten
    // failures the results are 50 and 1, not 70 and -10.
    const struct {
        int fails, multicolor, bacteria;
    } cases[] = {{0, 20, 10}, {1, 25, 8}, {4, 40, 2}, {10, 50, 1}};
    for (auto c : cases) {
        // PieceBag_Build writes the adjusted weights back into the level, so without this reset
        // the changes would pile up from case to case.
        b.level.PieceKindWeights = {};
        b.level.PieceKindWeights[1] = 10;
        b.level.PieceKindWeights[8] = 20;
        b.level.PieceKindWeights[12] = 10;
        b.LevelFailCount = c.fails;
        PieceBag_Build(b);
        EXPECT_EQ(b.level.PieceKindWeights[8], c.multicolor) << c.fails;
        EXPECT_EQ(b.level.PieceKindWeights[12], c.bacteria) << c.fails;
    }
}

TEST(SpawnBag, ThreeKindsOrMoreNeverRepeatAColour) {
    auto t = boardtest::Make({"..."});
    Board& b = t->b();
    for (int kinds : {2, 3, 7}) {
        b.level.PieceKindWeights = {};
        for (int k = 1; k <= kinds; ++k) b.level.PieceKindWeights[static_cast<std::size_t>(k)] = k == 1 ? 90 : 5;
        PieceBag_Build(b);
        // No colour is 0, so the first draw cannot count as a repeat.
        int repeats = 0, last = 0;
        for (int i = 0; i < 2000; ++i) {
            int c = Piece_RandomColor(b);
            ASSERT_GE(c, 1);
            ASSERT_LE(c, kinds);
            repeats += c == last;
            last = c;
        }
        if (kinds >= 3) EXPECT_EQ(repeats, 0) << kinds;
        else EXPECT_GT(repeats, 100);  // a heavy colour comes twice in a row often
    }
}

TEST(RandomGem, DrawsChainGoldenBombLaserInOrder) {
    auto t = boardtest::Make({"..."});
    Board& b = t->b();
    // The highest draw is 100, so 101 makes the outcome independent of the seed.
    b.level.ShieldPercent = 101;  // every draw succeeds
    b.level.GoldenPercent = 101;
    b.level.BombPercent = 0;
    b.level.LaserPercent = 101;
    Piece* p = Piece_CreateRandomGem(b, 0, 0);
    EXPECT_EQ(p->shields_count, 1);
    EXPECT_EQ(p->antigrav_first_hit, 3);
    EXPECT_EQ(p->golden, 1);
    EXPECT_EQ(p->bomb, 0);
    EXPECT_EQ(p->laser, 1);
    EXPECT_EQ(p->halo_size >= 1 && p->halo_size <= 30, true);

    // The same seed gives the same piece: one colour draw, then four 0..100 draws.
    plat::Random a(55), c(55);
    b.rng = &a;
    // The last colour influences the next draw, so both gems must start from the same value or the
    // two generators could part ways.
    b.bag.LastRandomColour = 0;
    Piece* q = Piece_CreateRandomGem(b, 0, 0);
    b.rng = &c;
    b.bag.LastRandomColour = 0;
    Piece* r = Piece_CreateRandomGem(b, 0, 0);
    EXPECT_EQ(q->color, r->color);
    // Equal states show that both gems used up the same draws, which equal colours alone would
    // not.
    EXPECT_EQ(a.State(), c.State());
}

TEST(RandomGem, AWildcardFromTheBagNeverGetsAChain) {
    auto t = boardtest::Make({"..."});
    Board& b = t->b();
    b.level.PieceKindWeights = {};
    // With a single kind in the bag the same colour has to come up again and again, so the rule
    // against repeats cannot apply here.
    b.level.PieceKindWeights[8] = 10;
    PieceBag_Build(b);
    b.level.ShieldPercent = 101;
    for (int i = 0; i < 20; ++i) {
        Piece* p = Piece_CreateRandomGem(b, 0, 0);
        EXPECT_EQ(p->color, 8);
        EXPECT_EQ(p->shields_count, 0);
    }
}

TEST(Pieces, AnimationAndIdleRules) {
    Piece p;
    p.color = 3;
    p.img_count = 32;
    EXPECT_TRUE(p.CanBeAnimated());
    p.shields_count = 1;
    EXPECT_FALSE(p.CanBeAnimated());
    p.shields_count = 0;
    p.frozen = 1;
    EXPECT_FALSE(p.CanBeAnimated());
    p.frozen = 0;
    p.color = 19;
    EXPECT_FALSE(p.CanBeAnimated());
    // This flag lifts the exclusion of colour 19, but a piece with a single image still does not
    // animate.
    p.animated_always = 1;
    EXPECT_TRUE(p.CanBeAnimated());
    p.img_count = 1;
    EXPECT_FALSE(p.CanBeAnimated());

    Piece q;
    EXPECT_TRUE(Piece_IsIdle(&q));
    q.speed = 1000;
    EXPECT_FALSE(Piece_IsIdle(&q));
    q.speed = 0;
    q.swap_state = 3;
    EXPECT_FALSE(Piece_IsIdle(&q));
    // Null counts as not idle, so the piece pointer of an empty cell can be passed in directly.
    EXPECT_FALSE(Piece_IsIdle(nullptr));
}

}  // namespace
