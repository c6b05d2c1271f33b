// Byte streams over files, memory and embedded assets: little-endian values,
// 8-bit text lines (CR LF written, CR dropped on reading). A short read or
// write sets the stream's failed flag instead of throwing, so readers of
// outside files can check once at the end of a record.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace plat {

class Stream {
public:
    virtual ~Stream() = default;

    virtual std::size_t Read(void* dst, std::size_t n) = 0;
    virtual std::size_t Write(const void* src, std::size_t n) = 0;
    virtual bool Seek(std::int64_t pos) = 0;
    virtual std::int64_t Pos() const = 0;
    virtual std::int64_t Size() const = 0;

    bool Eof() const { return Pos() >= Size(); }
    bool Failed() const { return failed_; }

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::int16_t ReadI16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    std::int64_t ReadI64();
    float ReadF32();
    double ReadF64();
    bool ReadBytes(void* dst, std::size_t n);

    void WriteU8(std::uint8_t v);
    void WriteU16(std::uint16_t v);
    void WriteI16(std::int16_t v);
    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v);
    void WriteI64(std::int64_t v);
    void WriteF32(float v);
    void WriteF64(double v);
    void WriteBytes(const void* src, std::size_t n);

    // Reads up to LF; CR characters are dropped. At the end of the stream an
    // empty string is returned (check Eof() to tell it from an empty line).
    std::string ReadLine();
    // Writes the text followed by CR LF.
    void WriteLine(std::string_view text);

protected:
    void MarkFailed() { failed_ = true; }

private:
    bool failed_ = false;
};

// Read-only view of bytes that outlive the stream (embedded assets).
class MemoryReader final : public Stream {
public:
    explicit MemoryReader(Bytes bytes) : bytes_(bytes) {}
    std::size_t Read(void* dst, std::size_t n) override;
    std::size_t Write(const void*, std::size_t) override;
    bool Seek(std::int64_t pos) override;
    std::int64_t Pos() const override { return pos_; }
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size); }

private:
    Bytes bytes_;
    std::size_t pos_ = 0;
};

// Growable in-memory buffer, for building files before they are written whole.
class MemoryBuffer final : public Stream {
public:
    MemoryBuffer() = default;
    explicit MemoryBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(void* dst, std::size_t n) override;
    std::size_t Write(const void* src, std::size_t n) override;
    bool Seek(std::int64_t pos) override;
    std::int64_t Pos() const override { return static_cast<std::int64_t>(pos_); }
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    // Room for n bytes, so writing that many never moves what was written.
    void Reserve(std::size_t n) { bytes_.reserve(n); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

enum class FileMode { Read, Write, ReadWrite };

// Opens a file ("path"), or an embedded asset ("incbin::name"). Null when it
// cannot be opened.
std::unique_ptr<Stream> OpenStream(const std::string& path, FileMode mode = FileMode::Read);

}  // namespace plat
