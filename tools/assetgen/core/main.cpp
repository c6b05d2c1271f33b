// The generator of one recipe group: renders every recipe of the group,
// writes the files under their normalised names and the group's manifest.
//   assetgen_<group> <asset dir> <resources dir> <manifest.tsv>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "generated.h"
#include "recipe.h"
#include "writers.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Turns a list of recipes into encoded files plus two tab-separated manifests. Each recipe passes
// through Render, which draws the frames on one cairo surface, converts the pixels to straight
// RGBA and picks the encoder, and then through WriteFile. Rows for resource recipes collect in one
// manifest and the rest in the other, and both are written after the last picture. An exception
// from any step ends the run with exit code 1.
const char* FormatName(Format f) {
    switch (f) {
        case Format::Png: return "PNG";
        case Format::PngRgb: return "PNG24";
        case Format::Jpeg: return "JPEG";
        case Format::Bmp: return "BMP";
        case Format::Text: return "TXT";
    }
    return "?";
}

// Cairo keeps premultiplied native-endian ARGB; the encoders take straight RGBA.
Rgba Unpremultiply(cairo_surface_t* s) {
    cairo_surface_flush(s);
    Rgba out;
    out.width = cairo_image_surface_get_width(s);
    out.height = cairo_image_surface_get_height(s);
    out.px.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < out.width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a != 0 && a != 255) {
                // Undoes the premultiplication with rounding: alpha 128 and red 64 give (64 * 255
                // + 64) / 128 = 128. Alpha 0 is left out to avoid dividing by zero, and 255 needs
                // no change. The cap at 255 covers a channel that is larger than its alpha, which
                // would otherwise wrap in the byte cast.
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            std::uint8_t* o = &out.px[(static_cast<std::size_t>(y) * out.width + x) * 4];
            o[0] = static_cast<std::uint8_t>(r);
            o[1] = static_cast<std::uint8_t>(g);
            o[2] = static_cast<std::uint8_t>(b);
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

std::vector<std::uint8_t> Render(const Recipe& r, int& width, int& height) {
    // Text recipes have no draw function to call, so they leave before any surface is made; their
    // manifest row shows width and height 0.
    if (r.format == Format::Text) {
        width = height = 0;
        return {r.text.begin(), r.text.end()};
    }
    const int cols = StripColumns(r), rows = StripRows(r);
    width = cols * r.frame_w;
    height = rows * r.frame_h;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const bool opaque = r.format == Format::Jpeg || r.format == Format::Bmp || r.format == Format::PngRgb;
    // These formats lose their alpha in the encoder, so black goes down first and partly
    // transparent drawing blends onto it.
    if (opaque) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    for (int f = 0; f < r.frames; ++f) {
        // The save and restore pair undoes the translation, the clip and whatever state draw
        // changed, so no frame affects the next. The clip keeps a drawing that overshoots its
        // frame out of the neighbouring ones.
        cairo_save(cr);
        cairo_translate(cr, (f % cols) * r.frame_w, (f / cols) * r.frame_h);
        cairo_rectangle(cr, 0, 0, r.frame_w, r.frame_h);
        cairo_clip(cr);
        r.draw(cr, f);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    Rgba pixels = Unpremultiply(surface);
    cairo_surface_destroy(surface);
    if (opaque)
        for (std::size_t i = 3; i < pixels.px.size(); i += 4) pixels.px[i] = 255;
    switch (r.format) {
        case Format::Png: return EncodePngRgba(pixels);
        case Format::PngRgb: return EncodePngRgb(pixels);
        case Format::Jpeg: return EncodeJpeg(pixels, 92);
        case Format::Bmp: return EncodeBmp24(pixels);
        case Format::Text: break;
    }
    return {};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // Normalised names can contain folders, which have to exist before the stream can open the
    // file.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <asset dir> <resources dir> <manifest.tsv>\n", argv[0]);
        return 2;
    }
    const fs::path asset_dir = argv[1], resources_dir = argv[2], manifest = argv[3];
    // Must come before the loop below: a recipe that shows earlier pictures looks them up in this
    // directory while it is being drawn.
    SetGeneratedDir(asset_dir.string());
    try {
        RecipeList list;
        DefineRecipes(list);
        std::ostringstream embedded, external;
        const char* header = "name\tformat\twidth\theight\tframe_w\tframe_h\tframes\tbytes\n";
        embedded << header;
        external << header;
        for (const Recipe& r : list.All()) {
            int w = 0, h = 0;
            std::vector<std::uint8_t> bytes = Render(r, w, h);
            // The file gets the normalised name, while the manifest row keeps the name exactly as
            // the recipe gave it.
            WriteFile((r.resource ? resources_dir : asset_dir) / NormalisedName(r.name), bytes);
            (r.resource ? external : embedded)
                << r.name << '\t' << FormatName(r.format) << '\t' << w << '\t' << h << '\t' << r.frame_w << '\t'
                << r.frame_h << '\t' << r.frames << '\t' << bytes.size() << '\n';
        }
        auto write_text = [](const fs::path& p, const std::string& s) {
            WriteFile(p, std::vector<std::uint8_t>(s.begin(), s.end()));
        };
        write_text(manifest, embedded.str());
        fs::path ext = manifest;
        // Only the last extension is replaced, so effects.tsv becomes effects.resources.tsv beside
        // it.
        ext.replace_extension(".resources.tsv");
        write_text(ext, external.str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen %s: %s\n", kGroupName, e.what());
        return 1;
    }
    return 0;
}
