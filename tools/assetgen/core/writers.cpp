// PNG, JPEG and BMP encoding into memory.
#include "writers.h"

#include <png.h>
#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>

#include "platform/bmp_write.h"

namespace assetgen {
namespace {

// Encodes straight RGBA pixels into byte vectors held in memory, one picture row at a time. The
// two PNG entry points share one encoder that differs only in whether alpha is copied, and its
// output arrives through a libpng write callback. JPEG goes through a buffer that libjpeg
// allocates, and BMP through a pair of row and sink callbacks.
void PngWriteToVector(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}
void PngFlush(png_structp) {}

std::vector<std::uint8_t> EncodePng(const Rgba& img, bool alpha) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point, so it has to be set before the calls
    // below that can fail. The structs are released before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("png encoding failed");
    }
    png_set_write_fn(png, &out, PngWriteToVector, PngFlush);
    png_set_IHDR(png, info, img.width, img.height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    const int channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(img.width) * channels);
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* src = &img.px[static_cast<std::size_t>(y) * img.width * 4];
        // The source always steps by 4 bytes a pixel and the row by 3 or 4; with 3 channels the
        // alpha byte is simply never copied.
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < channels; ++c) row[x * channels + c] = src[x * 4 + c];
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePngRgba(const Rgba& img) { return EncodePng(img, true); }
std::vector<std::uint8_t> EncodePngRgb(const Rgba& img) { return EncodePng(img, false); }

std::vector<std::uint8_t> EncodeJpeg(const Rgba& img, int quality) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long mem_size = 0;
    // libjpeg allocates and grows this buffer itself and stores its address and size in the two
    // variables, which therefore must outlive the compression.
    jpeg_mem_dest(&cinfo, &mem, &mem_size);
    cinfo.image_width = static_cast<JDIMENSION>(img.width);
    cinfo.image_height = static_cast<JDIMENSION>(img.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the quality comes
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(img.width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint8_t* src = &img.px[static_cast<std::size_t>(cinfo.next_scanline) * img.width * 4];
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) row[x * 3 + c] = src[x * 4 + c];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Finishing flushes the last bytes and settles mem_size, so the copy has to wait for it.
    // Destroying the compressor does not release the output buffer, hence the separate free.
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> out(mem, mem + mem_size);
    jpeg_destroy_compress(&cinfo);
    free(mem);
    return out;
}

std::vector<std::uint8_t> EncodeBmp24(const Rgba& img) {
    std::vector<std::uint8_t> out;
    // Hands over picture row y, counted from the top, with red and blue swapped because BMP stores
    // blue first.
    const auto row = [&](int y, std::uint8_t* bgr) {
        const std::uint8_t* src = &img.px[static_cast<std::size_t>(y) * img.width * 4];
        for (int x = 0; x < img.width; ++x) {
            bgr[x * 3 + 0] = src[x * 4 + 2];
            bgr[x * 3 + 1] = src[x * 4 + 1];
            bgr[x * 3 + 2] = src[x * 4 + 0];
        }
    };
    const auto sink = [&](const std::uint8_t* bytes, std::size_t n) {
        out.insert(out.end(), bytes, bytes + n);
        return true;
    };
    // A failed write gives an empty vector, not a partial picture or an exception.
    if (!plat::Bmp24_Write(img.width, img.height, row, sink)) out.clear();
    return out;
}

}  // namespace assetgen
