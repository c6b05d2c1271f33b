// The spells' signs: one drawing per spell, each in its own ink.
#include "spell_sign.h"

#include <cmath>
#include <vector>

#include "art.h"

namespace art {

namespace {

// Each spell's own colour, so the eight signs are told apart by hue as well as shape.
const Col kSignInk[8] = {Rgb(120, 235, 225), Rgb(255, 236, 110), Rgb(255, 255, 255), Rgb(246, 210, 120),
                         Rgb(214, 112, 64),  Rgb(255, 150, 40),  Rgb(150, 226, 120), Rgb(214, 220, 232)};

// Greys a colour for the disabled state.
Col Greyed(Col c) {
    // The weights add up to 1, so white stays at full value here. The mix then keeps three
    // quarters of it, 1.0 becoming 0.75, which leaves a disabled sign dimmer as well as
    // colourless.
    const double v = 0.3 * c.r + 0.55 * c.g + 0.15 * c.b;
    return Mix(Rgb(0, 0, 0), Col{v, v, v, c.a}, 0.75);
}

}  // namespace

// Shapes are painted from back to front. Only case 0 clears the path first, so the caller must
// come with an empty one or its leftovers are drawn too. Line cap, join and source stay changed on
// return. A number outside 0..6 gets the default sign.
void SpellSign(cairo_t* cr, int spell, bool grey, double bright) {
    const double cx = 22, cy = 22;
    // Sets the source, which holds until the next call, so several fills and strokes below share
    // one ink. Grey wins: `bright` has no effect on a disabled sign.
    auto ink = [&](Col c) {
        Col k = grey ? Greyed(c) : Mix(c, Rgb(255, 255, 255), bright);
        Source(cr, k);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (spell) {
        case 0: {  // Shuffle: a whirl of three arms
            for (int k = 0; k < 3; ++k) {
                const double a0 = k * 2 * kPi / 3;
                cairo_new_path(cr);
                for (int i = 0; i <= 24; ++i) {
                    // The radius grows from 2 to 13 while the arm turns 2.6 radians, about 149
                    // degrees. Halfway, at i = 12, the radius is 7.5 and the turn 1.3.
                    const double t = i / 24.0, a = a0 + t * 2.6, r = 2 + 11 * t;
                    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
                    if (i == 0) cairo_move_to(cr, x, y);
                    else cairo_line_to(cr, x, y);
                }
                cairo_set_line_width(cr, 3.2 - k * 0.2);
                ink(kSignInk[0]);
                cairo_stroke(cr);
            }
            cairo_arc(cr, cx, cy, 2.5, 0, 2 * kPi);
            ink(Rgb(255, 255, 255));
            cairo_fill(cr);
            break;
        }
        case 1:  // Chain Lightning: a forked bolt
            cairo_move_to(cr, cx + 1, cy - 14);
            cairo_line_to(cr, cx - 6, cy - 1);
            cairo_line_to(cr, cx - 1, cy - 1);
            cairo_line_to(cr, cx - 6, cy + 14);
            cairo_line_to(cr, cx + 6, cy - 4);
            cairo_line_to(cr, cx + 1, cy - 4);
            cairo_line_to(cr, cx + 7, cy - 14);
            cairo_close_path(cr);
            ink(kSignInk[1]);
            cairo_fill(cr);
            // The fork.
            cairo_move_to(cr, cx - 1, cy - 1);
            cairo_line_to(cr, cx + 5, cy + 5);
            cairo_line_to(cr, cx + 11, cy + 4);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            break;
        case 2: {  // Chroma Frenzy: a gem cut in rainbow bands
            const std::vector<Pt> gem = {{cx - 12, cy - 4}, {cx - 6, cy - 11}, {cx + 6, cy - 11},
                                         {cx + 12, cy - 4}, {cx, cy + 13}};
            // cairo_clip can only narrow the clip, so the restore is what lifts it. Without that,
            // the outer half of the gem's outline would be cut away.
            cairo_save(cr);
            PolyPath(cr, gem);
            cairo_clip(cr);
            const Col bands[6] = {Rgb(236, 60, 40), Rgb(246, 150, 30), Rgb(246, 226, 40),
                                  Rgb(60, 200, 80), Rgb(50, 130, 240), Rgb(168, 60, 210)};
            for (int i = 0; i < 6; ++i) {
                // Bands are 26 / 6, about 4.33, apart and 0.5 wider than that, so no seam shows
                // between their soft edges. They run from cx - 13 to cx + 13.5, just past the
                // gem's 12 on either side.
                cairo_rectangle(cr, cx - 13 + i * 26.0 / 6, cy - 12, 26.0 / 6 + 0.5, 26);
                ink(bands[i]);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            // The clip used up the path, so the gem is laid again. The facet lines join it as
            // further sub-paths and one stroke draws them all.
            PolyPath(cr, gem);
            cairo_move_to(cr, cx - 12, cy - 4);
            cairo_line_to(cr, cx + 12, cy - 4);
            cairo_move_to(cr, cx - 5, cy - 4);
            cairo_line_to(cr, cx, cy + 13);
            cairo_line_to(cr, cx + 5, cy - 4);
            cairo_set_line_width(cr, 1.3);
            ink(Rgb(255, 255, 255, 0.9));
            cairo_stroke(cr);
            break;
        }
        case 3:  // Time Stop: a sun-dial, its shadow standing still
            cairo_arc(cr, cx, cy + 1, 12, 0, 2 * kPi);
            cairo_set_line_width(cr, 2.2);
            ink(kSignInk[3]);
            cairo_stroke(cr);
            // The marks gather in one path, 30 degrees apart, for a single stroke in the ring's
            // ink.
            for (int h = 0; h < 12; ++h) {
                const double a = h * kPi / 6;
                cairo_move_to(cr, cx + 9 * std::cos(a), cy + 1 + 9 * std::sin(a));
                cairo_line_to(cr, cx + 11 * std::cos(a), cy + 1 + 11 * std::sin(a));
            }
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // Gnomon and its shadow.
            cairo_move_to(cr, cx - 2, cy + 1);
            cairo_line_to(cr, cx + 1, cy - 10);
            cairo_line_to(cr, cx + 3, cy + 1);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, cx, cy + 1);
            cairo_line_to(cr, cx + 9, cy + 6);
            cairo_set_line_width(cr, 2.4);
            ink(Rgb(60, 40, 20, 0.9));
            cairo_stroke(cr);
            break;
        case 4:  // Bomb: a clay pot bomb with a burning fuse
            cairo_arc(cr, cx - 1, cy + 3, 10, 0, 2 * kPi);
            ink(kSignInk[4]);
            cairo_fill(cr);
            cairo_arc(cr, cx - 4, cy, 3.5, 0, 2 * kPi);
            ink(Rgb(255, 210, 170, 0.7));
            cairo_fill(cr);
            cairo_rectangle(cr, cx + 2, cy - 9, 6, 5);
            ink(Rgb(150, 80, 40));
            cairo_fill(cr);
            cairo_move_to(cr, cx + 5, cy - 9);
            cairo_curve_to(cr, cx + 6, cy - 13, cx + 10, cy - 11, cx + 11, cy - 15);
            cairo_set_line_width(cr, 1.8);
            ink(Rgb(230, 220, 190));
            cairo_stroke(cr);
            // Sparkle is given its colour directly, bypassing `ink`, so it would stay yellow on a
            // disabled button.
            if (!grey) Sparkle(cr, cx + 11, cy - 15, 6, Rgb(255, 220, 90), 4, 20, 1);
            break;
        case 5: {  // Fireball: a ball of flame with its tail
            // The tail goes first so that the ball, painted next, covers the join at its broad
            // end.
            cairo_move_to(cr, cx - 14, cy - 12);
            cairo_curve_to(cr, cx - 6, cy - 8, cx, cy - 6, cx + 7, cy - 4);
            cairo_line_to(cr, cx - 2, cy + 7);
            cairo_curve_to(cr, cx - 5, cy, cx - 9, cy - 6, cx - 14, cy - 12);
            ink(Rgb(230, 70, 20, 0.85));
            cairo_fill(cr);
            cairo_arc(cr, cx + 3, cy + 3, 8, 0, 2 * kPi);
            ink(kSignInk[5]);
            cairo_fill(cr);
            cairo_arc(cr, cx + 4, cy + 4, 4, 0, 2 * kPi);
            ink(Rgb(255, 240, 160));
            cairo_fill(cr);
            break;
        }
        case 6: {  // Path Clear: stepping stones across
            const Pt stones[4] = {{cx - 10, cy + 9}, {cx - 3, cy + 2}, {cx + 4, cy - 4}, {cx + 11, cy - 10}};
            for (int i = 0; i < 4; ++i) {
                cairo_save(cr);
                cairo_translate(cr, stones[i].x, stones[i].y);
                // The squash acts on the arc as it is laid, and the path keeps it after the
                // restore. The first stone has radii 4.6 and 2.99; the last is down to 3.7 across,
                // as if farther off.
                cairo_scale(cr, 1.0, 0.65);
                cairo_arc(cr, 0, 0, 4.6 - i * 0.3, 0, 2 * kPi);
                cairo_restore(cr);
                ink(kSignInk[6]);
                cairo_fill(cr);
            }
            break;
        }
        default:  // Chain Destroy: a chain broken in two, a spark in the gap
            cairo_set_line_width(cr, 3);
            ink(kSignInk[7]);
            cairo_save(cr);
            cairo_translate(cr, cx - 8, cy + 5);
            cairo_rotate(cr, -0.5);
            cairo_scale(cr, 1.0, 0.6);
            // Leaving out 0.7 radians on either side of angle 0 opens the link by about 80 degrees
            // toward its partner. The second link is turned by kPi, so its opening faces back.
            cairo_arc(cr, 0, 0, 6.5, 0.7, 2 * kPi - 0.7);
            // Restoring before the stroke keeps the pen round and 3 wide. Stroked under the scale,
            // the line would thin to 1.8 in one direction.
            cairo_restore(cr);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, cx + 8, cy - 5);
            cairo_rotate(cr, -0.5);
            cairo_scale(cr, 1.0, 0.6);
            cairo_arc(cr, 0, 0, 6.5, kPi + 0.7, 3 * kPi - 0.7);
            cairo_restore(cr);
            cairo_stroke(cr);
            if (!grey) Sparkle(cr, cx, cy, 10, Rgb(255, 250, 200), 4, 45, 1.5);
            break;
    }
}

}  // namespace art
