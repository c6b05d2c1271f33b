// Turning sound files into samples: WAV through SDL, Ogg Vorbis through
// libvorbisfile over memory. Short sounds are decoded once; long Ogg files
// are checked by their headers and first pages and kept compressed for
// streaming.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/audio_internal.h"
#include "platform/stream.h"

namespace plat {
namespace {

std::size_t MemRead(void* ptr, std::size_t size, std::size_t nmemb, void* src) {
    auto* c = static_cast<MemCursor*>(src);
    if (size == 0) return 0;
    std::size_t want = size * nmemb;
    std::size_t left = c->size - c->pos;
    std::size_t n = std::min(want, left);
    std::memcpy(ptr, c->data + c->pos, n);
    c->pos += n;
    return n / size;
}

int MemSeek(void* src, ogg_int64_t offset, int whence) {
    auto* c = static_cast<MemCursor*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(c->pos)
                                                                     : static_cast<ogg_int64_t>(c->size);
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(c->size)) return -1;
    c->pos = static_cast<std::size_t>(to);
    return 0;
}

long MemTell(void* src) { return static_cast<long>(static_cast<MemCursor*>(src)->pos); }

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool IsOgg(const std::uint8_t* d, std::size_t n) { return n >= 4 && std::memcmp(d, "OggS", 4) == 0; }
bool IsWav(const std::uint8_t* d, std::size_t n) {
    return n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0;
}

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Every chunk must lie inside the file and both "fmt " and "data" must be
// there: SDL sizes its buffers from the header, so a lying header would
// otherwise ask for gigabytes.
bool WavChunksFit(Bytes b) {
    std::size_t pos = 12;
    bool fmt = false, data = false;
    while (pos + 8 <= b.size) {
        std::uint32_t len = Le32(b.data + pos + 4);
        if (len > b.size - pos - 8) return false;
        if (std::memcmp(b.data + pos, "fmt ", 4) == 0) fmt = len >= 16;
        if (std::memcmp(b.data + pos, "data", 4) == 0) data = true;
        pos += 8 + len + (len & 1);
    }
    return fmt && data;
}

// SDL reads the header and data (every refusal it makes, it makes here, at
// load); the conversion to float samples waits for the first play.
std::shared_ptr<SoundData> CheckWav(Bytes bytes, std::string* error) {
    if (!WavChunksFit(bytes)) { SetError(error, "truncated or malformed WAV"); return nullptr; }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
    if (!rw) { SetError(error, "cannot read"); return nullptr; }
    SDL_AudioSpec wav{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) { SetError(error, SDL_GetError()); return nullptr; }
    SDL_FreeWAV(buf);
    int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (wav.freq <= 0 || wav.freq > 384000 ||
        SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), wav.freq) < 0) {
        SetError(error, "unsupported WAV format");
        return nullptr;
    }
    auto s = std::make_shared<SoundData>();
    s->rate = wav.freq;
    s->channels = channels;
    const std::size_t frame_bytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    s->frames = frame_bytes ? static_cast<std::int64_t>(len / frame_bytes) : 0;
    s->wav = true;
    s->decoded = false;
    s->bytes = bytes.data;
    s->size = bytes.size;
    return s;
}

// A checked WAV's samples, converted in place in the sound's own buffer.
void ConvertWav(const SoundData& s) {
    s.frames = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(s.bytes, static_cast<int>(s.size));
    if (!rw) return;
    SDL_AudioSpec wav{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, static_cast<Uint8>(s.channels),
                          wav.freq) < 0) {
        SDL_FreeWAV(buf);
        return;
    }
    const std::size_t work = static_cast<std::size_t>(len) * static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    s.pcm.resize((work + sizeof(float) - 1) / sizeof(float));
    std::memcpy(s.pcm.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = reinterpret_cast<Uint8*>(s.pcm.data());
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        s.pcm.clear();
        return;
    }
    const int out_bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    s.frames = out_bytes / static_cast<int>(sizeof(float) * static_cast<std::size_t>(s.channels));
    s.pcm.resize(static_cast<std::size_t>(s.frames) * static_cast<std::size_t>(s.channels));
    s.pcm.shrink_to_fit();
}

// An Ogg sound is checked without decoding it: every link's headers (the
// seekable open reads them, and the sample count from the last page), the
// same channel count throughout, and every page of the file whole, one after
// the other to the last byte, each matching its checksum. Long sounds are
// then streamed, short ones decoded when first played.
bool LinksAgree(OggVorbis_File& vf, int src_channels) {
    for (long link = 0; link < ov_streams(&vf); ++link) {
        const vorbis_info* info = ov_info(&vf, static_cast<int>(link));
        if (!info || info->channels != src_channels) return false;
    }
    return true;
}

bool PagesWhole(Bytes bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    constexpr std::size_t kFeed = 64 * 1024;  // the sync buffer stays this small
    std::size_t fed = 0, paged = 0;
    bool good = true;
    for (;;) {
        ogg_page page;
        const long n = ogg_sync_pageseek(&sync, &page);
        if (n < 0) {  // bytes skipped: not a page, or a page failing its checksum
            good = false;
            break;
        }
        if (n > 0) {
            paged += static_cast<std::size_t>(n);
            continue;
        }
        if (fed == bytes.size) break;
        const std::size_t chunk = std::min(kFeed, bytes.size - fed);
        char* to = ogg_sync_buffer(&sync, static_cast<long>(chunk));
        if (!to) {
            good = false;
            break;
        }
        std::memcpy(to, bytes.data + fed, chunk);
        ogg_sync_wrote(&sync, static_cast<long>(chunk));
        fed += chunk;
    }
    ogg_sync_clear(&sync);
    return good && paged == bytes.size;  // a cut last page is left over
}

// A short sound decoded whole into samples sized from the sample count the
// last page gives (grown, should the file hold more).
bool DecodeWhole(OggVorbis_File& vf, int src_channels, std::int64_t total, const SoundData& s) {
    const std::size_t step = static_cast<std::size_t>(s.channels);
    s.pcm.resize(static_cast<std::size_t>(std::max<std::int64_t>(total, 0)) * step);
    std::int64_t frames = 0;
    int section = 0;
    bool good = true;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 1024, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue;
        if (n < 0 || ov_info(&vf, -1)->channels != src_channels) {
            good = false;
            break;
        }
        const std::size_t need = static_cast<std::size_t>(frames + n) * step;
        if (need > s.pcm.size()) s.pcm.resize(std::max(need, s.pcm.size() * 2));
        float* out = s.pcm.data() + static_cast<std::size_t>(frames) * step;
        if (step == 2) {
            for (long i = 0; i < n; ++i) {
                out[2 * i] = pcm[0][i];
                out[2 * i + 1] = pcm[1][i];
            }
        } else {
            std::memcpy(out, pcm[0], static_cast<std::size_t>(n) * sizeof(float));
        }
        frames += n;
    }
    s.pcm.resize(static_cast<std::size_t>(frames) * step);
    s.frames = frames;
    return good;
}

std::shared_ptr<SoundData> DecodeOgg(Bytes bytes, std::string* error) {
    MemCursor cursor{bytes.data, bytes.size, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&cursor, &vf, nullptr, 0, MemCursor_Callbacks(true)) != 0) {
        SetError(error, "not a Vorbis stream");
        return nullptr;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000) {
        ov_clear(&vf);
        SetError(error, "bad Vorbis header");
        return nullptr;
    }
    auto s = std::make_shared<SoundData>();
    s->rate = static_cast<int>(info->rate);
    s->channels = info->channels >= 2 ? 2 : 1;
    const int src_channels = info->channels;
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    const bool good = LinksAgree(vf, src_channels) && PagesWhole(bytes);
    ov_clear(&vf);
    if (!good) { SetError(error, "corrupt Vorbis data"); return nullptr; }
    if (total <= 0) { SetError(error, "no samples"); return nullptr; }
    s->frames = total;
    s->streamed = static_cast<double>(total) > kStreamAboveSeconds * s->rate;
    s->decoded = s->streamed;
    s->bytes = bytes.data;
    s->size = bytes.size;
    return s;
}

}  // namespace

ov_callbacks MemCursor_Callbacks(bool seekable) {
    ov_callbacks cb{};
    cb.read_func = MemRead;
    cb.seek_func = seekable ? MemSeek : nullptr;
    cb.close_func = nullptr;
    cb.tell_func = seekable ? MemTell : nullptr;
    return cb;
}

Sound Sound_FromBytes(Bytes bytes, bool copy, std::string* error) {
    if (!bytes.data || bytes.size == 0) { SetError(error, "empty file"); return nullptr; }
    std::vector<std::uint8_t> owned;
    if (copy) {
        owned.assign(bytes.data, bytes.data + bytes.size);
        bytes.data = owned.data();
    }
    std::shared_ptr<SoundData> s;
    if (IsOgg(bytes.data, bytes.size)) s = DecodeOgg(bytes, error);
    else if (IsWav(bytes.data, bytes.size)) s = CheckWav(bytes, error);
    else SetError(error, "unknown sound format");
    if (s && s->bytes && copy) {
        s->owned = std::move(owned);
        s->bytes = s->owned.data();
    }
    return s;
}

Sound Sound_Load(const std::string& path, std::string* error) {
    if (path.rfind("incbin::", 0) == 0) {
        auto found = Store_Find(path);
        if (!found) { SetError(error, "no such embedded file"); return nullptr; }
        return Sound_FromBytes(*found, false, error);
    }
    auto in = OpenStream(path, FileMode::Read);
    if (!in) { SetError(error, "cannot open"); return nullptr; }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(std::max<std::int64_t>(in->Size(), 0)));
    if (!in->ReadBytes(data.data(), data.size())) { SetError(error, "cannot read"); return nullptr; }
    return Sound_FromBytes(Bytes{data.data(), data.size()}, true, error);
}

void Sound_DecodeNow(const SoundData& s) {
    if (s.decoded) return;
    s.decoded = true;
    if (s.wav) {
        ConvertWav(s);
        return;
    }
    MemCursor cursor{s.bytes, s.size, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&cursor, &vf, nullptr, 0, MemCursor_Callbacks(true)) != 0) return;
    const vorbis_info* info = ov_info(&vf, -1);
    // Checked at load, so a failure here is damage past the first pages:
    // what decoded before it plays.
    DecodeWhole(vf, info ? info->channels : s.channels, s.frames, s);
    ov_clear(&vf);
}

double Sound_Seconds(const Sound& s) { return s ? static_cast<double>(s->frames) / s->rate : 0.0; }
int Sound_SourceRate(const Sound& s) { return s ? s->rate : 0; }
int Sound_SourceChannels(const Sound& s) { return s ? s->channels : 0; }
bool Sound_IsStreamed(const Sound& s) { return s && s->streamed; }

StreamDecoder::~StreamDecoder() {
    if (open_) ov_clear(&vf_);
}

bool StreamDecoder::Open(const SoundData& s) {
    cursor_ = MemCursor{s.bytes, s.size, 0};
    // Unseekable: opening does not scan the whole file.
    if (ov_open_callbacks(&cursor_, &vf_, nullptr, 0, MemCursor_Callbacks(false)) != 0) return false;
    open_ = true;
    vorbis_info* info = ov_info(&vf_, -1);
    channels_ = info && info->channels >= 2 ? 2 : 1;
    start_ = 0;
    count_ = 0;
    // Decode the first samples now so the first mix block finds them ready.
    Decode(kFirstFill);
    return count_ > 0;
}

void StreamDecoder::Decode(int upto) {
    int section = 0;
    while (!ended_ && count_ < upto) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf_, &pcm, upto - count_, &section);
        if (n == OV_HOLE) continue;
        if (n <= 0) { ended_ = true; break; }
        const vorbis_info* info = ov_info(&vf_, -1);
        const float* l = pcm[0];
        const float* r = info && info->channels >= 2 && channels_ == 2 ? pcm[1] : pcm[0];
        float* to = &window_[count_ * 2];
        for (long k = 0; k < n; ++k) {
            to[k * 2] = l[k];
            to[k * 2 + 1] = r[k];
        }
        count_ += static_cast<int>(n);
    }
}

int StreamDecoder::Span(std::int64_t first, int n, const float*& frames) {
    const std::int64_t end = first + n;
    while (start_ + count_ < end && !ended_) {
        // Keep the frame before `first`, so interpolation can look one frame back.
        const std::int64_t drop = std::min<std::int64_t>(std::max<std::int64_t>(first - 1 - start_, 0), count_);
        if (drop > 0) {
            count_ -= static_cast<int>(drop);
            std::memmove(window_, window_ + drop * 2, sizeof(float) * 2 * static_cast<std::size_t>(count_));
            start_ += drop;
        }
        Decode(kWindow);
    }
    if (first < start_) return 0;
    frames = &window_[(first - start_) * 2];
    return static_cast<int>(std::clamp<std::int64_t>(start_ + count_ - first, 0, n));
}

const float* StreamDecoder::Slow(std::int64_t i) {
    const float* f = nullptr;
    return Span(i, 1, f) == 1 ? f : nullptr;
}

}  // namespace plat
