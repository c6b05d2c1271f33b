// The dialogs of play and its rewards: the in-game menu's lapis tablet hung
// on gold chains, the level-won sandstone stele with its reward icons, and
// the wallpaper screen's frame and backdrop.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "play_dialogs";

namespace {

const std::string kDir = ".\\images\\gui\\dlgs\\";

// The in-game menu: 256 wide so the 220-pixel buttons sit 18 in from each
// side; the rows 0..31 hold only chain, two links a repeat, so the game can
// repeat them up to the top of the screen.
constexpr int kMenuW = 256, kMenuH = 250, kChainRepeat = 32;
constexpr double kChainX[2] = {46, 210};

void ChainLinks(cairo_t* cr, double x, double y0, double y1) {
    cairo_save(cr);
    cairo_rectangle(cr, x - 8, y0, 16, y1 - y0);
    cairo_clip(cr);
    for (double y = y0 - 16; y < y1 + 16; y += 16) {
        // Edge-on link.
        RoundRect(cr, x - 1.6, y - 6, 3.2, 12, 1.5);
        Source(cr, pal::kGoldDark);
        cairo_fill(cr);
        // Face-on link over it, an open oval.
        cairo_save(cr);
        cairo_translate(cr, x, y + 8);
        cairo_scale(cr, 4.6, 8.4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        GoldStroke(cr, 2.4);
    }
    cairo_restore(cr);
}

void MenuTablet(cairo_t* cr) {
    const double top = 40, w = kMenuW, h = kMenuH;
    for (double x : kChainX) ChainLinks(cr, x, 0, top + 6);
    // Shadow, lapis glazed body, gold rims.
    RoundRect(cr, 5, top + 5, w - 8, h - top - 6, 14);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.38);
    cairo_fill(cr);
    RoundRect(cr, 2, top, w - 6, h - top - 4, 14);
    StoneFill(cr, 2, top, w - 6, h - top - 4, pal::kLapis, pal::kLapisDeep, 7, 901, 0.25);
    RoundRect(cr, 2, top, w - 6, h - top - 4, 14);
    Sheen(cr, top, top + 40, Rgb(255, 255, 255), 0.18, 0);
    cairo_new_path(cr);
    RoundRect(cr, 3, top + 1, w - 8, h - top - 6, 13);
    GoldStroke(cr, 2.8);
    // A deeper field behind the buttons, so the plaques' gold rims read.
    RoundRect(cr, 11, 72, w - 24, h - 82, 9);
    StoneFill(cr, 11, 72, w - 24, h - 82, Mix(pal::kLapisDeep, pal::kNight, 0.35), pal::kNight, 9, 902, 0.2);
    RoundRect(cr, 11, 72, w - 24, h - 82, 9);
    Sheen(cr, 72, 86, Rgb(0, 0, 0), 0.45, 0);
    cairo_new_path(cr);
    RoundRect(cr, 11.5, 72.5, w - 25, h - 83, 9);
    GoldStroke(cr, 1.4);
    // Rings where the chains hold the tablet.
    for (double x : kChainX) {
        cairo_arc(cr, x, top + 6, 6, 0, 2 * kPi);
        GoldStroke(cr, 2.6);
        Stud(cr, x, top + 14, 3.2);
    }
    // The crest: a rosette medallion between gold wings, above the buttons.
    const double cx = (w - 4) / 2, cy = top + 16;
    GoldWings(cr, cx, cy, 18, 52, 8, 3, 5, 2.4);
    cairo_arc(cr, cx, cy, 14, 0, 2 * kPi);
    Source(cr, pal::kLapisDeep);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 2.2);
    Rosette(cr, cx, cy, 11, pal::kGold, pal::kTurquoise);
    // Glazed tile row along the foot of the crest.
    for (int i = 0; i < 17; ++i) {
        const double tx = 24 + i * 12.4, ty = top + 27;
        PolyPath(cr, {{tx + 5, ty}, {tx + 9, ty + 3.5}, {tx + 5, ty + 7}, {tx + 1, ty + 3.5}});
        Source(cr, i % 2 ? pal::kTerracotta : pal::kTurquoise);
        cairo_fill(cr);
    }
    for (const Pt& c : {Pt{16, h - 14}, Pt{w - 20, h - 14}}) Stud(cr, c.x, c.y, 3);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    static_assert(kChainRepeat % 16 == 0, "the chain repeat holds whole links");
    list.Single(kDir + "IGMenu_frame.png", kMenuW, kMenuH, MenuTablet);
}

}  // namespace assetgen
