// The board's effects land on their cells: a plain board laid out the way a
// level start lays it out, wired to the effect pool as the game wires its
// board, for a board of large cells and one of small cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/board_ops.h"
#include "board/level.h"
#include "board/pieces.h"
#include "fx/fx_bezier.h"
#include "fx/fx_board_link.h"
#include "fx/fx_images.h"
#include "fx/fx_test_support.h"
#include "game/board_effects_wiring.h"
#include "game/specials_wiring.h"

namespace {

struct Layout {
    int w, h;   // cells
    int cell;   // the cell size the level start gives them
};
// The smallest shipped board gets the largest cells, 17 x 16 the smallest.
constexpr Layout kLayouts[] = {{9, 9, 57}, {17, 16, 33}};

class BoardEffects : public FxTest {
public:  // the table's actions reach the board through the fixture
    Board b;
    plat::Random board_random{777};

protected:
    void SetUp() override {
        FxTest::SetUp();
        FpsInst = 20;  // fewer objects per burst: the table repeats every removal
        b.rng = &board_random;
        Board_Create(b);
        BoardEffects_Connect(b);
        b.asks.specialEffect = Specials_ShowEffect;
    }
    void TearDown() override {
        GfxBoard = FxBoardLink{};
        FxTest::TearDown();
    }

public:
    // A level start's layout of an empty board of this size.
    void StartLevel(const Layout& l) {
        b.TableDX = l.w;
        b.TableDY = l.h;
        Level_Init(b);
        for (int y = 0; y < l.h; ++y)
            for (int x = 0; x < l.w; ++x) b.Cell(x, y).autospawn = 0;
    }

    Piece* PutGem(int cx, int cy) {
        Piece* p = Piece_CreateGem(b, Board_CellLeft(b, cx), Board_CellTop(b, cy), 1);
        p->speed = 0;
        Board_SetCellPiece(b, cx, cy, p);
        return p;
    }

    // Puts the cell back as it was before a removal: one tile layer, no overlay, free.
    void ResetCell(int cx, int cy) {
        Table_cell& c = b.Cell(cx, cy);
        if (c.piece_id) Board_DetachPiece(b, c.piece_id);
        c.piece_id = nullptr;
        c.busy = nullptr;
        c.busy_delay = 0;
        c.proxy = 0;
        c.background = c.bg_initial = 1;
        Board_EndFrame(b);
    }

    // The cell's centre on screen, as the board draws it.
    float CentreX(int cx) const { return Board_CellLeft(b, cx) - b.TableScrollX + b.CellDX / 2.0f; }
    float CentreY(int cy) const { return Board_CellTop(b, cy) - b.TableScrollY + b.CellDY / 2.0f; }
};

std::vector<const Gfx_Obj*> OfType(int type) {
    std::vector<const Gfx_Obj*> out;
    for (auto& slot : GfxPool)
        if (slot && slot->name == type) out.push_back(slot.get());
    return out;
}

TEST_F(BoardEffects, TheEffectsGetTheGeometryOfEachLevelStart) {
    for (const Layout& l : kLayouts) {
        StartLevel(l);
        ASSERT_EQ(b.CellDX, l.cell) << l.w << " x " << l.h;
        EXPECT_EQ(GfxBoard.cell_half_dx, static_cast<float>(b.CellHalfDX));
        EXPECT_EQ(GfxBoard.cell_half_dy, static_cast<float>(b.CellHalfDY));
        EXPECT_EQ(GfxBoard.piece_scale_x, b.PieceScaleX);
        EXPECT_EQ(GfxBoard.piece_scale_y, b.PieceScaleY);
        EXPECT_EQ(GfxBoard.table_scroll_x, static_cast<float>(b.TableScrollX));
        EXPECT_EQ(GfxBoard.table_scroll_y, static_cast<float>(b.TableScrollY));
        EXPECT_EQ(GfxBoard.table_view_w, b.TableViewW);
        EXPECT_EQ(GfxBoard.table_view_h, b.TableViewH);
    }
    // A fixed layout (tests, tools) is shared the same way.
    Board_SetGeometry(b, 40, 100, 60);
    EXPECT_EQ(GfxBoard.cell_half_dx, 20.0f);
    EXPECT_EQ(GfxBoard.piece_scale_x, 40.0f / 48.0f);
}

// Every effect of a removal starts on the centre of its cell, give or take
// the jitter of its type (and half a pixel for the truncated half cell).
TEST_F(BoardEffects, RemovalEffectsStartOnTheirCellsCentre) {
    struct Kind {
        const char* what;
        int type;
        int jitter;
        std::function<void(BoardEffects&, int cx, int cy)> act;
    };
    const Kind kinds[] = {
        {"a removed gem explodes", 35, 0, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy);
             Board_RemovePieceAt(t.b, cx, cy);
         }},
        {"its last tile layer shatters", 16, 0, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy);
             Board_RemovePieceAt(t.b, cx, cy);
         }},
        {"the shattered layer flashes", 17, 0, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy);
             Board_RemovePieceAt(t.b, cx, cy);
         }},
        {"one of two tile layers breaks", 61, 0, [](BoardEffects& t, int cx, int cy) {
             t.b.Cell(cx, cy).background = 2;
             Board_RemoveTileLayer(t.b, cx, cy);
         }},
        {"an overlay breaks", 48, 8, [](BoardEffects& t, int cx, int cy) {
             t.b.Cell(cx, cy).proxy = 1;
             Board_BreakOverlay(t.b, cx, cy);
         }},
        {"a chain breaks", 20, 0, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy)->shields_count = 1;
             Board_RemoveMatchedPiece(t.b, cx, cy);
         }},
        {"a frozen piece thaws", 20, 0, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy)->frozen = 1;
             Piece_ThawAt(t.b, cx, cy);
         }},
        {"a laser piece leaves a cell mark", 4, 5, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy)->laser = 1;
             Board_RemoveMatchedPiece(t.b, cx, cy);
         }},
        {"a bomb piece bursts", 5, 8, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy)->bomb = 1;
             Board_RemoveMatchedPiece(t.b, cx, cy);
         }},
        {"a tar match by the swap sparks", 9, 2, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy)->color = kKindTar;
             RemovalContext tar;
             tar.fromSwap = 1;
             tar.hasTar = 1;
             Board_RemovePieceAt(t.b, cx, cy, tar);
         }},
        {"a new multicolour piece flashes", 22, 0, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy);
             Board_PlaceMulticolor(t.b, cx, cy);
         }},
        {"a new launcher flashes", 22, 0, [](BoardEffects& t, int cx, int cy) {
             t.PutGem(cx, cy);
             Board_PlaceLauncher(t.b, cx, cy);
         }},
    };
    // Enough repeats that a jittered effect off centre by a few pixels shows.
    constexpr int kRepeats = 30;
    for (const Layout& l : kLayouts) {
        StartLevel(l);
        const int cx = l.w - 2, cy = l.h - 1;
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(k.what) + " on a " + std::to_string(l.w) + " x " + std::to_string(l.h) + " board");
            Gfx_ClearAll();
            for (int i = 0; i < kRepeats; ++i) {
                k.act(*this, cx, cy);
                ResetCell(cx, cy);
            }
            const auto made = OfType(k.type);
            ASSERT_FALSE(made.empty());
            const float reach = static_cast<float>(k.jitter) + 0.5f;
            float worst_x = 0, worst_y = 0;
            for (const Gfx_Obj* o : made) {
                worst_x = std::max(worst_x, std::fabs(static_cast<float>(o->x) - CentreX(cx)));
                worst_y = std::max(worst_y, std::fabs(static_cast<float>(o->y) - CentreY(cy)));
            }
            EXPECT_LE(worst_x, reach);
            EXPECT_LE(worst_y, reach);
        }
    }
}

// The bottom-line shine follows its piece, on a board of small cells.
TEST_F(BoardEffects, BottomLineShineDrawsOnItsPieceAndEndsWithIt) {
    StartLevel(kLayouts[1]);
    FxImgShine1 = FakeImage();
    Piece* p = Piece_CreateBottomLine(b, 4, 3);
    ASSERT_EQ(OfType(37).size(), 3u);
    auto rays_at = [&](float x, float y) {
        int n = 0;
        for (const DrawCall& d : canvas.draws) n += d.image == FxImgShine1.get() && d.x == x && d.y == y;
        return n;
    };
    Gfx_DrawLayerBack();
    const float half = static_cast<float>(b.CellHalfDX);
    EXPECT_EQ(rays_at(Board_CellLeft(b, 4) + half, Board_CellTop(b, 3) + half), 3);

    // It falls a bit: the rays go with it.
    p->y += 10;
    canvas.draws.clear();
    Gfx_DrawLayerBack();
    EXPECT_EQ(rays_at(Board_CellLeft(b, 4) + half, Board_CellTop(b, 3) + 10 + half), 3);

    // Gone from the board: its record goes to the next new piece, which gets no rays.
    Board_DetachPiece(b, p);
    Board_EndFrame(b);
    Piece* next = PutGem(0, 0);
    ASSERT_EQ(next, p) << "the arena hands the record on";
    canvas.draws.clear();
    Gfx_DrawLayerBack();
    EXPECT_EQ(rays_at(Board_CellLeft(b, 0) + half, Board_CellTop(b, 0) + half), 0);
    EXPECT_TRUE(OfType(37).empty());
    FxImgShine1 = nullptr;
}

// Removed bacteria fly off along their curve, out of every cell, towards the
// exit of the latest removal; gems leave at once. Nothing on the board ever
// points at a flying piece, and it is gone once its curve ends.
TEST_F(BoardEffects, RemovedBacteriaFlyOffTheBoardAndEnd) {
    StartLevel(kLayouts[0]);
    auto put_row = [&](int row, int kind) {
        std::vector<Piece*> made;
        for (int x = 0; x < 3; ++x) {
            made.push_back(Piece_CreateByKind(b, Board_CellLeft(b, x), Board_CellTop(b, row), kind));
            Board_SetCellPiece(b, x, row, made.back());  // the special kinds take their cell themselves, gems not
        }
        return made;
    };
    auto nowhere_on_board = [&](const Piece* p) {
        for (int y = 0; y < b.TableDY; ++y)
            for (int x = 0; x < b.TableDX; ++x)
                if (b.Cell(x, y).piece_id == p || b.Cell(x, y).busy == p) return false;
        return true;
    };
    const std::vector<Piece*> gems = put_row(8, 3);
    Board_FindMatchAt(b, 0, 8, 0, 0);
    Board_RemoveMatches(b);
    for (const Piece* g : gems) EXPECT_FALSE(g->alive) << "gems leave the board at once";

    // Low on the left: the exit lies up and to the right.
    const std::vector<Piece*> first = put_row(7, kKindBacteria1);
    Board_FindMatchAt(b, 0, 7, 0, 0);
    Board_RemoveMatches(b);
    for (const Piece* p : first) {
        ASSERT_TRUE(p->alive);
        EXPECT_EQ(p->moving_on_bezier, 1);
        EXPECT_TRUE(nowhere_on_board(p));
        ASSERT_TRUE(p->bz_pt3);
        EXPECT_EQ(p->bz_pt3->x, b.TableViewW + 64);
        EXPECT_EQ(p->bz_pt3->y, -64);
    }
    const int start_x = first[0]->x, start_y = first[0]->y;
    for (int f = 0; f < 40; ++f) Pieces_Update(b, 16, 0.016f);
    EXPECT_NE(first[0]->x, start_x);
    EXPECT_NE(first[0]->y, start_y);

    // A second removal, high on the right, in mid-flight: the first pieces turn to its exit.
    const int right = b.TableDX - 3;
    for (int x = right; x < b.TableDX; ++x) Piece_CreateByKind(b, Board_CellLeft(b, x), Board_CellTop(b, 0), kKindBacteria2);
    Board_FindMatchAt(b, right, 0, 0, 0);
    Board_RemoveMatches(b);
    EXPECT_EQ(first[0]->bz_pt3->x, -64);
    EXPECT_EQ(first[0]->bz_pt3->y, b.TableViewH + 64);

    // 11 steps of 0.001 a frame: the first flight ends after 91 frames, whatever the frame's length.
    for (int f = 40; f < 90; ++f) {
        Pieces_Update(b, 200, 0.2f);
        Board_EndFrame(b);
        ASSERT_TRUE(first[0]->alive) << "frame " << f;
        EXPECT_TRUE(nowhere_on_board(first[0]));
    }
    for (int f = 90; f < 92; ++f) {
        Pieces_Update(b, 16, 0.016f);
        Board_EndFrame(b);
    }
    for (const Piece* p : first) EXPECT_FALSE(p->alive && p->moving_on_bezier) << "the curve's end takes the piece away";
}

}  // namespace
