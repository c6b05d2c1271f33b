// Review sheets of the castles: per city the empty site and the city after
// each completed build level, the ghost over the empty site, and every
// build-menu button. assetgen_castle_sheets <out dir> <asset dir>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "castles/scene.h"

using namespace castles;

namespace {

// Composes one PNG per city, with a grid of half-size stage panels on top and the button images
// below. The main loop works out the sheet's size first, then has DrawStage paint each panel
// inside its own clip and lays the shared footprint surface over the last one. Buttons are read
// from the asset folder, so they show what is stored there and not a fresh drawing.
void Label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    // `y` is the text's baseline, which is why callers pass a value a little above the panel.
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <out dir> <asset dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1], assets = argv[2];
    std::filesystem::create_directories(out);
    for (int c = 0; c < cities::kCityCount; ++c) {
        const cities::CityDef& city = cities::All()[c];
        // With 4 levels there are 6 panels: 0 is the empty site, 1 to 4 show levels 0 to 3, and 5
        // is the ghost.
        const int panels = city.levels + 2;  // empty site, each level, ghost
        // Rows round up, so 6 panels take 2 rows and 7 take 3.
        const int cols = 3, rows = (panels + cols - 1) / cols;
        const double scale = 0.5;
        // Panel size is the 800 by 600 screen times `scale`; change them together.
        const int pw = 400, ph = 300, pad = 22;
        const int btn_rows = 2;
        // The two button rows hold 20 buttons at ten per row. Two panel rows give a sheet of 1232
        // by 904.
        const int W = cols * (pw + 8) + 8, H = rows * (ph + pad) + btn_rows * 110 + 40;
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
        cairo_paint(cr);
        for (int i = 0; i < panels; ++i) {
            // The extra `pad` leaves room for the label above each panel.
            const double x = 8 + (i % cols) * (pw + 8), y = (i / cols) * (ph + pad) + pad;
            const bool ghost = i == panels - 1;
            const int level = ghost ? -1 : i - 1;
            Label(cr, x, y - 6,
                  std::string(city.name) + (ghost ? ": ghost over the empty site"
                                                  : level < 0 ? ": empty site" : ": level " + std::to_string(level) + " built"));
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            // Set after the scaling, so the clip is in screen units and keeps a stage from
            // spilling into its neighbours.
            cairo_rectangle(cr, 0, 0, 800, 600);
            cairo_clip(cr);
            DrawStage(cr, c, level);
            if (ghost) {
                cairo_surface_t* fp = Footprints(c);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
                // Only the footprint's alpha counts here, tinting the parts' shapes white at 35
                // percent. The surface belongs to the cache and is not destroyed.
                cairo_mask_surface(cr, fp, 0, 0);
            }
            cairo_restore(cr);
        }
        // Buttons: every part that can be bought.
        int b = 0;
        const double by = rows * (ph + pad) + 24;
        Label(cr, 8, by - 6, std::string(city.name) + ": part buttons");
        for (const cities::PartDef& p : city.parts) {
            if (p.Auxiliary()) continue;
            const std::filesystem::path btn = assets / "images" / "castles" /
                                              (std::string(city.file_stem) + "_level" + std::to_string(p.level) + "_part" +
                                               std::to_string(p.part) + "_btn.png");
            cairo_surface_t* img = cairo_image_surface_create_from_png(btn.string().c_str());
            // Cairo returns an error surface, not null, for an unreadable file. The slot then
            // stays empty, but `b` still advances, so later buttons keep their places.
            if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                // Button 13 lands in column 3 of the second row, at x = 368.
                const double x = 8 + (b % 10) * 120, y = by + (b / 10) * 106;
                cairo_set_source_surface(cr, img, x, y);
                cairo_paint(cr);
            }
            cairo_surface_destroy(img);
            ++b;
        }
        cairo_destroy(cr);
        cairo_surface_write_to_png(sheet, (out / (std::string(city.file_stem) + ".png")).string().c_str());
        cairo_surface_destroy(sheet);
    }
    return 0;
}
