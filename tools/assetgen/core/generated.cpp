// Reading back pictures drawn earlier in the build.
#include "generated.h"

#include <algorithm>
#include <stdexcept>

#include "recipe.h"

namespace assetgen {

namespace {
// Reads single frames back out of PNG files found under the directory held in g_dir.
// SetGeneratedDir has to run before either reader, because paths are built from that shared string
// and the normalised name. PaintGenerated goes through LoadGeneratedFrame, so each call decodes
// the whole picture again.
std::string g_dir;

std::string FileOf(const std::string& name) { return g_dir + "/" + NormalisedName(name); }
}  // namespace

void SetGeneratedDir(const std::string& dir) { g_dir = dir; }

cairo_surface_t* LoadGeneratedFrame(const std::string& name, int frame_w, int frame_h, int frame) {
    cairo_surface_t* whole = cairo_image_surface_create_from_png(FileOf(name).c_str());
    if (cairo_surface_status(whole) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(whole);
        throw std::runtime_error("generated picture missing: " + name);
    }
    const int cols = std::max(1, cairo_image_surface_get_width(whole) / frame_w);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame_w, frame_h);
    cairo_t* cr = cairo_create(out);
    // The column count comes from the picture's width, so frame_w must match the recipe's. With
    // frame_w 300, an 1800-pixel-wide strip has 6 columns and frame 8 sits at column 2, row 1: the
    // source shifts by (-600, -frame_h).
    cairo_set_source_surface(cr, whole, -(frame % cols) * frame_w, -(frame / cols) * frame_h);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(whole);
    return out;
}

void PaintGenerated(cairo_t* cr, const std::string& name, int frame_w, int frame_h, int frame, double x, double y,
                    double scale, double alpha) {
    cairo_surface_t* s = LoadGeneratedFrame(name, frame_w, frame_h, frame);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

}  // namespace assetgen
