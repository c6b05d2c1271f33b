/*
 * Turns typed values and text lines into plain byte reads and writes, which file and memory
 * streams each carry out in their own way. The typed calls go through ReadBytes and WriteBytes,
 * where a short transfer sets the failed flag; calling Read or Write directly leaves that flag
 * alone. OpenStream picks the backing from the path's prefix and returns null on failure, so
 * callers test the pointer first and the flag after reading.
 */
#include "platform/stream.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace plat {
namespace {

// Values are copied as raw object bytes with no swapping: the bytes 34 12 read as a 16-bit value
// give 0x1234 only on such a host.
static_assert(std::endian::native == std::endian::little, "streams assume a little-endian host");

// A short read yields 0 (ReadBytes zero-fills) and marks the stream failed.
template <typename T>
T ReadValue(Stream& s) {
    T v{};
    s.ReadBytes(&v, sizeof v);
    return v;
}

// Owns the FILE and closes it. Position and size are tracked here, so Pos and Size need no library
// call. When one stream both reads and writes, C requires a Seek between a read and a following
// write, and the other way round.
class FileStream final : public Stream {
public:
    explicit FileStream(std::FILE* f) : f_(f) {
        std::fseek(f_, 0, SEEK_END);
        size_ = std::ftell(f_);
        std::fseek(f_, 0, SEEK_SET);
    }
    ~FileStream() override { std::fclose(f_); }

    std::size_t Read(void* dst, std::size_t n) override {
        std::size_t got = std::fread(dst, 1, n, f_);
        pos_ += static_cast<std::int64_t>(got);
        return got;
    }
    std::size_t Write(const void* src, std::size_t n) override {
        std::size_t put = std::fwrite(src, 1, n, f_);
        pos_ += static_cast<std::int64_t>(put);
        // Only writing past the end grows the size: with size 10, 4 bytes written at 8 make it 12,
        // while at 2 it stays 10.
        if (pos_ > size_) size_ = pos_;
        return put;
    }
    bool Seek(std::int64_t pos) override {
        // A place beyond the end is accepted here, unlike in the memory streams; a failed seek
        // leaves pos_ as it was.
        if (pos < 0 || std::fseek(f_, static_cast<long>(pos), SEEK_SET) != 0) return false;
        pos_ = pos;
        return true;
    }
    std::int64_t Pos() const override { return pos_; }
    std::int64_t Size() const override { return size_; }

private:
    std::FILE* f_;
    std::int64_t pos_ = 0;
    std::int64_t size_ = 0;
};

constexpr std::string_view kIncbin = "incbin::";

}  // namespace

// Bytes that did arrive are kept and only the rest zeroed: ReadU32 with just 34 12 left returns
// 0x1234 and marks the stream failed.
bool Stream::ReadBytes(void* dst, std::size_t n) {
    std::size_t got = Read(dst, n);
    if (got < n) {
        std::memset(static_cast<std::uint8_t*>(dst) + got, 0, n - got);
        MarkFailed();
        return false;
    }
    return true;
}

void Stream::WriteBytes(const void* src, std::size_t n) {
    if (Write(src, n) < n) MarkFailed();
}

std::uint8_t Stream::ReadU8() { return ReadValue<std::uint8_t>(*this); }
std::uint16_t Stream::ReadU16() { return ReadValue<std::uint16_t>(*this); }
std::int16_t Stream::ReadI16() { return ReadValue<std::int16_t>(*this); }
std::uint32_t Stream::ReadU32() { return ReadValue<std::uint32_t>(*this); }
std::int32_t Stream::ReadI32() { return ReadValue<std::int32_t>(*this); }
std::int64_t Stream::ReadI64() { return ReadValue<std::int64_t>(*this); }
float Stream::ReadF32() { return ReadValue<float>(*this); }
double Stream::ReadF64() { return ReadValue<double>(*this); }

void Stream::WriteU8(std::uint8_t v) { WriteBytes(&v, sizeof v); }
void Stream::WriteU16(std::uint16_t v) { WriteBytes(&v, sizeof v); }
void Stream::WriteI16(std::int16_t v) { WriteBytes(&v, sizeof v); }
void Stream::WriteU32(std::uint32_t v) { WriteBytes(&v, sizeof v); }
void Stream::WriteI32(std::int32_t v) { WriteBytes(&v, sizeof v); }
void Stream::WriteI64(std::int64_t v) { WriteBytes(&v, sizeof v); }
void Stream::WriteF32(float v) { WriteBytes(&v, sizeof v); }
void Stream::WriteF64(double v) { WriteBytes(&v, sizeof v); }

std::string Stream::ReadLine() {
    std::string line;
    char c;
    // Uses Read, not ReadBytes, so meeting the end doesn't mark the stream failed; a last line
    // without LF is still returned.
    while (Read(&c, 1) == 1) {
        if (c == '\n') break;
        if (c != '\r') line.push_back(c);
    }
    return line;
}

void Stream::WriteLine(std::string_view text) {
    WriteBytes(text.data(), text.size());
    WriteBytes("\r\n", 2);
}

std::size_t MemoryReader::Read(void* dst, std::size_t n) {
    // Cannot wrap below zero, because Seek and Read keep pos_ at or below the size.
    std::size_t left = bytes_.size - pos_;
    if (n > left) n = left;
    if (n) std::memcpy(dst, bytes_.data + pos_, n);
    pos_ += n;
    return n;
}

// Taking no bytes makes WriteBytes mark the stream failed for any non-empty write.
std::size_t MemoryReader::Write(const void*, std::size_t) { return 0; }

bool MemoryReader::Seek(std::int64_t pos) {
    if (pos < 0 || static_cast<std::uint64_t>(pos) > bytes_.size) return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

std::size_t MemoryBuffer::Read(void* dst, std::size_t n) {
    std::size_t left = bytes_.size() - pos_;
    if (n > left) n = left;
    if (n) std::memcpy(dst, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

std::size_t MemoryBuffer::Write(const void* src, std::size_t n) {
    // Overwrites in place and grows only by what passes the end. Growing may move the storage, so
    // src must not point into this buffer.
    if (pos_ + n > bytes_.size()) bytes_.resize(pos_ + n);
    if (n) std::memcpy(bytes_.data() + pos_, src, n);
    pos_ += n;
    return n;
}

bool MemoryBuffer::Seek(std::int64_t pos) {
    if (pos < 0 || static_cast<std::uint64_t>(pos) > bytes_.size()) return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

std::unique_ptr<Stream> OpenStream(const std::string& path, FileMode mode) {
    // The prefix must match exactly, case included; it stays on the name, as the store's
    // normalising strips it.
    if (path.size() >= kIncbin.size() && std::string_view(path).substr(0, kIncbin.size()) == kIncbin) {
        if (mode != FileMode::Read) return nullptr;
        auto bytes = Store_Find(path);
        if (!bytes) return nullptr;
        return std::make_unique<MemoryReader>(*bytes);
    }
    std::string real = File_ResolvePath(path);
    // Write creates or empties the file; ReadWrite keeps its contents but needs it to exist.
    const char* how = mode == FileMode::Read ? "rb" : mode == FileMode::Write ? "wb" : "r+b";
    std::FILE* f = std::fopen(real.c_str(), how);
    if (!f) return nullptr;
    return std::make_unique<FileStream>(f);
}

}  // namespace plat
