// The four help pages, in English, shown with the game's own pictures: how
// to match, the special pieces, hammers and spells, the garden and the
// goddess. Each page is drawn over the help frame and its buttons, so it is
// transparent outside the page tablet, where the logo, the buttons and the
// tutorial box show.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "art.h"
#include "generated.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
// Lays out five pages of text and pictures and registers each one as a resource recipe. The page
// functions place everything at fixed coordinates: Heading sets the title, Entry breaks its words
// into lines through Paragraph, and PaintGenerated puts in single frames of picture files at a
// chosen scale. All of them draw on the cairo context they are handed, where later shapes cover
// earlier ones and where colour, line width and line cap can stay as the last helper left them.
// Nothing flows from one entry to the next, so longer words or bigger pictures mean checking the
// coordinates around them by hand.
const char* const kGroupName = "help_pages";

namespace {

// The folder macro carries no closing separator, so one is added here and file names can be
// appended directly.
const std::string kLocal = std::string(ORV_LOCAL_DIR) + "\\";
const std::string kPieces = ".\\images\\pieces\\";
// Unlike the folders around it, this ends in the start of a file name: adding "mana.png" gives
// igi_mana.png.
const std::string kIngame = ".\\images\\gui\\ingame\\igi_";
const std::string kFx = ".\\images\\effects\\";
const std::string kTiles = ".\\images\\tiles\\";

const Col kInk = Rgb(62, 42, 22);
const Col kHeadInk = Rgb(96, 40, 18);

// Words set in lines no wider than `width`; returns the y under the last line.
double Paragraph(cairo_t* cr, const std::string& text, double x, double y, double width, double size,
                 bool bold = false) {
    // The font and size must be set before the loop below, because cairo measures text with
    // whatever font is current.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    Source(cr, bold ? kHeadInk : kInk);
    const double line_h = size * 1.3;
    std::istringstream words(text);
    std::string word, line;
    // Draws the collected line and moves y down one pitch. y is the top of a line while cairo
    // places text by its baseline, hence the added size. It changes y and line by reference, so
    // the loop and the return value see the new position.
    auto flush = [&] {
        cairo_move_to(cr, x, y + size);
        cairo_show_text(cr, line.c_str());
        y += line_h;
        line.clear();
    };
    // Reading by words turns any run of spaces or line breaks into one space, so text cannot force
    // a line break of its own.
    while (words >> word) {
        const std::string trial = line.empty() ? word : line + " " + word;
        cairo_text_extents_t ext;
        cairo_text_extents(cr, trial.c_str(), &ext);
        // The line is tried with the new word first and set without it if that is too wide. The
        // check for an empty line lets a single word wider than the column stand alone and overrun
        // it; without the check a blank line would be set before it.
        if (ext.x_advance > width && !line.empty()) {
            flush();
            line = word;
        } else {
            line = trial;
        }
    }
    // The loop sets a line only when the next word overflows it, so the last one is still waiting
    // here. Empty text draws nothing and returns y unchanged.
    if (!line.empty()) flush();
    return y;
}

// A bold lead-in line, then the paragraph under it.
double Entry(cairo_t* cr, const std::string& title, const std::string& text, double x, double y, double width,
             double size = 13.5) {
    // At the default size the title is 14.5, so a one-line title takes 18.85 and the body starts
    // 19.85 under y. From y = 180, four body lines end at 270.05, just above an entry at 272; a
    // fifth would run into it. The pages do not use the returned y.
    y = Paragraph(cr, title, x, y, width, size + 1, true);
    return Paragraph(cr, text, x, y + 1, width, size);
}

void Heading(cairo_t* cr, const std::string& text, double y) {
    // The pale copy goes down first, a little to the right and below, so the dark letters lie over
    // it and keep a light edge.
    Text(cr, text.c_str(), 401, y + 1.5, 27, Rgb(255, 240, 210, 0.7));
    Text(cr, text.c_str(), 400, y, 27, kHeadInk);
    // The title is measured here only to find where the side rules begin. The size must stay the
    // same as the 27 given to Text, or the gaps beside the title no longer fit it.
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 27);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // One rule on each side, mirrored about x = 400. For a title 300 wide they run from 234 out to
    // 130 and from 566 out to 670, with a stud 4 past each outer end.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = 400 + side * (ext.width / 2 + 16), x1 = 400 + side * (ext.width / 2 + 120);
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        GoldStroke(cr, 1.6);
        Stud(cr, x1 + side * 4, y, 3);
    }
}

// A pale clay roundel the pictures stand on, so they read against the page.
void Roundel(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The inner circle sits 0.3 r above the centre, which puts the light near the top. It reaches
    // at most 0.5 r from the centre, so it stays inside the outer circle and the gradient covers
    // the whole disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - r * 0.3, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.9, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.74, 0.56, 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this only gives
    // up ours.
    cairo_pattern_destroy(p);
    // Half a pixel in, so the one-pixel outline ends exactly at r.
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.45, 0.3, 0.15, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A curved arrow from a to b with a head at b.
void Arrow(cairo_t* cr, Pt a, Pt b, double bend, Col c) {
    // The control point is the middle of a to b, pushed sideways by bend times the distance. From
    // (170, 194) to (170, 240) with 0.35 it lands at (153.9, 217), so a downward arrow bows to the
    // left. A bend of 0 gives a straight line, and a negative one bows the other way.
    const double mx = (a.x + b.x) / 2 - (b.y - a.y) * bend, my = (a.y + b.y) / 2 + (b.x - a.x) * bend;
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, mx, my, mx, my, b.x, b.y);
    Source(cr, c);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A curve arrives along the line from its last control point, so the head is turned by that
    // direction and not by the line from a to b.
    const double ang = std::atan2(b.y - my, b.x - mx);
    // The tip reaches 2 past b to cover the round line end, and the barbs lie 9 back at 0.45
    // radians to each side. The fill uses the colour already set for the shaft.
    PolyPath(cr, {{b.x + 2 * std::cos(ang), b.y + 2 * std::sin(ang)},
                  {b.x - 9 * std::cos(ang - 0.45), b.y - 9 * std::sin(ang - 0.45)},
                  {b.x - 9 * std::cos(ang + 0.45), b.y - 9 * std::sin(ang + 0.45)}});
    cairo_fill(cr);
}

// Here and in Piece48, x and y are the top left corner and size is the width on the page. The
// divisor must match the frame size: a gem shown at 34 is scaled by 34 / 56, about 0.61.
void Gem(cairo_t* cr, int colour, double x, double y, double size, int frame = 0) {
    PaintGenerated(cr, kPieces + "gem" + std::to_string(colour) + ".png", 56, 56, frame, x, y, size / 56);
}
void Piece48(cairo_t* cr, const std::string& file, int frame, double x, double y, double size) {
    PaintGenerated(cr, kPieces + file, 48, 48, frame, x, y, size / 48);
}
// Takes the centre instead of the corner, so an overlay can share its centre with the gem under it
// whatever their two sizes.
void Overlay64(cairo_t* cr, const std::string& file, int frame, double cx, double cy, double size) {
    PaintGenerated(cr, kPieces + file, 64, 64, frame, cx - size / 2, cy - size / 2, size / 64);
}

// Page 1: swapping and matching, tile layers, the bottom-line pieces, the clock.
void PageMatching(cairo_t* cr) {
    Heading(cr, "Match three or more", 156);
    constexpr double kTextX = 200, kTextW = 540;
    // A swap that makes a line of three.
    const int grid[2][3] = {{0, 0, 2}, {3, 4, 0}};
    // The top row is 0 0 2 and the bottom row 3 4 0. Swapping the two right-hand gems brings the
    // lower 0 up and completes the row, which is the move the arrow beside that column shows.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) Gem(cr, grid[r][c], 62 + c * 34, 186 + r * 34, 34);
    Arrow(cr, {170, 194}, {170, 240}, 0.35, pal::kTerracotta);
    Entry(cr, "Swap neighbours",
          "Click a piece and then one of its neighbours, or drag it across, to swap them. A line of three or more "
          "pieces of one colour, across or down, is taken away and the pieces above fall into the gap. A swap that "
          "makes no line swaps back.",
          kTextX, 180, kTextW);
    // Tile layers wearing away.
    const std::string tiles[3] = {"tile2.png", "tile1.png", "tile_empty.png"};
    // The tiles go from two layers to one to none. Each is 38 wide at a step of 46, and the arrows
    // run at 301, the middle of their height (282 + 19). Three tiles need only two arrows.
    for (int i = 0; i < 3; ++i) {
        PaintGenerated(cr, kTiles + tiles[i], 48, 48, 0, 50 + i * 46, 282, 38.0 / 48);
        if (i < 2) Arrow(cr, {50.0 + i * 46 + 36, 301}, {50.0 + i * 46 + 50, 301}, 0, pal::kBronze);
    }
    Entry(cr, "Wear the tiles away",
          "Every piece taken away over a tiled cell strips one tile layer from it, and each cell cleared pays a "
          "little money. Clear every tile layer of the board.",
          kTextX, 272, kTextW);
    // The bottom-line piece.
    Roundel(cr, 115, 382, 30);
    // A 48-pixel picture at (91, 358) has its centre at (115, 382), the centre of the roundel.
    // Move the two together.
    Piece48(cr, "bottom_line.png", 0, 91, 358, 48);
    Arrow(cr, {160, 366}, {160, 402}, 0, pal::kTerracotta);
    Entry(cr, "Bring the treasures down",
          "Once the tiles are gone, treasure jars drop in. Make matches under them so they fall, until each one "
          "leaves through the bottom of the board. When the last one is out, the level is won.",
          kTextX, 352, kTextW);
    // The hourglass of the timed game.
    const double hs = 0.42;
    // Three layers with the same corner and scale. The order matters: the sand lies over the back
    // of the glass and under its front.
    PaintGenerated(cr, kIngame + "timeinfo_background.png", 94, 164, 0, 96, 438, hs);
    PaintGenerated(cr, kIngame + "timeinfo_sand.png", 94, 164, 10, 96, 438, hs);
    PaintGenerated(cr, kIngame + "timeinfo_foreground.png", 94, 164, 0, 96, 438, hs);
    Entry(cr, "Timed or relaxed",
          "In a timed game the level must be won before the hourglass runs dry; big matches of seven or more add "
          "time, and time left over becomes points. A relaxed game has no clock at all.",
          kTextX, 440, kTextW);
}

// Page 2: the special pieces, two columns.
void PageSpecials(cairo_t* cr) {
    Heading(cr, "Special pieces", 156);
    // The draw member is a plain function pointer, so the lambdas below may not capture anything.
    // That is why each gets the context and the centre of its picture as arguments.
    struct Item {
        const char* title;
        const char* text;
        void (*draw)(cairo_t*, double cx, double cy);
    };
    const Item items[10] = {
        {"Multicolour gem", "A match of four leaves one. Swap it next to a pair of any colour to join their line.",
         [](cairo_t* c, double x, double y) { Piece48(c, "multicolor.png", 0, x - 21, y - 21, 42); }},
        {"Launcher", "Left by a match of five or more. Click it to fire rockets that cut across the board.",
         [](cairo_t* c, double x, double y) { Piece48(c, "launcher.png", 0, x - 21, y - 21, 42); }},
        {"Bomb", "A gem carrying a bomb blasts the eight pieces around it when it is matched.",
         [](cairo_t* c, double x, double y) {
             // The gem is painted first and the bomb over it. Both are centred by taking off half
             // their size: 18 for the gem's 36, 23 for the overlay's 46.
             Gem(c, 5, x - 18, y - 18, 36);
             PaintGenerated(c, kPieces + "pumpkinx9.png", 54, 54, 0, x - 23, y - 23, 46.0 / 54);
         }},
        {"Laser", "A gem with a laser flower sends rays left, right, up and down when it is matched.",
         [](cairo_t* c, double x, double y) {
             Gem(c, 1, x - 18, y - 18, 36);
             Overlay64(c, "flower_laser.png", 0, x, y, 48);
         }},
        {"Golden piece", "It never matches: click it to take it off the board.",
         [](cairo_t* c, double x, double y) { Piece48(c, "golden.png", 0, x - 21, y - 21, 42); }},
        {"Frozen piece", "Ice holds a piece still. Matches right beside it thaw it.",
         [](cairo_t* c, double x, double y) {
             Gem(c, 3, x - 18, y - 18, 36);
             Overlay64(c, "frozen.png", 0, x, y, 46);
         }},
        {"Chains", "A chained piece loses one chain to each match it is part of before it can go.",
         [](cairo_t* c, double x, double y) {
             Gem(c, 4, x - 18, y - 18, 36);
             Overlay64(c, "chain1.png", 0, x, y, 46);
         }},
        {"Tar", "Tar matches only tar. A line of it earns a flat 500 points.",
         [](cairo_t* c, double x, double y) { PaintGenerated(c, kPieces + "tar.png", 64, 64, 0, x - 21, y - 21, 42.0 / 64); }},
        {"Coins", "Click resting coins to collect money to spend in the shop.",
         [](cairo_t* c, double x, double y) {
             Piece48(c, "coin1.png", 0, x - 26, y - 18, 32);
             Piece48(c, "coin2.png", 0, x - 8, y - 16, 36);
         }},
        {"Mana, water, pesticide", "Click bottles for mana, blue flasks to water the garden, green ones against pests.",
         [](cairo_t* c, double x, double y) {
             // The three bottles are 30 wide but stand 17 and 15 apart, so each later one partly
             // covers the one before it.
             Piece48(c, "mana_bottle.png", 0, x - 30, y - 16, 30);
             Piece48(c, "water.png", 0, x - 13, y - 20, 30);
             Piece48(c, "pesticide.png", 0, x + 2, y - 14, 30);
         }},
    };
    // The order of the table is the order on the page: the first five go down the left column, the
    // rest down the right. Item 7 gives column 1, row 2, so its corner is (408, 320). The bound
    // must follow the size of the table.
    for (int i = 0; i < 10; ++i) {
        const int col = i / 5, row = i % 5;
        const double x0 = col == 0 ? 44 : 408, y0 = 180 + row * 70;
        Roundel(cr, x0 + 34, y0 + 28, 28);
        items[i].draw(cr, x0 + 34, y0 + 28);
        // At size 12.5 a one-line title and three body lines take 67.3, which fits the row step of
        // 70; a fourth line would run into the next item. The left column's words end at 388, 20
        // short of the right column.
        Entry(cr, items[i].title, items[i].text, x0 + 74, y0 + 2, 270, 12.5);
    }
}

// Page 3: the three hammers and the eight spells.
void PageHammersSpells(cairo_t* cr) {
    Heading(cr, "Hammers and spells", 156);
    // The frame size of each hammer's picture, in file order. PaintGenerated is given it as the
    // frame's width and height, and it also sets the scale that brings all three to 52 on the
    // page.
    const int sizes[3] = {80, 84, 94};
    for (int i = 0; i < 3; ++i) {
        const double s = 52.0 / sizes[i];
        PaintGenerated(cr, kIngame + "hammer" + std::to_string(i + 1) + ".png", sizes[i], sizes[i], 8, 46 + i * 50,
                       186 + (i == 1 ? 8 : 0), s);
    }
    // The charges in these words are typed in, not read from the game's rules, so a change of
    // those rules has to be made here too.
    Entry(cr, "Three hammers",
          "Every match charges the hammers in the side panel: at 50, 120 and 260 points the first, second and third "
          "hammer is ready. Click the hammer, then click a piece on the board to smash it and the pieces around it; "
          "a right click puts it away. Matches of four, five and six or more multiply your points for a moment.",
          220, 182, 520);
    // Two rows of four. For i = 5 the name holds spell06 and the place is column 1, row 1, at (90,
    // 360). The leading zero is fixed, so the naming holds up to 9.
    for (int i = 0; i < 8; ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        PaintGenerated(cr, kIngame + "01_spell" + n + "_default.png", 44, 44, 0, 50 + (i % 4) * 40,
                       318 + (i / 4) * 42, 38.0 / 44);
    }
    PaintGenerated(cr, kIngame + "mana.png", 52, 52, 20, 88, 404, 1.0);
    Entry(cr, "Eight spells",
          "Spells are cast from their buttons in the side panel and paid for with mana: Shuffle, Chain Lightning, "
          "Chroma Frenzy, Time Stop, Bomb, Fireball, Path Clear and Chain Destroy. Some act at once, others wait "
          "for you to pick a place on the board.",
          220, 310, 520);
    Entry(cr, "Mana and the shop",
          "Collect mana bottles from the board to fill the mana jar. Buy spells and stronger spell levels in the "
          "shop with the money your matches bring.",
          220, 440, 520);
}

// The goddess: a robed figure with raised arms under her eight-rayed star.
void Goddess(cairo_t* cr, double cx, double base) {
    // base is the ground under the robe and everything is measured up from it. The glow comes
    // first so that star and figure stand in front of it.
    Glow(cr, cx, base - 86, 46, Rgb(255, 220, 150), 0.6);
    PolyPath(cr, Star(8, cx, base - 104, 14, 6, 22.5));
    Source(cr, pal::kGold);
    cairo_fill(cr);
    // Robe in tiers, as carved on the old reliefs.
    for (int t = 0; t < 4; ++t) {
        // Each tier is 16 high but starts only 15 below the last, so they overlap by one and no
        // gap shows between them. The half widths grow 14, 20, 26, 32, and the lowest hem ends at
        // base - 1.
        const double top = base - 62 + t * 15, half = 14 + t * 6;
        cairo_move_to(cr, cx - half, top + 16);
        cairo_line_to(cr, cx - half + 4, top);
        cairo_line_to(cr, cx + half - 4, top);
        cairo_line_to(cr, cx + half, top + 16);
        cairo_close_path(cr);
        Source(cr, t % 2 ? pal::kLapis : Mix(pal::kLapis, pal::kTurquoise, 0.4));
        // The path is kept because the gold outline goes along the same tier.
        cairo_fill_preserve(cr);
        GoldStroke(cr, 1);
    }
    // Arms raised in blessing, head with a horned crown.
    for (int side = -1; side <= 1; side += 2) {
        // Shoulder, elbow and hand, mirrored by side. The arms come after the robe, so the
        // shoulders lie on its top tier.
        cairo_move_to(cr, cx + side * 10, base - 58);
        cairo_line_to(cr, cx + side * 26, base - 70);
        cairo_line_to(cr, cx + side * 30, base - 88);
        Source(cr, Rgb(176, 118, 80));
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // The head spans base - 78 to base - 62 and so rests on the top of the robe. The crown begins
    // at base - 76 and has to be painted after it to sit on the brow.
    cairo_arc(cr, cx, base - 70, 8, 0, 2 * kPi);
    Source(cr, Rgb(176, 118, 80));
    cairo_fill(cr);
    PolyPath(cr, {{cx - 9, base - 76}, {cx - 7, base - 88}, {cx, base - 82}, {cx + 7, base - 88}, {cx + 9, base - 76}});
    Source(cr, pal::kGold);
    cairo_fill(cr);
}

// Page 4: building the castle, the garden and the goddess.
void PageGarden(cairo_t* cr) {
    Heading(cr, "Castles and gardens", 156);
    // Colour resources: one gem of each colour over the stones of a wall.
    cairo_rectangle(cr, 46, 198, 150, 22);
    StoneFill(cr, 46, 198, 150, 22, Rgb(196, 130, 90), Rgb(120, 66, 44), 8, 901, 0.2);
    // The gems are 22 high from y = 178, so they reach 2 into the wall that starts at 198 and seem
    // to stand on it. Seven at a step of 21 end at x = 194, inside the wall's right edge at 196.
    for (int g = 0; g < 7; ++g) Gem(cr, g, 46 + g * 21, 178, 22);
    Entry(cr, "Build the castle",
          "Every gem you take away adds to the store of its colour. After a won level, spend the colours on the "
          "next parts of the city's castle. Seven cities wait to rise again.",
          220, 180, 520);
    PaintGenerated(cr, kFx + "fx_watering_can.png", 64, 69, 0, 54, 262, 0.85);
    PaintGenerated(cr, kFx + "fx_pest_can.png", 44, 63, 0, 118, 268, 0.85);
    PaintGenerated(cr, kFx + "fx_pest.png", 64, 27, 0, 150, 296, 0.7);
    Entry(cr, "Tend the garden",
          "Plant flowers around the castle. Water them with the water you collect on the board and keep the pests "
          "away with pesticide, or they wither.",
          220, 272, 520);
    // Inside this save the gauge is laid out in its pictures' own pixels. Moving before scaling
    // keeps (40, 366) in page units, and 352 by 52 becomes 176 by 26.
    cairo_save(cr);
    cairo_translate(cr, 40, 366);
    cairo_scale(cr, 0.5, 0.5);
    PaintGenerated(cr, ".\\images\\gui\\garden\\gm_enjoy_bar_bg.png", 352, 52, 0, 0, 0);
    // Only the fill is cut, at 217 of 352, to show a partly filled gauge.
    cairo_rectangle(cr, 0, 0, 97 + 120, 52);
    cairo_clip(cr);
    PaintGenerated(cr, ".\\images\\gui\\garden\\gm_enjoy_bar_fill.png", 352, 52, 0, 0, 0);
    // The clip has to go before the frame is painted, or the frame would be cut at the same place.
    // Resetting drops every clip on the context, and the restore below brings back the one that
    // was there before the save.
    cairo_reset_clip(cr);
    PaintGenerated(cr, ".\\images\\gui\\garden\\gm_enjoy_bar_frame.png", 352, 52, 0, 0, 0);
    cairo_restore(cr);
    Entry(cr, "Delight the city",
          "A garden full of healthy flowers fills the delight gauge. A castle is complete when all its parts stand "
          "and its garden has reached the city's goal.",
          220, 358, 520);
    Roundel(cr, 118, 470, 40);
    Goddess(cr, 118, 508);
    Entry(cr, "The goddess Ishtar",
          "Ishtar watches over the gardens. Keep them lovely and she sends gifts; let them fall to ruin and her anger "
          "may strike down the last part you built.",
          220, 446, 520);
}

}  // namespace

// The wallpaper screen's help: what the paintings are and how one reaches
// the desktop. A framed painting and a sealed one show the two states.
void PageWallpapers(cairo_t* cr) {
    Heading(cr, "Wallpapers", 156);
    constexpr double kTextX = 250, kTextW = 480;
    // Paints one 120 by 80 picture with its top left corner at (x, y). The sealed flag chooses the
    // night or dusk colours and whether a seal or a glow goes on top.
    const auto painting = [cr](double x, double y, bool sealed) {
        cairo_rectangle(cr, x, y, 120, 80);
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, y, 0, y + 80);
        cairo_pattern_add_color_stop_rgb(sky, 0, sealed ? 0.1 : 0.95, sealed ? 0.13 : 0.7, sealed ? 0.34 : 0.4);
        cairo_pattern_add_color_stop_rgb(sky, 1, sealed ? 0.08 : 0.5, sealed ? 0.1 : 0.36, sealed ? 0.28 : 0.2);
        cairo_set_source(cr, sky);
        cairo_fill(cr);
        cairo_pattern_destroy(sky);
        for (int i = 0; i < 3; ++i) {
            // The terraces are 60, 44 and 28 wide and stacked upwards from y + 70, each centred on
            // x + 60.
            const double w = 60 - i * 16;
            cairo_rectangle(cr, x + 60 - w / 2, y + 70 - (i + 1) * 12, w, 12);
            Source(cr, sealed ? Rgb(60, 60, 100) : Rgb(200, 130, 80));
            cairo_fill(cr);
        }
        if (sealed) {
            cairo_arc(cr, x + 60, y + 40, 18, 0, 2 * kPi);
            Source(cr, Rgb(180, 96, 60));
            cairo_fill(cr);
            Rosette(cr, x + 60, y + 40, 9, Rgb(140, 64, 38), Rgb(100, 44, 26));
        } else {
            Glow(cr, x + 30, y + 20, 30, Rgb(255, 230, 160), 0.7);
        }
        // The frame goes on last, half a pixel outside the picture, so it covers the edges of
        // everything painted before.
        cairo_rectangle(cr, x - 0.5, y - 0.5, 121, 81);
        GoldStroke(cr, 3);
    };
    painting(90, 196, true);
    Entry(cr, "A painting for every city",
          "Each city you complete, its castle standing and its garden in bloom, unlocks a painting of it. Until "
          "then its picture waits under a clay seal.",
          kTextX, 196, kTextW);
    painting(90, 316, false);
    Entry(cr, "On your own desktop",
          "Show an unlocked painting with Previous and Next, then press Set (or Enter) and say Yes: "
          "the painting is saved in the game's folder and becomes your desktop's wallpaper.",
          kTextX, 316, kTextW);
    Entry(cr, "Where it goes",
          "The picture is kept as a bitmap file beside your saved games, so you can also choose it yourself "
          "in your desktop's settings.",
          kTextX, 436, kTextW);
}

// The other recipe files define a function of this same name and signature, so no two of them can
// be linked into one program.
void DefineRecipes(RecipeList& list) {
    // The order here gives the numbers in the file names: the first page becomes help_page1.png. A
    // new page needs the array size and the loop bound changed together.
    void (*const pages[4])(cairo_t*) = {PageMatching, PageSpecials, PageHammersSpells, PageGarden};
    for (int i = 0; i < 4; ++i) {
        // The result must be taken as a reference. With a copy, the resource mark set below would
        // not reach the recipe in the list.
        Recipe& r = list.Single(kLocal + "help_page" + std::to_string(i + 1) + ".png", 800, 600, pages[i]);
        r.resource = true;
    }
    list.Single(kLocal + "wall_help.png", 800, 600, PageWallpapers).resource = true;
}

}  // namespace assetgen
