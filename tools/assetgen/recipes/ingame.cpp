// The play screen's frame and side panel: carved lapis and sandstone with
// gold trim, the menu button, eight spell buttons in four states, the mana
// orb, the four treasure chests, the three hammers with their gauge and
// burst masks, and the hourglass of the level clock.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"
#include "spell_sign.h"

using namespace art;

namespace assetgen {
// Registers the pictures of the play screen and paints them with cairo. DefineRecipes is the way
// in: it ties output paths, sizes and frame counts to the drawing routines above it, and each
// routine paints a single picture, or one frame of a strip, into the context it is handed. The
// routines share only constant tables; what varies arrives as a state, level, index or frame
// number. Random details are seeded from fixed numbers or from the item's index, not from the
// state or frame, so they hold still when the game swaps pictures. Several shapes must agree
// across routines: sockets with buttons, the round window with the orb, and the hourglass layers
// with one another.
const char* const kGroupName = "ingame";

namespace {

const std::string kDir = ".\\images\\gui\\ingame\\igi_";

// The panel frame starts at x 630; points below are in its own coordinates.
constexpr double kPanelX = 630;
// Comes to (93, 101) within the panel picture. FrameRight uses it for the ring, the cleared window
// and the gold rim, so the three stay concentric.
const Pt kOrb = {723 - kPanelX, 101};
// Unlike kOrb, these positions are in screen coordinates. FrameRight takes kPanelX off x before it
// draws, while y needs no change.
struct SpellSlot {
    const char* name;
    double x, y;  // top-left on screen
};
const SpellSlot kSpells[8] = {{"Shuffle", 759, 77},   {"Chain Lightning", 698, 16}, {"Chroma Frenzy", 742, 33},
                              {"Time Stop", 700, 138}, {"Bomb", 638, 79},            {"Fireball", 657, 121},
                              {"Path Clear", 742, 120}, {"Chain Destroy", 656, 34}};

// Lays down a rectangle as the current path and has StoneFill texture it. Each caller passes a
// different seed, so neighbouring slabs need not show the same grain.
void CarvedPanel(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, Col base, Col dark) {
    cairo_rectangle(cr, x, y, w, h);
    StoneFill(cr, x, y, w, h, base, dark, 18, seed, 0.18);
}

// The gradient is centred on the 653 by 600 picture and stays fully clear within 150 pixels of the
// centre. A corner lies about 443 pixels out, which is (443 - 150) / 310 = 0.95 of the way along,
// so its opacity reaches about 0.52.
void BackgroundLeft(cairo_t* cr) {
    // Only a soft shade over the castle snapshot, darker towards the edges.
    cairo_pattern_t* p = cairo_pattern_create_radial(326, 300, 150, 326, 300, 460);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.05, 0.12, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.05, 0.12, 0.55);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void BackgroundRight(cairo_t* cr) {
    CarvedPanel(cr, 0, 0, 147, 600, 41, pal::kLapis, pal::kLapisDeep);
}

// The stone is laid first, then the gold strip over its last four columns, then a one pixel dark
// line on the strip's inner side. Stars fall every 60 pixels from y 20 to y 500, nine in all, and
// stay clear of the strip.
void FrameLeft(cairo_t* cr) {
    CarvedPanel(cr, 0, 0, 20, 515, 42, pal::kSandstone, pal::kSandDark);
    cairo_rectangle(cr, 16, 0, 4, 515);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, 16, 0, 1, 515);
    Source(cr, pal::kGoldDark);
    cairo_fill(cr);
    for (int y = 20; y < 515; y += 60) {
        PolyPath(cr, Star(8, 8, y, 5, 2.2, -90));
        Source(cr, WithAlpha(pal::kGoldDark, 0.8));
        cairo_fill(cr);
    }
}

// Takes the centre and width of the plaque; top and height are fixed at 3 and 20, which keeps it
// above the gold line that starts at 28. The fill preserves the path because GoldStroke needs the
// same outline.
void Plaque(cairo_t* cr, double cx, double w) {
    RoundRect(cr, cx - w / 2, 3, w, 20, 6);
    Source(cr, WithAlpha(pal::kLapisDeep, 0.85));
    cairo_fill_preserve(cr);
    GoldStroke(cr, 1.6);
}

// The layers run downwards: stone, then gold from 28 to 33, then teeth from 33 to 41. The teeth
// repeat every 16 pixels, 12 wide with a gap of 4, and the last one ends at 798, inside the 800
// pixel picture.
void FrameTop(cairo_t* cr) {
    CarvedPanel(cr, 0, 0, 800, 30, 43, pal::kSandstone, pal::kSandDark);
    cairo_rectangle(cr, 0, 28, 800, 5);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 28, 800, 1.2);
    Source(cr, pal::kGoldLight);
    cairo_fill(cr);
    // A fringe of glazed teeth under the bar, like the crenellations of a city wall.
    for (double x = 0; x < 800; x += 16) {
        cairo_rectangle(cr, x + 2, 33, 12, 8);
        Source(cr, pal::kTurquoise);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 2, 39, 12, 2);
        Source(cr, pal::kTurquoiseDeep);
        cairo_fill(cr);
    }
    // Plaques behind level, lives, score, money and resources. The game
    // centres the resource count at 606 and the side panel covers the bar
    // from 630, so that plaque sits a little left of its count and ends short
    // of the panel.
    const double xs[5] = {80, 210, 354, 507, 604};
    // Paired by index with the centres in xs. The last plaque spans 604 - 24 = 580 to 604 + 24 =
    // 628, two pixels short of the panel; widening it means moving its centre left.
    const double ws[5] = {120, 110, 150, 80, 48};
    for (int i = 0; i < 5; ++i) Plaque(cr, xs[i], ws[i]);
    // Coin and jar marks beside the money and resource counts.
    cairo_arc(cr, 459, 13, 7, 0, 2 * kPi);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_arc(cr, 459, 13, 4.5, 0, 2 * kPi);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The three dots cover x 555 to 573, which fits the space between the money plaque ending at
    // 547 and the resource plaque starting at 580. Moving either plaque means checking this gap.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 558 + i * 6, 13, 3, 0, 2 * kPi);
        Source(cr, i == 0 ? Rgb(196, 62, 26) : i == 1 ? Rgb(56, 188, 70) : Rgb(30, 128, 236));
        cairo_fill(cr);
    }
}

// Paints from the back forwards: stone, lapis field, gold edge, ring, sockets, recesses, and last
// the hole for the orb. The hole has to come after the fills, since a later fill across that spot
// would close it again.
void FrameRight(cairo_t* cr) {
    CarvedPanel(cr, 0, 0, 170, 600, 44, pal::kSandstone, pal::kSandDark);
    // The inner field of lapis where the panel's parts sit.
    RoundRect(cr, 18, 40, 146, 522, 10);
    // The outline is copied before StoneFill and appended again afterwards, so the gold line
    // follows the same rounded shape without relying on the path surviving the fill. The copy
    // belongs to this function and must be destroyed. Other routines here use the same pattern.
    cairo_path_t* field = cairo_copy_path(cr);
    StoneFill(cr, 18, 40, 146, 522, Rgb(40, 60, 130), pal::kLapisDeep, 16, 45, 0.15);
    cairo_append_path(cr, field);
    GoldStroke(cr, 3);
    cairo_path_destroy(field);
    // Gold edge facing the board.
    cairo_rectangle(cr, 0, 0, 5, 600);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    // Sockets for the spell buttons around the orb.
    cairo_arc(cr, kOrb.x, kOrb.y, 58, 0, 2 * kPi);
    Source(cr, WithAlpha(pal::kGoldDark, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The ring is drawn first so that the sockets cover it where they meet. Adding 22 moves from a
    // button's top-left corner to the middle of its 44 pixel picture: the first slot gives 759 -
    // 630 + 22 = 151 and 77 + 22 = 99, which lies 58 pixels from the orb's centre and so on the
    // ring. The socket radius of 24 leaves a dark margin around the medallion of radius 19.
    for (const SpellSlot& s : kSpells) {
        const double cx = s.x - kPanelX + 22, cy = s.y + 22;
        cairo_arc(cr, cx, cy, 24, 0, 2 * kPi);
        Source(cr, Rgb(22, 28, 60));
        cairo_fill_preserve(cr);
        GoldStroke(cr, 2);
    }
    // Recesses for the chest, the hammer and the hourglass.
    const double recess[3][4] = {{44, 168, 102, 96}, {44, 280, 108, 116}, {42, 398, 104, 160}};
    for (const auto& r : recess) {
        RoundRect(cr, r[0], r[1], r[2], r[3], 12);
        Source(cr, WithAlpha(Rgb(10, 14, 36), 0.55));
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(pal::kGoldDark, 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The orb shows through a round window.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, kOrb.x, kOrb.y, 25, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_arc(cr, kOrb.x, kOrb.y, 27, 0, 2 * kPi);
    GoldStroke(cr, 4);
}

// The gold edge lies on top here, with its dark line on the lower side where it meets the stone.
// Rosettes stop at x 600, before the side panel begins at 630.
void FrameBottom(cairo_t* cr) {
    CarvedPanel(cr, 0, 0, 800, 39, 46, pal::kSandstone, pal::kSandDark);
    cairo_rectangle(cr, 0, 0, 800, 4);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 3, 800, 1);
    Source(cr, pal::kGoldDark);
    cairo_fill(cr);
    // A procession of rosettes carved along the bar.
    for (double x = 24; x < 640; x += 48) {
        // All eight circles go into one path, and cairo_arc links each to the one before by a
        // straight line. A single fill therefore paints the petals and the ground between them in
        // one even layer, without darker patches from the translucent colour; the gold centre then
        // goes on top.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            cairo_arc(cr, x + 6 * std::cos(a), 21 + 6 * std::sin(a), 2.2, 0, 2 * kPi);
        }
        Source(cr, WithAlpha(pal::kSandDark, 0.8));
        cairo_fill(cr);
        cairo_arc(cr, x, 21, 2.4, 0, 2 * kPi);
        Source(cr, pal::kGold);
        cairo_fill(cr);
    }
}

// The shape moves down one pixel when pressed, reaching y 35 in a picture 36 high, so there is
// little room for a larger shift. The seed is the same for all states, which keeps the stone
// pattern from changing under the pointer.
void MenuButton(cairo_t* cr, int state) {
    // 0 default, 1 hovered, 2 pressed. The caption is drawn by the game.
    const double dy = state == 2 ? 1 : 0;
    RoundRect(cr, 2, 2 + dy, 116, 32, 10);
    cairo_path_t* shape = cairo_copy_path(cr);
    StoneFill(cr, 0, 0, 120, 36, state == 1 ? Rgb(60, 96, 190) : pal::kLapis, pal::kLapisDeep, 10, 47, 0.15);
    cairo_append_path(cr, shape);
    GoldStroke(cr, state == 1 ? 3 : 2.4);
    cairo_path_destroy(shape);
    if (state == 1) Glow(cr, 60, 18, 50, Rgb(255, 230, 160), 0.25);
    if (state == 2) {
        RoundRect(cr, 4, 4, 112, 30, 9);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
    }
}

// Builds the button from the back: hover glow, stone disc, gold flecks, round shading, rim, sign,
// and the pressed shadow on top. The offset dy carries the disc, flecks, shading and sign
// together, so a pressed button sinks as one piece.
void SpellButton(cairo_t* cr, int spell, int state) {
    // 0 default, 1 hovered (brighter rim), 2 pressed (inset), 3 disabled (grey).
    const double cx = 22, cy = 22;
    const bool off = state == 3;
    const double dy = state == 2 ? 1 : 0;
    // Drawn before the disc, so the medallion covers the middle and only the halo beyond its edge
    // remains plain to see.
    if (state == 1) Glow(cr, cx, cy, 22, Rgb(255, 235, 170), 0.55);
    // The lapis medallion with its flecks of gold.
    cairo_arc(cr, cx, cy + dy, 19, 0, 2 * kPi);
    // The copy already includes the pressed offset. It is appended twice below, once for the
    // shading and once for the rim, because each fill or stroke uses up the current path.
    cairo_path_t* disc = cairo_copy_path(cr);
    const Col face = off ? Rgb(74, 76, 84) : (state == 1 ? Rgb(52, 86, 190) : pal::kLapis);
    StoneFill(cr, 2, 2 + dy, 40, 40, face, off ? Rgb(44, 44, 50) : pal::kLapisDeep, 8, 90 + spell, 0.2);
    if (!off) {
        // Seeded by the spell and not by the state, so the flecks sit in the same places on the
        // default, hovered and pressed pictures and differ from spell to spell.
        Rng rng(300 + spell);
        for (int i = 0; i < 9; ++i) {
            const double a = rng.Real() * 2 * kPi, r = 8 + rng.Real() * 9;
            cairo_arc(cr, cx + r * std::cos(a), cy + dy + r * std::sin(a), 0.6, 0, 2 * kPi);
            Source(cr, WithAlpha(pal::kGoldLight, 0.7));
            cairo_fill(cr);
        }
    }
    // The light starts above and to the left of the centre and darkens to the rim, which makes the
    // flat disc look domed. Pressing cuts the highlight from 0.22 to 0.05 so that it looks sunk.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 7, cy - 8 + dy, 2, cx, cy + dy, 20);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, state == 2 ? 0.05 : 0.22);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35);
    cairo_append_path(cr, disc);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_append_path(cr, disc);
    if (off) {
        Source(cr, Rgb(118, 118, 124));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    } else {
        GoldStroke(cr, state == 1 ? 3.4 : 2.6);
        if (state == 1) {
            cairo_arc(cr, cx, cy, 20.3, 0, 2 * kPi);
            Source(cr, WithAlpha(Rgb(255, 250, 220), 0.8));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    cairo_path_destroy(disc);
    // The sign takes no offset of its own, so the whole context is shifted for it; save and
    // restore keep that shift from reaching the shadow below, which adds the pixel itself.
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    SpellSign(cr, spell, off, state == 1 ? 0.25 : 0.0);
    cairo_restore(cr);
    if (state == 2) {
        // Pressed in: a shadow along the upper inside edge.
        cairo_arc(cr, cx, cy + 1, 17.5, kPi * 1.05, kPi * 1.95);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Paints dark glass, then the mana clipped to the orb, then the highlight over both, so the glass
// looks in front of the liquid. Its radius of 24 fits just inside the window of 25 that FrameRight
// clears.
void ManaOrb(cairo_t* cr, int f) {
    // Frame 0 empty .. 32 full: a glass orb filling with glowing blue mana.
    const double cx = 26, cy = 26, r = 24;
    // The strip has 33 frames, so the last index is 32 and this reaches exactly 1. Changing the
    // frame count in DefineRecipes means changing the divisor too.
    const double fill = f / 32.0;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.05, 0.07, 0.15, 0.9);
    cairo_fill(cr);
    // The empty frame leaves out the liquid altogether; otherwise the ripple could show a sliver
    // of blue at the bottom.
    if (f > 0) {
        cairo_save(cr);
        cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
        cairo_clip(cr);
        // The surface climbs from the bottom of the orb to its top: y is 50 at frame 0, 26 at
        // frame 16 and 2 at frame 32.
        const double level = cy + r - 2 * r * fill;
        cairo_move_to(cr, 0, level);
        // The steps of 4 land exactly on 52, the right edge of the frame. Adding the frame number
        // to the phase makes the ripple travel as the orb fills.
        for (int x = 0; x <= 52; x += 4) cairo_line_to(cr, x, level + 1.5 * std::sin(x * 0.35 + f * 0.5));
        cairo_line_to(cr, 52, 52);
        cairo_line_to(cr, 0, 52);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, level, 0, cy + r);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.8, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.25, 0.85);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        Glow(cr, cx, level + 6, 16, Rgb(180, 230, 255), 0.4 * fill);
        cairo_restore(cr);
    }
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - 9, cy - 10, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(glass, 0.35, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.6, 0.8, 1, 0.25);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
}

// The order matters: the open lid goes behind, the gems in front of it, and the body over both to
// hide the lower part of the heap. The closing lid and the lock plate come last.
void Chest(cairo_t* cr, int w, int h, int frames, int level, int f) {
    // Frames 0..4 fill with gems as resources come in; the rest close the lid.
    const double lid_close = frames > 5 && f >= 5 ? std::min(1.0, (f - 4.0) / (frames - 5.0)) : 0.0;
    const double bx = w * 0.1, bw = w * 0.8, by = h * 0.45, bh = h * 0.5;
    const Col woods[4] = {Rgb(130, 80, 40), Rgb(150, 96, 54), Rgb(110, 60, 40), Rgb(70, 50, 90)};
    const Col bands[4] = {pal::kBronze, pal::kGold, pal::kGold, pal::kGoldLight};
    // Lid, open behind the chest, lowering as it closes.
    const double open_h = bh * 0.7 * (1 - lid_close);
    if (open_h > 1) {
        RoundRect(cr, bx, by - open_h, bw, open_h, 4);
        Source(cr, Mix(woods[level], Rgb(0, 0, 0), 0.35));
        cairo_fill(cr);
    }
    // Treasure heap.
    const int fill = std::min(f, 4);
    // Reseeded with the same number on each frame, so a gem keeps its column and turn as others
    // join it. Only its height changes, since the spread is scaled by fill and the heap swells
    // with each step.
    Rng rng(level * 10 + 3);
    const Col gems[7] = {Rgb(224, 226, 238), Rgb(196, 62, 26), Rgb(236, 148, 20), Rgb(246, 226, 30),
                         Rgb(56, 188, 70),   Rgb(30, 128, 236), Rgb(168, 48, 200)};
    // Five gems are added per step, from none at frame 0 to twenty at frame 4. The count then
    // stays at twenty, and the lid does the rest.
    for (int i = 0; i < fill * 5; ++i) {
        const double x = bx + 6 + rng.Real() * (bw - 12), y = by + 4 - rng.Real() * fill * 3.5;
        PolyPath(cr, Regular(5 + i % 3, x, y, 4.5, rng.Range(0, 90)));
        Source(cr, gems[i % 7]);
        cairo_fill(cr);
    }
    if (fill > 0) Glow(cr, bx + bw / 2, by, bw * 0.4, Rgb(255, 230, 150), 0.15 * fill);
    // Body.
    RoundRect(cr, bx, by, bw, bh, 5);
    cairo_path_t* body = cairo_copy_path(cr);
    StoneFill(cr, bx, by, bw, bh, woods[level], Mix(woods[level], Rgb(0, 0, 0), 0.5), 4, 70 + level, 0.2);
    cairo_append_path(cr, body);
    GoldStroke(cr, 2.2);
    cairo_path_destroy(body);
    for (double x : {bx + bw * 0.22, bx + bw * 0.78}) {
        cairo_rectangle(cr, x - 3, by, 6, bh);
        Source(cr, bands[level]);
        cairo_fill(cr);
    }
    // Closed lid on top when shut.
    if (lid_close > 0) {
        const double lh = bh * 0.45 * lid_close;
        RoundRect(cr, bx - 2, by - lh, bw + 4, lh + 3, 6);
        Source(cr, Mix(woods[level], Rgb(255, 255, 255), 0.1));
        cairo_fill_preserve(cr);
        GoldStroke(cr, 2);
    }
    // Lock plate.
    RoundRect(cr, bx + bw / 2 - 6, by + 3, 12, 12, 2);
    Source(cr, bands[level]);
    cairo_fill(cr);
    cairo_arc(cr, bx + bw / 2, by + 9, 1.8, 0, 2 * kPi);
    Source(cr, Rgb(30, 20, 10));
    cairo_fill(cr);
    if (level == 3) Sparkle(cr, bx + bw * 0.8, by - 4, 8, Rgb(255, 255, 230), 4, f * 9.0, 0.8);
}

// The size is the side of the square frame, and DefineRecipes reads it for the picture's
// dimensions. Hammer derives its lengths from it, so drawing and canvas scale together.
struct HammerLook {
    int size;
    Col head, head_dark, handle, trim;
};
const HammerLook kHammers[3] = {
    // Literal colours: the palette's constants live in another file and may
    // not be made yet when this table is.
    {80, Rgb(205, 140, 72), Rgb(112, 66, 30), Rgb(120, 80, 45), Rgb(255, 222, 130)},  // bronze mallet
    {84, Rgb(52, 84, 186), Rgb(18, 30, 96), Rgb(90, 60, 40), Rgb(224, 176, 64)},      // lapis war hammer
    {94, Rgb(246, 204, 92), Rgb(150, 100, 20), Rgb(40, 60, 130), Rgb(48, 170, 168)},  // golden maul
};

// Draws hammer `index` at rest about its frame centre; `glow` 0..1 for the
// ready pulse. The three read apart by shape as well as colour: a round-ended
// mallet, a war hammer with a back spike, a broad maul with a gem.
void Hammer(cairo_t* cr, int index, double glow, bool grey, bool mask) {
    const HammerLook& h = kHammers[index];
    const double s = h.size, c = s / 2;
    // The mask test comes first, so it wins if both flags are set. Grey weighs the channels by
    // brightness, then compresses and lifts them: pure white becomes about 0.80 and black 0.08,
    // with a little more blue than red or green.
    auto colour = [&](Col col) {
        if (mask) return Rgb(255, 0, 0);  // the emitter reads the red channel
        if (!grey) return col;
        const double l = 0.3 * col.r + 0.59 * col.g + 0.11 * col.b;
        return Col{l * 0.72 + 0.08, l * 0.72 + 0.08, l * 0.74 + 0.09, col.a};  // dull stone
    };
    // Fills the current path but leaves it in place, so a call to outline straight after strokes
    // the same shape and uses it up. The stops drop alpha, which suits the solid colours passed
    // here.
    auto gradient = [&](double x0, double y0, double x1, double y1, Col a, Col b) {
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
        const Col ca = colour(a), cb = colour(b);
        cairo_pattern_add_color_stop_rgb(p, 0, ca.r, ca.g, ca.b);
        cairo_pattern_add_color_stop_rgb(p, 1, cb.r, cb.g, cb.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
    };
    auto outline = [&](double w) {
        Source(cr, colour(Rgb(30, 20, 10)));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    if (glow > 0 && !grey && !mask) Glow(cr, c, c, c * 0.95, Rgb(255, 220, 140), 0.45 * glow);
    cairo_save(cr);
    // From here the origin is the frame's centre and the hammer is drawn upright along y, head at
    // the top. The turn of an eighth circle then leans the head to the upper left.
    cairo_translate(cr, c, c);
    cairo_rotate(cr, -kPi / 4);
    const double len = s * 0.8;             // head top to handle end
    const double top = -len / 2;
    // Head width and height are shares of the frame that grow with the index: 0.46 and 0.22 for
    // the first, 0.58 and 0.30 for the last. For size 80 that gives a head of 36.8 by 17.6 in a
    // hammer 64 long.
    const double hw = s * (0.46 + 0.06 * index), hh = s * (0.22 + 0.04 * index);
    // Handle: wood with a leather grip and a pommel.
    const double grip = 3.5 + 1.2 * index;
    // The handle starts two pixels inside the head, which is painted later and hides the joint.
    RoundRect(cr, -grip, top + hh - 2, 2 * grip, len - hh + 2, grip);
    gradient(-grip, 0, grip, 0, Mix(h.handle, Rgb(255, 255, 255), 0.25), Mix(h.handle, Rgb(0, 0, 0), 0.35));
    outline(1.2);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, -grip - 0.5, top + len * (0.62 + 0.07 * i), 2 * grip + 1, len * 0.035);
        Source(cr, colour(Rgb(70, 40, 22)));
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, top + len - 1, grip + 1.5, 0, 2 * kPi);
    Source(cr, colour(h.trim));
    cairo_fill_preserve(cr);
    outline(1);
    // Head.
    const double hx = -hw / 2, hy = top;
    if (index == 0) {
        RoundRect(cr, hx, hy, hw, hh, hh * 0.45);
    } else if (index == 1) {
        cairo_move_to(cr, hx + hw * 0.18, hy);
        cairo_line_to(cr, hx + hw, hy);
        cairo_line_to(cr, hx + hw, hy + hh);
        cairo_line_to(cr, hx + hw * 0.18, hy + hh);
        cairo_line_to(cr, hx - hw * 0.12, hy + hh / 2);  // the back spike
        cairo_close_path(cr);
    } else {
        RoundRect(cr, hx, hy, hw, hh, 3);
    }
    gradient(0, hy, 0, hy + hh, Mix(h.head, Rgb(255, 255, 255), 0.3), h.head_dark);
    outline(1.5);
    // Bands and faces.
    const double bw = 3 + index;
    // The two positions mirror each other, one pixel clear of the handle on either side, so
    // thicker handles push the bands outwards.
    for (double x : {-grip - bw - 1.0, grip + 1.0}) {
        cairo_rectangle(cr, x, hy - 1, bw, hh + 2);
        Source(cr, colour(h.trim));
        cairo_fill_preserve(cr);
        outline(0.8);
    }
    cairo_rectangle(cr, hx + hw - 4, hy + 2, 3, hh - 4);  // striking face
    Source(cr, colour(Mix(h.head, Rgb(255, 255, 255), 0.55)));
    cairo_fill(cr);
    if (index == 2) {
        PolyPath(cr, Regular(6, hx + hw * 0.3, hy + hh / 2, hh * 0.28, 0));
        Source(cr, colour(h.trim));
        cairo_fill_preserve(cr);
        outline(1);
        cairo_arc(cr, hx + hw * 0.3 - hh * 0.08, hy + hh / 2 - hh * 0.08, hh * 0.07, 0, 2 * kPi);
        Source(cr, colour(Rgb(230, 255, 250)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Placed after the restore, so it is measured from the frame's corner and is not turned with
    // the hammer. Its size, turn and strength all follow the pulse.
    if (glow > 0 && !grey && !mask)
        Sparkle(cr, c + s * 0.12, c - s * 0.22, 5 + 7 * glow, Rgb(255, 255, 230), 4, glow * 45, glow);
}

void HammerGauge(cairo_t* cr) {
    // A ring round the hammer icon; the game plots its pixels by angle as points grow.
    const double cx = 55, cy = 62;
    // Draws 340 short arcs clockwise from 110 degrees, blending gold into red-orange. Each is 1.5
    // degrees long but starts 1 degree after the last, and the overlap hides the seams. The last
    // ends at 450.5 degrees, which leaves a gap of 19.5 degrees near the bottom.
    for (int i = 0; i < 340; ++i) {
        const double a0 = (110 + i) * kPi / 180, a1 = (111.5 + i) * kPi / 180;
        const double t = i / 340.0;
        cairo_arc(cr, cx, cy, 50, a0, a1);
        const Col c = Mix(Rgb(255, 200, 80), Rgb(255, 90, 40), t);
        Source(cr, c);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 54, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Traces both bulbs as one closed outline, mirrored about x 47 with a neck two pixels wide. The
// neck is fixed at y 82, so top and bottom must add up to 164 for equal bulbs, as 14 with 150 and
// 16 with 148 do. It starts a new path, so anything pending is dropped.
void HourglassBulbPath(cairo_t* cr, double top, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 20, top);
    cairo_line_to(cr, 74, top);
    cairo_curve_to(cr, 74, top + 45, 50, 70, 48, 82);
    cairo_curve_to(cr, 50, 94, 74, bottom - 45, 74, bottom);
    cairo_line_to(cr, 20, bottom);
    cairo_curve_to(cr, 20, bottom - 45, 44, 94, 46, 82);
    cairo_curve_to(cr, 44, 70, 20, top + 45, 20, top);
    cairo_close_path(cr);
}

// Shadow and glass are separate pictures made from the same outline. The shadow also covers the
// caps, at the same places where HourglassFront draws them, and the colour set for the bulbs still
// applies to that second fill.
void HourglassBack(cairo_t* cr, bool shadow) {
    if (shadow) {
        HourglassBulbPath(cr, 14, 150);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        RoundRect(cr, 6, 2, 82, 12, 4);
        RoundRect(cr, 6, 150, 82, 12, 4);
        cairo_fill(cr);
        return;
    }
    HourglassBulbPath(cr, 14, 150);
    cairo_set_source_rgba(cr, 0.55, 0.7, 0.9, 0.28);
    cairo_fill(cr);
}

// The sand is drawn as plain shapes wider than the glass, and the clip gives them the curve of the
// bulbs. The clip outline is two pixels shorter at each end than the glass.
void HourglassSand(cairo_t* cr, int f) {
    // Frame 0 full top .. 22 empty top, the lower bulb filling in step.
    const double t = f / 22.0;
    cairo_save(cr);
    HourglassBulbPath(cr, 16, 148);
    cairo_clip(cr);
    const Col sand = Rgb(232, 196, 120);
    // The upper surface sinks from 30 to 80 while the lower peak rises from 148 to 96. At frame
    // 11, t is 0.5, which puts them at 55 and 122.
    const double top_level = 30 + 50 * t;  // surface of the upper heap
    // At t = 1 the surface stands at 80 and the block ends at 82, so without this test two rows of
    // sand would remain at the neck.
    if (t < 1) {
        cairo_move_to(cr, 10, top_level);
        cairo_line_to(cr, 84, top_level);
        cairo_line_to(cr, 84, 82);
        cairo_line_to(cr, 10, 82);
        cairo_close_path(cr);
        Source(cr, sand);
        cairo_fill(cr);
    }
    const double heap = 148 - 52 * t;  // top of the lower cone
    cairo_move_to(cr, 10, 148);
    cairo_line_to(cr, 47, heap);
    cairo_line_to(cr, 84, 148);
    cairo_close_path(cr);
    Source(cr, Mix(sand, Rgb(180, 130, 70), 0.25));
    cairo_fill(cr);
    // The falling thread exists only while sand is moving, so the first and last frames show none.
    // It shortens as the cone grows, since it ends at the peak.
    if (t > 0 && t < 1) {
        cairo_rectangle(cr, 46.3, 80, 1.6, heap - 80);
        Source(cr, sand);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The topmost layer: the glass edge and a curved highlight first, then caps and posts over the
// ends of the outline. The posts span 14 to 150, exactly between the two caps.
void HourglassFront(cairo_t* cr) {
    HourglassBulbPath(cr, 14, 150);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 28, 22);
    cairo_curve_to(cr, 28, 45, 40, 62, 43, 72);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Carved caps and gold posts.
    for (double y : {2.0, 150.0}) {
        RoundRect(cr, 6, y, 82, 12, 4);
        cairo_path_t* cap = cairo_copy_path(cr);
        StoneFill(cr, 6, y, 82, 12, pal::kTerracotta, Rgb(100, 44, 24), 6, 80 + static_cast<int>(y), 0.2);
        cairo_append_path(cr, cap);
        GoldStroke(cr, 2);
        cairo_path_destroy(cap);
    }
    for (double x : {12.0, 82.0}) {
        cairo_rectangle(cr, x - 2.5, 14, 5, 136);
        Source(cr, pal::kGold);
        cairo_fill(cr);
        cairo_rectangle(cr, x - 2.5, 14, 1.5, 136);
        Source(cr, pal::kGoldLight);
        cairo_fill(cr);
    }
}

}  // namespace

// Registers each picture with its size and painter. The lambdas capture loop variables by value,
// so each recipe keeps its own numbers even if it is drawn after the loop has moved on.
void DefineRecipes(RecipeList& list) {
    list.Single(kDir + "00_bg_left.png", 653, 600, BackgroundLeft);
    list.Single(kDir + "00_bg_right.png", 147, 600, BackgroundRight);
    list.Single(kDir + "03_bg_left.png", 20, 515, FrameLeft);
    list.Single(kDir + "03_bg_top.png", 800, 46, FrameTop);
    list.Single(kDir + "03_bg_right.png", 170, 600, FrameRight);
    list.Single(kDir + "03_bg_bottom.png", 800, 39, FrameBottom);
    // The order must match the state numbers that MenuButton and SpellButton test. The menu button
    // uses only the first three.
    const char* states[4] = {"default", "hovered", "pressed", "disabled"};
    for (int s = 0; s < 3; ++s)
        list.Single(kDir + "02_btn_menu_" + states[s] + ".png", 120, 36, [s](cairo_t* cr) { MenuButton(cr, s); });
    for (int spell = 0; spell < 8; ++spell) {
        for (int s = 0; s < 4; ++s) {
            // File names count from 1 and are padded to two digits, so spell 0 becomes 01 and
            // spell 7 becomes 08.
            const std::string n = (spell < 9 ? "0" : "") + std::to_string(spell + 1);
            list.Single(kDir + "01_spell" + n + "_" + states[s] + ".png", 44, 44,
                        [spell, s](cairo_t* cr) { SpellButton(cr, spell, s); });
        }
    }
    list.Strip(kDir + "mana.png", 52, 52, 33, ManaOrb);
    // Each row is frame width, frame height and frame count. Chest also receives the count,
    // because it sets the pace at which the lid closes.
    const int chest[4][3] = {{90, 86, 6}, {86, 84, 20}, {84, 80, 20}, {92, 99, 20}};
    for (int level = 0; level < 4; ++level) {
        const int w = chest[level][0], h = chest[level][1], n = chest[level][2];
        list.Strip(kDir + "04_treasure" + std::to_string(level) + ".png", w, h, n,
                   [w, h, n, level](cairo_t* cr, int f) { Chest(cr, w, h, n, level, f); });
    }
    for (int i = 0; i < 3; ++i) {
        const int s = kHammers[i].size;
        const std::string base = kDir + "hammer" + std::to_string(i + 1);
        list.Strip(base + ".png", s, s, 32,
                   [i](cairo_t* cr, int f) { Hammer(cr, i, 0.5 + 0.5 * std::sin(f * 2 * kPi / 32), false, false); });
        list.Single(base + "_gray.png", s, s, [i](cairo_t* cr) { Hammer(cr, i, 0, true, false); });
        // Burst mask: 24-bit, lit where particles rise from the hammer's outline.
        list.Single(base + "_map.png", s, s, [i](cairo_t* cr) { Hammer(cr, i, 0, false, true); }, Format::PngRgb);
    }
    list.Single(kDir + "hammer_load.png", 110, 124, HammerGauge);
    // The shadow, background, sand and foreground pictures share one size, 94 by 164, and one
    // coordinate system, so they line up when laid over each other at the same point.
    list.Single(kDir + "timeinfo_shadow.png", 94, 164, [](cairo_t* cr) { HourglassBack(cr, true); });
    list.Single(kDir + "timeinfo_background.png", 94, 164, [](cairo_t* cr) { HourglassBack(cr, false); });
    // The 23 frames give indices 0 to 22, matching the divisor in HourglassSand; the two must
    // change together.
    list.Strip(kDir + "timeinfo_sand.png", 94, 164, 23, HourglassSand);
    list.Single(kDir + "timeinfo_part.png", 4, 4, [](cairo_t* cr) { Glow(cr, 2, 2, 2, Rgb(240, 210, 140), 1); });
    list.Single(kDir + "timeinfo_foreground.png", 94, 164, HourglassFront);
}

}  // namespace assetgen
