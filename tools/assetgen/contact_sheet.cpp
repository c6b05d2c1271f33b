// Review pages for the generated art: every picture of the given manifests,
// scaled into a grid cell with a few frames of its strip and its name.
//   assetgen_contact_sheet <asset dir> <resources dir> <out dir> <manifest>...
#include <cairo.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns manifest rows into Entry records, then renders them as PNG pages of labelled thumbnails,
// along with one composed mock screen. main gathers the entries, has BoardPreview write the mock
// screen, then fills grids of 8 by 6 cells, loading each picture just before it is drawn and
// releasing it right after. DrawFrame cuts a frame out of a strip by the sizes in its Entry, while
// Board takes frame sizes from its callers and keeps loaded surfaces in a cache. Both sides share
// LoadJpeg, because cairo's own loader handles PNG only. Order matters in the drawing code, since
// later paint covers earlier paint.
struct Entry {
    std::string name, format;
    fs::path path;
    int width = 0, height = 0, fw = 0, fh = 0, frames = 0;
};

// Slashes are unified before the prefix is stripped, so ".\Images\A.PNG" first becomes
// "./images/a.png" and then "images/a.png". Repeated "./" prefixes all go.
std::string Normalise(std::string s) {
    for (char& c : s) {
        if (c == '\\') c = '/';
        // std::tolower needs a value in the unsigned char range; a plain negative char would be
        // undefined behaviour.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (s.rfind("./", 0) == 0) s.erase(0, 2);
    return s;
}

// Appends to `out` and leaves what is there, so several manifests add up in the order they are
// read. A manifest that cannot be opened yields no lines and adds nothing.
void ReadManifest(const fs::path& manifest, const fs::path& dir, std::vector<Entry>& out) {
    std::ifstream in(manifest);
    std::string line;
    // The first line is read and dropped, so data starts on the second line.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        Entry e;
        std::string field;
        std::vector<std::string> f;
        while (std::getline(row, field, '\t')) f.push_back(field);
        // The size test must come first, since it guards the indexing after it. A blank line gives
        // no fields and is dropped here, and so are text and font rows, which have no picture to
        // show.
        if (f.size() < 8 || f[1] == "TXT" || f[1] == "TTF") continue;
        e.name = f[0];
        e.format = f[1];
        // These columns must begin with a number, as std::stoi throws otherwise.
        e.width = std::stoi(f[2]);
        e.height = std::stoi(f[3]);
        e.fw = std::stoi(f[4]);
        e.fh = std::stoi(f[5]);
        e.frames = std::stoi(f[6]);
        e.path = dir / Normalise(e.name);
        out.push_back(e);
    }
}

// Returns a surface the caller must destroy, or null when the file cannot be opened.
cairo_surface_t* LoadJpeg(const fs::path& p) {
    FILE* file = std::fopen(p.c_str(), "rb");
    if (!file) return nullptr;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager has to be in place before the decompressor is created, because creation
    // can already report errors through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // Must sit between reading the header, which sets a default, and starting decompression, which
    // fixes it. Asking for RGB gives the three bytes per pixel that the row buffer and the loop
    // below count on.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg advances output_scanline during the read, so the row number is taken before the
        // call.
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        // Rows are found by stride, which cairo may make wider than the pixels need. Each pixel is
        // one native 32-bit word: red 255, green 128, blue 0 is stored as 0xFFFF8000.
        auto* out = reinterpret_cast<unsigned*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            out[x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    // Tells cairo that the pixels were changed behind its back; it pairs with the flush before the
    // writing.
    cairo_surface_mark_dirty(s);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return s;
}

// Frames are counted left to right, then top to bottom. In a picture 192 wide with 48-wide frames
// there are 4 columns, so frame 5 sits in column 1 of row 1.
void DrawFrame(cairo_t* cr, cairo_surface_t* img, const Entry& e, int frame, double x, double y, double box) {
    const int cols = std::max(1, e.width / std::max(1, e.fw));
    const double sx = (frame % cols) * e.fw, sy = (frame / cols) * e.fh;
    // The smaller ratio makes the whole frame fit without distortion. A 64x32 frame in a box of
    // 136 gets 2.125, becomes 136x68 and is moved down 34 to sit in the middle.
    const double scale = std::min(box / e.fw, box / e.fh);
    const double dx = x + (box - e.fw * scale) / 2, dy = y + (box - e.fh * scale) / 2;
    cairo_save(cr);
    // Without this clip the neighbouring frames of the strip would be painted too.
    cairo_rectangle(cr, dx, dy, e.fw * scale, e.fh * scale);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img, -sx, -sy);
    // The filter belongs to the pattern made by the line above, so it can only be set after it.
    // From double size upwards, pixels stay hard-edged; below that they are smoothed.
    cairo_pattern_set_filter(cairo_get_source(cr), scale >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A mock play screen built from the generated pieces, so the art can be judged
// together at the smallest cell size (33 px) the game uses.
class Board {
public:
    // The context is borrowed: the board never destroys it, and it must stay valid for as long as
    // anything is drawn.
    Board(cairo_t* cr, const fs::path& dir) : cr_(cr), dir_(dir) {}
    ~Board() {
        // Failed loads are cached as null, which cairo_surface_destroy accepts.
        for (auto& [name, s] : cache_) cairo_surface_destroy(s);
    }
    // Frame `frame` of a strip with frames of fw x fh, drawn with its top-left at (x, y), scaled.
    void Draw(const std::string& name, int fw, int fh, int frame, double x, double y, double scale,
              double alpha = 1.0, bool additive = false) {
        // A picture that did not load is skipped silently and leaves a gap in the mock screen.
        cairo_surface_t* s = Get(name);
        if (!s) return;
        const int w = cairo_image_surface_get_width(s);
        const int cols = std::max(1, w / fw);
        cairo_save(cr_);
        // Moving before scaling keeps x and y in screen pixels, while the frame size and source
        // offset below stay in picture pixels.
        cairo_translate(cr_, x, y);
        cairo_scale(cr_, scale, scale);
        cairo_rectangle(cr_, 0, 0, fw, fh);
        cairo_clip(cr_);
        cairo_set_source_surface(cr_, s, -(frame % cols) * fw, -(frame / cols) * fh);
        // Adding brightens what is already there instead of covering it. The restore below brings
        // the normal operator back.
        if (additive) cairo_set_operator(cr_, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
    }
    // Centred on (cx, cy).
    void DrawCentred(const std::string& name, int fw, int fh, int frame, double cx, double cy, double scale,
                     double alpha = 1.0, bool additive = false) {
        Draw(name, fw, fh, frame, cx - fw * scale / 2, cy - fh * scale / 2, scale, alpha, additive);
    }
    // Treats the picture as a strip of one frame in its own size, drawn unscaled.
    void Whole(const std::string& name, double x, double y) {
        cairo_surface_t* s = Get(name);
        if (!s) return;
        Draw(name, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), 0, x, y, 1);
    }

private:
    // The cache owns the returned surface, so callers must not destroy it. Failures are remembered
    // as well, so a missing file is tried once per board.
    cairo_surface_t* Get(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second;
        const fs::path p = dir_ / name;
        cairo_surface_t* s = p.extension() == ".jpg" ? LoadJpeg(p) : cairo_image_surface_create_from_png(p.c_str());
        // The loaders fail in different ways: LoadJpeg can return null, while cairo returns a
        // surface carrying an error status. Both end up as null.
        if (s && cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
        cache_[name] = s;
        return s;
    }
    cairo_t* cr_;
    fs::path dir_;
    std::map<std::string, cairo_surface_t*> cache_;
};

// Paints back to front: background, tiles, border, pieces, then the frame and side panel. Variety
// comes from arithmetic on the cell coordinates, so each run lays out the same board.
void BoardPreview(const fs::path& asset_dir, const fs::path& out) {
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(surf);
    cairo_set_source_rgb(cr, 0.35, 0.3, 0.25);
    cairo_paint(cr);
    Board b(cr, asset_dir);
    const std::string ig = "images/gui/ingame/igi_";
    b.Whole(ig + "00_bg_left.png", 0, 0);
    b.Whole(ig + "00_bg_right.png", 653, 0);
    const int cell = 33, cols = 14, rows = 13;
    // 33 / 48 = 0.6875 shrinks a 48-pixel tile to exactly one cell; the other pieces are scaled
    // from the same factor.
    const double x0 = 70, y0 = 78, ps = cell / 48.0;
    // Two holes: a pair side by side and a single cell.
    auto is_void = [](int x, int y) { return (y == 5 && (x == 5 || x == 6)) || (y == 9 && x == 10); };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            if (is_void(x, y)) continue;
            // Cell (0,0) gives 0 and gets the empty tile, (1,0) gives 1, and (3,0) gives 2, since
            // 21 % 5 is not 0 but 3 % 3 is.
            const int layers = (x * 7 + y * 3) % 5 == 0 ? 0 : ((x + y) % 3 == 0 ? 2 : 1);
            const char* tile = layers == 0 ? "images/tiles/tile_empty.png"
                               : layers == 1 ? "images/tiles/tile1.png" : "images/tiles/tile2.png";
            b.Draw(tile, 48, 48, (x * 5 + y) % (layers == 2 ? 4 : 7), x0 + x * cell, y0 + y * cell, ps);
        }
    // Border: full sides round the board, outer corners, and the holes' own edging.
    const std::string t = "images/tiles/border_";
    // Border thickness on screen, 8.25 pixels. The outer border lies wholly outside the cells by
    // this amount.
    const double w = 12 * ps;
    for (int x = 0; x < cols; ++x) {
        b.Draw(t + "side_n_full.png", 48, 12, 0, x0 + x * cell, y0 - w, ps);
        b.Draw(t + "side_s_full.png", 48, 12, 0, x0 + x * cell, y0 + rows * cell, ps);
    }
    for (int y = 0; y < rows; ++y) {
        b.Draw(t + "side_w_full.png", 12, 48, 0, x0 - w, y0 + y * cell, ps);
        b.Draw(t + "side_e_full.png", 12, 48, 0, x0 + cols * cell, y0 + y * cell, ps);
    }
    b.Draw(t + "c1_nw.png", 12, 12, 0, x0 - w, y0 - w, ps);
    b.Draw(t + "c1_ne.png", 12, 12, 0, x0 + cols * cell, y0 - w, ps);
    b.Draw(t + "c1_sw.png", 12, 12, 0, x0 - w, y0 + rows * cell, ps);
    b.Draw(t + "c1_se.png", 12, 12, 0, x0 + cols * cell, y0 + rows * cell, ps);
    // Edges a hole from the inside; `left` and `right` say which sides are closed. Across a cell,
    // 8.25 of corner, 16.5 of side and 8.25 of corner add up to 33. The top edge uses the "s"
    // picture because it is the south end of the tiles above it.
    auto hole = [&](int x, int y, bool left, bool right) {
        const double cx = x0 + x * cell, cy = y0 + y * cell;
        b.Draw(t + "side_s.png", 24, 12, 0, cx + w, cy, ps);
        b.Draw(t + "side_n.png", 24, 12, 0, cx + w, cy + cell - w, ps);
        if (left) b.Draw(t + "side_e.png", 12, 24, 0, cx, cy + w, ps);
        if (right) b.Draw(t + "side_w.png", 12, 24, 0, cx + cell - w, cy + w, ps);
        b.Draw(t + (left ? "c3_nw.png" : "c2_enw.png"), 12, 12, 0, cx, cy, ps);
        b.Draw(t + (right ? "c3_ne.png" : "c2_enw.png"), 12, 12, 0, cx + cell - w, cy, ps);
        b.Draw(t + (right ? "c3_se.png" : "c2_esw.png"), 12, 12, 0, cx + cell - w, cy + cell - w, ps);
        b.Draw(t + (left ? "c3_sw.png" : "c2_esw.png"), 12, 12, 0, cx, cy + cell - w, ps);
    };
    // These calls must match is_void. The pair is open where its two cells touch, so the left one
    // closes only on its left and the right one only on its right.
    hole(5, 5, true, false);
    hole(6, 5, false, true);
    hole(10, 9, true, true);
    // Pieces with the odd special among them.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            if (is_void(x, y)) continue;
            const double cx = x0 + x * cell + cell / 2.0, cy = y0 + y * cell + cell / 2.0;
            const int k = (x * 3 + y * 5 + (x * y) % 4) % 7;
            // Runs from 0 to 28. Six values replace the gem, seven put something over it, and the
            // rest leave it plain: cell (1,3) gives 32 % 29 = 3 and takes the first branch.
            const int special = (x * 11 + y * 7) % 29;
            if (special == 3) {
                b.DrawCentred("images/pieces/multicolor.png", 48, 48, 4, cx, cy, ps * 0.9);
            } else if (special == 5) {
                b.DrawCentred("images/pieces/launcher.png", 48, 48, 0, cx, cy, ps * 0.9);
            } else if (special == 9) {
                b.DrawCentred("images/pieces/coin2.png", 48, 48, 0, cx, cy, ps * 0.9);
            } else if (special == 13) {
                b.DrawCentred("images/pieces/mana_bottle.png", 48, 48, 0, cx, cy, ps * 0.9);
            } else if (special == 17) {
                b.DrawCentred("images/pieces/tar.png", 64, 64, 0, cx, cy, 0.8 * ps);
            } else if (special == 21) {
                b.DrawCentred("images/pieces/bottom_line.png", 48, 48, 0, cx, cy, ps * 0.9);
            } else {
                const std::string g = "images/pieces/gem" + std::to_string(k);
                // Painted before the gem so that the glow shows around it rather than on top.
                b.DrawCentred("images/pieces/halo" + std::to_string(k) + ".png", 64, 64, 0, cx, cy, ps * 0.9 * 0.78,
                              0.5, true);
                b.DrawCentred(g + ".png", 56, 56, (x + y) % 9 == 0 ? 12 : 0, cx, cy, ps * 0.9);
                if (special == 1) b.DrawCentred("images/pieces/chain1.png", 64, 64, 0, cx, cy, ps * 0.9);
                if (special == 7) b.DrawCentred("images/pieces/chain2.png", 64, 64, 0, cx, cy, ps * 0.9);
                if (special == 11) b.DrawCentred("images/pieces/frozen.png", 64, 64, 0, cx, cy, ps * 0.9);
                if (special == 15)
                    b.DrawCentred("images/pieces/pumpkinx9.png", 54, 54, 0, cx + 2 + 5 * ps, cy + 2 + 5 * ps,
                                  ps * 0.9 * 0.7);
                if (special == 19)
                    b.DrawCentred("images/pieces/golden.png", 48, 48, 0, cx, cy, ps * 0.9 * 0.8, 0.35);
                // Tile overlays start at the cell corner in full tile scale, so they cover the
                // whole cell, unlike the pieces, which are shrunk by 0.9 about the centre.
                if (special == 23) b.Draw("images/tiles/tile_proxy.png", 48, 48, 0, cx - cell / 2.0, cy - cell / 2.0, ps);
                if (special == 25)
                    b.Draw("images/tiles/tile_selected.png", 48, 48, 0, cx - cell / 2.0, cy - cell / 2.0, ps);
            }
        }
    // Frame and side panel.
    b.Whole(ig + "03_bg_left.png", 0, 46);
    b.Whole(ig + "03_bg_top.png", 0, 0);
    b.Draw(ig + "mana.png", 52, 52, 20, 697, 75, 1);
    b.Whole(ig + "03_bg_right.png", 630, 0);
    b.Whole(ig + "03_bg_bottom.png", 0, 561);
    b.Whole(ig + "timeinfo_shadow.png", 668, 398);
    b.Whole(ig + "timeinfo_background.png", 677, 400);
    // The sand has to come between the background and the foreground, which share its origin.
    b.Draw(ig + "timeinfo_sand.png", 94, 164, 8, 677, 400, 1);
    b.Whole(ig + "timeinfo_foreground.png", 677, 400);
    const double spells[8][2] = {{759, 77}, {698, 16}, {742, 33}, {700, 138}, {638, 79}, {657, 121}, {742, 120}, {656, 34}};
    for (int i = 0; i < 8; ++i)
        b.Whole(ig + "01_spell0" + std::to_string(i + 1) + (i == 3 ? "_disabled.png" : "_default.png"), spells[i][0],
                spells[i][1]);
    b.Draw(ig + "04_treasure1.png", 86, 84, 3, 679, 180, 1);
    b.Whole(ig + "hammer_load.png", 675, 276);
    b.Draw(ig + "hammer2.png", 84, 84, 0, 690, 301, 1);
    b.Whole(ig + "02_btn_menu_default.png", 668, 561);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surf, out.c_str());
    cairo_surface_destroy(surf);
    std::printf("%s\n", out.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <asset dir> <resources dir> <out dir> <manifest>...\n", argv[0]);
        return 2;
    }
    const fs::path asset_dir = argv[1], res_dir = argv[2], out_dir = argv[3];
    std::vector<Entry> entries;
    for (int i = 4; i < argc; ++i) {
        ReadManifest(argv[i], asset_dir, entries);
        // An optional companion list beside the manifest: "art.tsv" leads to "art.resources.tsv".
        // Its names are resolved against the resources directory instead.
        fs::path ext = argv[i];
        ext.replace_extension(".resources.tsv");
        if (fs::exists(ext)) ReadManifest(ext, res_dir, entries);
    }
    fs::create_directories(out_dir);
    BoardPreview(asset_dir, out_dir / "board_preview.png");
    const int page_w = 1600, page_h = 1200, cell_w = 200, cell_h = 200;
    // 1600 / 200 = 8 across and 1200 / 200 = 6 down make 48 cells a page. With 100 entries, pages
    // start at 0, 48 and 96, and the last one holds four.
    const int per_row = page_w / cell_w, per_page = per_row * (page_h / cell_h);
    int page = 0;
    for (std::size_t start = 0; start < entries.size(); start += per_page, ++page) {
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page_w, page_h);
        cairo_t* cr = cairo_create(surf);
        cairo_set_source_rgb(cr, 0.16, 0.15, 0.18);
        cairo_paint(cr);
        for (std::size_t i = start; i < std::min(entries.size(), start + per_page); ++i) {
            const Entry& e = entries[i];
            const int slot = static_cast<int>(i - start);
            const double x = (slot % per_row) * cell_w, y = (slot / per_row) * cell_h;
            // Half light, half dark ground: glows show on the dark, shadows on the light.
            cairo_rectangle(cr, x + 4, y + 4, cell_w - 8, 72);
            cairo_set_source_rgb(cr, 0.07, 0.07, 0.1);
            cairo_fill(cr);
            cairo_rectangle(cr, x + 4, y + 76, cell_w - 8, 72);
            cairo_set_source_rgb(cr, 0.42, 0.4, 0.38);
            cairo_fill(cr);
            // The manifest's format column picks the loader here, whereas Board goes by the file
            // extension.
            cairo_surface_t* img = e.format == "JPEG" ? LoadJpeg(e.path)
                                                      : cairo_image_surface_create_from_png(e.path.c_str());
            if (img && cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                DrawFrame(cr, img, e, 0, x + 8, y + 8, 136);
                // A few later frames of a strip beside the first.
                const int shown = std::min(e.frames - 1, 4);
                for (int k = 1; k <= shown; ++k) {
                    // Spreads the samples over the strip and ends on its last frame: 21 frames
                    // give 5, 10, 15 and 20, and 3 frames give 1 and 2.
                    const int frame = k * (e.frames - 1) / shown;
                    DrawFrame(cr, img, e, frame, x + 148, y + 8 + (k - 1) * 35, 32);
                }
            } else {
                cairo_set_source_rgb(cr, 1, 0.2, 0.2);
                cairo_move_to(cr, x + 20, y + 70);
                cairo_show_text(cr, "UNREADABLE");
            }
            if (img) cairo_surface_destroy(img);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 10);
            cairo_set_source_rgb(cr, 0.95, 0.92, 0.85);
            std::string label = Normalise(e.name);
            const auto slash = label.rfind('/');
            std::string file = slash == std::string::npos ? label : label.substr(slash + 1);
            std::string folder = slash == std::string::npos ? "" : label.substr(0, slash);
            cairo_move_to(cr, x + 6, y + 162);
            cairo_show_text(cr, file.c_str());
            cairo_set_source_rgb(cr, 0.65, 0.62, 0.58);
            cairo_move_to(cr, x + 6, y + 175);
            cairo_show_text(cr, folder.c_str());
            char dims[96];
            std::snprintf(dims, sizeof dims, "%dx%d x%d  (%dx%d) %s", e.fw, e.fh, e.frames, e.width, e.height,
                          e.format.c_str());
            cairo_move_to(cr, x + 6, y + 188);
            cairo_show_text(cr, dims);
        }
        cairo_destroy(cr);
        const fs::path out = out_dir / ("page" + std::to_string(page + 1) + ".png");
        cairo_surface_write_to_png(surf, out.c_str());
        cairo_surface_destroy(surf);
        std::printf("%s\n", out.c_str());
    }
    return 0;
}
