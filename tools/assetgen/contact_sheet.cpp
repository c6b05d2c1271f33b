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
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string name, format;
    fs::path path;
    int width = 0, height = 0, fw = 0, fh = 0, frames = 0;
};

std::string Normalise(std::string s) {
    for (char& c : s) {
        if (c == '\\') c = '/';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (s.rfind("./", 0) == 0) s.erase(0, 2);
    return s;
}

void ReadManifest(const fs::path& manifest, const fs::path& dir, std::vector<Entry>& out) {
    std::ifstream in(manifest);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        Entry e;
        std::string field;
        std::vector<std::string> f;
        while (std::getline(row, field, '\t')) f.push_back(field);
        if (f.size() < 8 || f[1] == "TXT" || f[1] == "TTF") continue;
        e.name = f[0];
        e.format = f[1];
        e.width = std::stoi(f[2]);
        e.height = std::stoi(f[3]);
        e.fw = std::stoi(f[4]);
        e.fh = std::stoi(f[5]);
        e.frames = std::stoi(f[6]);
        e.path = dir / Normalise(e.name);
        out.push_back(e);
    }
}

cairo_surface_t* LoadJpeg(const fs::path& p) {
    FILE* file = std::fopen(p.c_str(), "rb");
    if (!file) return nullptr;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        auto* out = reinterpret_cast<unsigned*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            out[x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    cairo_surface_mark_dirty(s);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return s;
}

void DrawFrame(cairo_t* cr, cairo_surface_t* img, const Entry& e, int frame, double x, double y, double box) {
    const int cols = std::max(1, e.width / std::max(1, e.fw));
    const double sx = (frame % cols) * e.fw, sy = (frame / cols) * e.fh;
    const double scale = std::min(box / e.fw, box / e.fh);
    const double dx = x + (box - e.fw * scale) / 2, dy = y + (box - e.fh * scale) / 2;
    cairo_save(cr);
    cairo_rectangle(cr, dx, dy, e.fw * scale, e.fh * scale);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), scale >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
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
        fs::path ext = argv[i];
        ext.replace_extension(".resources.tsv");
        if (fs::exists(ext)) ReadManifest(ext, res_dir, entries);
    }
    fs::create_directories(out_dir);
    const int page_w = 1600, page_h = 1200, cell_w = 200, cell_h = 200;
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
            cairo_surface_t* img = e.format == "JPEG" ? LoadJpeg(e.path)
                                                      : cairo_image_surface_create_from_png(e.path.c_str());
            if (img && cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                DrawFrame(cr, img, e, 0, x + 8, y + 8, 136);
                // A few later frames of a strip beside the first.
                const int shown = std::min(e.frames - 1, 4);
                for (int k = 1; k <= shown; ++k) {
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
