// ASCII board pictures and board invariants for the board tests.
#include "board_picture.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "board/board_ops.h"
#include "board/pieces.h"

namespace boardtest {

namespace {
// Turns small text pictures into boards and boards back into pictures, so a test can state its
// start and its expected end in the same characters. Make pairs a board with a seeded random
// source and hands it to Fill; Settle runs frames until the board rests; the picture functions and
// CheckInvariants then report its state. The table below serves both directions: a character's
// index is the piece kind, so '1' is 1, 'W' is 8 and 'U' is 16, and its order must follow the kind
// numbers.
const char kKinds[] = {'.', '1', '2', '3', '4', '5', '6', '7', 'W', 'L', 'K', 'G', 'B', 'b', 'g', 'T', 'U', 'R', 'M', 'C', 'D', 'p', 'w'};
}

char KindChar(int kind) { return kind >= 0 && kind < kKindCount ? kKinds[kind] : '?'; }

// A character that is not in the table gives 0, the same as '.', so a mistyped letter makes an
// empty cell and no error.
int CharKind(char c) {
    for (int k = 0; k < kKindCount; ++k)
        if (kKinds[k] == c) return k;
    return 0;
}

std::unique_ptr<TestBoard> Make(const std::vector<std::string>& rows, const std::vector<std::string>& marks) {
    auto t = std::make_unique<TestBoard>();
    // The board points into the same TestBoard, so the two must live together. The pointer is set
    // before Fill, which creates pieces and may build the bag.
    t->board->rng = &t->random;
    Fill(*t->board, rows, marks);
    return t;
}

// The first row sets the width. The other rows, and the marks if given, must be at least as large,
// because the cells are read with unchecked indexes.
void Fill(Board& b, const std::vector<std::string>& rows, const std::vector<std::string>& marks) {
    b.TableDY = static_cast<int>(rows.size());
    b.TableDX = static_cast<int>(rows.empty() ? 0 : rows[0].size());
    Board_SetGeometry(b, 48, 0, 0);
    b.fixedGeometry = {48, 0, 0};
    Board_Reset(b);
    Pieces_Clear(b);
    // A board that already has a bag keeps it when filled again; otherwise the seven gem kinds get
    // equal weights.
    if (b.bag.SpawnBagCount == 0) {
        for (int k = 1; k <= 7; ++k) b.level.PieceKindWeights[static_cast<std::size_t>(k)] = 10;
        b.level.FileWeights = b.level.PieceKindWeights;
        PieceBag_Build(b);
    }
    if (b.level.TimeTotal == 0) b.level.TimeTotal = b.TimeLeft = 300000000;
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            Table_cell& c = b.Cell(x, y);
            c.autospawn = 0;
            char ch = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            char mk = marks.empty() ? ' ' : marks[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (ch == '#') {
                c.void_ = 1;
                c.background = c.bg_initial = 0;
                continue;
            }
            // These marks belong to the cell, so they are applied before the test for an empty
            // cell and work without a piece. Here '2' means tile layers, while in the rows it is a
            // gem.
            switch (mk) {
                case 'P': c.proxy = 1; break;
                case 'S': c.autospawn = 1; break;
                case '2': c.background = c.bg_initial = 2; break;
                case '0': c.background = c.bg_initial = 0; break;
                default: break;
            }
            int kind = CharKind(ch);
            if (kind == 0) continue;
            Piece* p = Piece_CreateByKind(b, x * 48, y * 48, kind);
            Board_SetCellPiece(b, x, y, p);
            p->speed = 0;
            switch (mk) {
                case 'c': p->shields_count = 1; break;
                case 'd': p->shields_count = 2; break;
                case 'f': p->frozen = 1; break;
                case 'b': p->bomb = 1; break;
                case 'l': p->laser = 1; break;
                case 'g': p->golden = 1; break;
                default: break;
            }
        }
    }
    b.Pieces.EndFrame();
}

std::vector<std::string> Picture(const Board& b) {
    std::vector<std::string> out;
    for (int y = 0; y < b.TableDY; ++y) {
        std::string row;
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            // Void is tested first, and marks such as chains or ice do not show, so two boards
            // with equal pictures can still differ.
            if (c.void_) row += '#';
            else row += c.piece_id ? KindChar(c.piece_id->color) : '.';
        }
        out.push_back(row);
    }
    return out;
}

std::vector<std::string> MatchPicture(const Board& b) {
    std::vector<std::string> out(static_cast<std::size_t>(b.TableDY), std::string(static_cast<std::size_t>(b.TableDX), '.'));
    for (int i = 0; i < b.MatchCount; ++i) {
        const Point& p = b.MatchList[static_cast<std::size_t>(i)];
        out[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = 'x';
    }
    return out;
}

namespace {
bool Moving(const Board& b) {
    bool moving = false;
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->falling || p->swap_state || p->moving_on_bezier) moving = true;
    });
    for (int y = 0; y < b.TableDY && !moving; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            if (c.void_) continue;
            if (c.busy || c.busy_delay) moving = true;
            // An empty spawn cell counts as movement because a piece is still due there.
            if (c.autospawn && !c.piece_id) moving = true;
        }
    return moving;
}
}  // namespace

// Returns the number of the frame after which the board was at rest, without the extra frame: a
// board that starts at rest gives 1 after two frames. Gives -1 when the limit runs out.
int Settle(Board& b, float ms, int maxFrames) {
    PointerInput none;
    for (int f = 0; f < maxFrames; ++f) {
        Board_Frame(b, ms, ms / 1000.0f, none);
        if (!Moving(b)) {
            // One more frame for the cascade check of a board at rest.
            Board_Frame(b, ms, ms / 1000.0f, none);
            if (!Moving(b)) return f + 1;
        }
    }
    return -1;
}

// Collects one line of text per broken rule instead of stopping at the first. The cell pass also
// fills inCells, which the later pass over live pieces needs.
std::string CheckInvariants(const Board& b, bool settled) {
    std::ostringstream err;
    std::set<const Piece*> inCells;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            const Piece* p = c.piece_id;
            if (c.void_ && p) err << "void cell " << x << "," << y << " holds a piece\n";
            if (p && p->falling == 0 && p->swap_state == 0 && (p->x != Board_CellLeft(b, x) || p->y != Board_CellTop(b, y)))
                err << "resting piece " << p->id << " in cell " << x << "," << y << " lies at " << p->x << "," << p->y << "\n";
            if (p) {
                if (!p->alive) err << "cell " << x << "," << y << " holds a removed piece\n";
                if (!inCells.insert(p).second) err << "piece " << p->id << " is in two cells\n";
            }
            // The reserved marker is told apart by its address and stands for no real piece, so
            // its alive flag is not asked.
            if (c.busy && c.busy != &b.CellReservedMarker && !c.busy->alive)
                err << "cell " << x << "," << y << " is reserved by a removed piece\n";
            if (settled && (c.busy || c.busy_delay)) err << "cell " << x << "," << y << " still reserved on a settled board\n";
        }
    b.Pieces.ForEachLive([&](const Piece* p) {
        // Rockets and pieces on a curve travel outside the cells. A lifted bottom-line piece has
        // no such exemption and would be reported until it is gone.
        if (p->color == kKindRocket || p->moving_on_bezier) return;
        if (!inCells.count(p)) err << "piece " << p->id << " (kind " << p->color << ") is in no cell\n";
        if (p->swap_pair && !p->swap_pair->alive) err << "piece " << p->id << " swaps with a removed piece\n";
        if (p->under_proxy && std::find(b.UnderProxyMarked.begin(), b.UnderProxyMarked.end(), p) == b.UnderProxyMarked.end())
            err << "piece " << p->id << " is under an overlay the next frame would not clear\n";
    });
    if (settled) {
        // The match search writes its result into the board, hence the cast. The count is zeroed
        // afterwards, so MatchPicture shows no match after a settled check.
        Board& mb = const_cast<Board&>(b);
        for (int y = 0; y < b.TableDY; ++y)
            for (int x = 0; x < b.TableDX; ++x) {
                Board_FindMatchAt(mb, x, y, 0, 0);
                if (mb.MatchCount >= mb.MatchMinLen) err << "match left at " << x << "," << y << " on a settled board\n";
            }
        mb.MatchCount = 0;
    }
    return err.str();
}

}  // namespace boardtest
