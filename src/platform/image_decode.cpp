// PNG (libpng) and JPEG (libjpeg-turbo) decoding from memory, and the PNG
// writer for frame captures. Damaged data gives no picture, never a crash:
// both libraries report errors by long jump back into the decoder.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/image_data.h"

namespace plat {
namespace {

// A side limit alone would admit 16384 x 16384 = 268,435,456 pixels, four times kMaxPixels
// (67,108,864), so the decoders test the area as well.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = 64ull << 20;  // 256 MB as BGRA
// Set when something fails; a successful decode leaves the earlier text in place, so it only means
// something right after a failure.
std::string g_last_error;

// ---- PNG ----

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    // Never exceeds size: PngRead advances it only after checking what is left.
    std::size_t pos;
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Comparing with the remainder, not adding n to pos, cannot overflow. With size 100 and pos
    // 90, a request for 20 exceeds the 10 left; png_error jumps away, so the copy below is not
    // reached.
    if (n > src->size - src->pos) png_error(png, "truncated data");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

void PngError(png_structp png, png_const_charp msg) {
    // The temporary strings are gone by the end of this statement, before the jump, which would
    // skip their destructors. libpng requires that its error handler does not return.
    g_last_error = std::string("png: ") + msg;
    png_longjmp(png, 1);
}
// Warnings are dropped: they neither fail the picture nor replace the last error text.
void PngWarning(png_structp, png_const_charp) {}

// With `keep` false the picture is decoded row over row into one row, only
// to find whether it decodes: every check and error of the full decode,
// without its memory. With `bgra` an opaque picture comes as BGRA too, its
// alpha filled in (`opaque` says which it was).
std::optional<PixelBuffer> DecodePng(Bytes bytes, bool keep, bool bgra = false, bool* opaque = nullptr) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    PngSource src{bytes.data, bytes.size, 0};
    // Filled before the jump target so nothing with a destructor is created after setjmp.
    auto* result = new std::optional<PixelBuffer>();
    std::vector<png_bytep>* rows = new std::vector<png_bytep>();
    // Every png_error below comes back here with a nonzero value. `rows` and `result` were set
    // before setjmp and are not reassigned, so the pointers still hold and whatever the decode had
    // filled in is freed through them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete rows;
        delete result;
        return std::nullopt;
    }
    // Set before the header is read, so that png_read_info itself refuses a side over the limit.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_read_fn(png, &src, PngRead);
    png_read_info(png, info);

    const png_byte colour = png_get_color_type(png, info);
    // Transparency may also come from a tRNS chunk, as in a palette picture, which png_set_expand
    // turns into a full alpha channel.
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);  // palette, low grey depths and tRNS to full channels
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    const bool four = alpha || bgra;
    if (four) png_set_bgr(png);  // BGRA bytes; opaque pictures stay RGB unless asked
    // Adds a fourth byte of 255 after B, G and R. Only for pictures without alpha, as the others
    // already have four channels.
    if (four && !alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes `info` describe the rows after the transforms, so the channel count read below is that
    // of the output: an opaque 8-bit grey picture asked for as BGRA goes from 1 channel to 4.
    png_read_update_info(png, info);

    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    // Multiplied in 64 bits. 16384 x 4096 is exactly the limit and passes; 16384 x 4097 does not.
    if (static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > kMaxPixels) png_error(png, "picture too large");
    const std::size_t channels = png_get_channels(png, info);
    // libpng writes rows by its own channel count, so a mismatch with the buffer's format would
    // run past the end of a row.
    if (channels != (four ? 4u : 3u)) png_error(png, "unexpected channel layout");
    if (opaque) *opaque = !alpha;
    result->emplace(PixelBuffer::Make(w, keep ? h : 1, four ? PixelFormat::BGRA32 : PixelFormat::RGB24));
    PixelBuffer& out = **result;
    if (out.data.empty()) png_error(png, "empty picture");
    rows->resize(h);
    // Without `keep` every row pointer names the same single row: its contents end up meaningless,
    // and only whether the read succeeds counts.
    for (int y = 0; y < h; ++y) (*rows)[y] = out.data.data() + static_cast<std::size_t>(keep ? y : 0) * out.pitch;
    png_read_image(png, rows->data());
    // No libpng call follows, so no jump can skip the destructor of `done`.
    png_destroy_read_struct(&png, &info, nullptr);
    std::optional<PixelBuffer> done = std::move(*result);
    delete rows;
    delete result;
    return done;
}

void PngWrite(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// Memory needs no flushing, but the function must exist: given null, libpng may install its
// default, which takes the io pointer for a FILE.
void PngFlush(png_structp) {}

// ---- JPEG ----

struct JpegError {
    // Must stay the first member: JpegFail casts the jpeg_error_mgr pointer libjpeg holds back to
    // the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegFail(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    // The message is saved before the jump, which ends in the setjmp branch of whichever function
    // is reading; error_exit must not return to libjpeg.
    g_last_error = std::string("jpeg: ") + text;
    std::longjmp(err->jump, 1);
}

// libjpeg only warns about a file cut short and fills the rest with grey;
// a truncated picture must fail instead.
void JpegMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings. Only the early end of data becomes a failure; other warnings
    // and trace messages are ignored.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) JpegFail(cinfo);
}

std::optional<PixelBuffer> DecodeJpeg(Bytes bytes, bool keep, bool bgra = false) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    // The defaults go in first and the two handlers replace theirs after. All of it precedes
    // jpeg_create_decompress, which can already report an error.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegMessage;
    auto* result = new std::optional<PixelBuffer>();
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete result;
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data, static_cast<unsigned long>(bytes.size));
    jpeg_read_header(&cinfo, TRUE);
    // Checked before jpeg_start_decompress and the pixel buffer take memory for the full size. The
    // jump reuses the cleanup above.
    if (cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide ||
        static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height > kMaxPixels) {
        g_last_error = "jpeg: picture too large";
        std::longjmp(err.jump, 1);
    }
    // Has to sit between jpeg_read_header, which sets the default, and jpeg_start_decompress,
    // which acts on it. The BGRA layout is libjpeg-turbo's extension and fills alpha with 255.
    cinfo.out_color_space = bgra ? JCS_EXT_BGRA : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != (bgra ? 4 : 3)) {
        g_last_error = "jpeg: unexpected channel layout";
        std::longjmp(err.jump, 1);
    }
    result->emplace(PixelBuffer::Make(static_cast<int>(cinfo.output_width),
                                      keep ? static_cast<int>(cinfo.output_height) : 1,
                                      bgra ? PixelFormat::BGRA32 : PixelFormat::RGB24));
    PixelBuffer& out = **result;
    // jpeg_read_scanlines advances output_scanline itself, so it serves as both loop counter and
    // row index.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.data.data() + static_cast<std::size_t>(keep ? cinfo.output_scanline : 0) * out.pitch;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::optional<PixelBuffer> done = std::move(*result);
    delete result;
    return done;
}

bool StartsWith(Bytes b, const char* magic, std::size_t n) {
    return b.data && b.size >= n && std::memcmp(b.data, magic, n) == 0;
}

// The size from a PNG's header chunk, read (and its checksum tested) by libpng.
std::optional<PictureSize> PngSize(Bytes bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PngSource src{bytes.data, bytes.size, 0};
    // A failed info struct and any later png_error share this cleanup. Nothing here owns memory
    // except libpng's structs, so no heap-held result is needed as in DecodePng.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_read_fn(png, &src, PngRead);
    png_read_info(png, info);
    const PictureSize size{static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    png_destroy_read_struct(&png, &info, nullptr);
    return size;
}

std::optional<PictureSize> JpegSize(Bytes bytes) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data, static_cast<unsigned long>(bytes.size));
    // The header is enough for the size; decompression is never started, so there is nothing to
    // finish before destroying.
    jpeg_read_header(&cinfo, TRUE);
    const PictureSize size{static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
    jpeg_destroy_decompress(&cinfo);
    return size;
}

}  // namespace

void DecodeImage_SetError(std::string text) { g_last_error = std::move(text); }

const std::string& DecodeImage_LastError() { return g_last_error; }

// The format is chosen by the leading bytes alone. Null or too short data matches none and ends as
// an unknown format.
std::optional<PixelBuffer> DecodeImage(Bytes bytes) {
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(bytes, true);
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) return DecodeJpeg(bytes, true);
    if (StartsWith(bytes, "BM", 2)) return DecodeBmp(bytes);
    g_last_error = "unknown picture format";
    return std::nullopt;
}

std::optional<PixelBuffer> DecodeImage_Bgra(Bytes bytes, bool* opaque) {
    *opaque = false;
    // DecodePng sets `opaque` once the header is read, so it only means something when a picture
    // comes back.
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(bytes, true, true, opaque);
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) {
        *opaque = true;
        return DecodeJpeg(bytes, true, true);
    }
    // Only a BMP can still succeed here; it keeps the format DecodeBmp gives, and `opaque` stays
    // false.
    return DecodeImage(bytes);
}

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    // Widened before shifting, as a byte of 128 or more shifted by 24 would overflow an int. Bytes
    // 0, 0, 0, 13 give 13.
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Every chunk whole and as written (its CRC), from a valid header through
// image data to the end chunk: any byte a disk changed or a copy cut off
// shows here, at a small part of the cost of decoding.
bool PngChunksWhole(Bytes bytes) {
    // Starts past the signature. The caller has matched those 8 bytes, so size - at cannot wrap
    // below zero.
    std::size_t at = 8;
    bool header = false, data = false;
    // 12 bytes is the smallest chunk: length, type and checksum of 4 each, with no data.
    while (bytes.size - at >= 12) {
        const std::uint32_t len = BigEndian32(bytes.data + at);
        // With 40 bytes left, len may be at most 28. This keeps `at` within the data when it
        // advances, and len + 4 from wrapping.
        if (len > 0x7FFFFFFFu || len > bytes.size - at - 12) return false;
        const std::uint8_t* type = bytes.data + at + 4;
        // The checksum covers the type and the data, not the length.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(len + 4));
        if (crc != BigEndian32(type + 4 + len)) return false;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        if (!header) {
            if (name != "IHDR" || len != 13) return false;
            const std::uint8_t* f = type + 4;
            const int depth = f[8], colour = f[9];
            // The pairs of colour type and bit depth that PNG allows; width and height fill the
            // first 8 bytes of the header.
            const bool depth_fits = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                                    (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                                    ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            if (!depth_fits || f[10] != 0 || f[11] != 0 || f[12] > 1) return false;
            header = true;
        } else if (name == "IDAT") {
            data = true;
        } else if (name == "IEND") {
            // Whole only if image data came before the end chunk; bytes after it are not looked
            // at.
            return data;
        }
        // The 13-byte header chunk moves `at` from 8 to 33.
        at += 12 + len;
    }
    return false;
}

}  // namespace

bool DecodeImage_LooksWhole(Bytes bytes) {
    // The chunk walk inflates nothing; PngSize adds libpng's own header checks and the side limit.
    // JPEG has no such checksums, so below it is decoded in full.
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return PngChunksWhole(bytes) && PngSize(bytes).has_value();
    return DecodeImage_Decodes(bytes);
}

bool DecodeImage_Decodes(Bytes bytes) {
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(bytes, false).has_value();
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) return DecodeJpeg(bytes, false).has_value();
    return false;
}

std::optional<PictureSize> DecodeImage_Size(Bytes bytes) {
    std::optional<PictureSize> size;
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) size = PngSize(bytes);
    else if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) size = JpegSize(bytes);
    // The signs are tested first, so the casts only see positive sides.
    if (size && (size->w <= 0 || size->h <= 0 || static_cast<std::uint64_t>(size->w) * static_cast<std::uint64_t>(size->h) > kMaxPixels))
        return std::nullopt;
    return size;
}

std::vector<std::uint8_t> EncodePng(const PixelBuffer& pixels) {
    std::vector<std::uint8_t> out;
    if (pixels.width <= 0 || pixels.height <= 0) return out;
    const bool alpha = pixels.format == PixelFormat::BGRA32 || pixels.format == PixelFormat::RGBA32 ||
                       pixels.format == PixelFormat::Alpha8;
    const PixelBuffer src = pixels.Converted(alpha ? PixelFormat::RGBA32 : PixelFormat::RGB24);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    // On failure the partly written bytes are cleared, so an empty result means no PNG.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(src.width), static_cast<png_uint_32>(src.height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);  // captures favour speed over size
    png_write_info(png, info);
    // Rows are found by pitch, which may differ from the bytes libpng reads from each.
    for (int y = 0; y < src.height; ++y)
        png_write_row(png, const_cast<png_bytep>(src.data.data() + static_cast<std::size_t>(y) * src.pitch));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace plat
