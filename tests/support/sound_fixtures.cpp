/*
 * Makes test sounds in memory and measures what comes back. Samples are interleaved floats
 * throughout: a generated tone can be wrapped as WAV or encoded as Ogg Vorbis, and the mixer's
 * output is pulled as stereo frames. The measuring functions expect stereo, with `side` 0 or 1
 * choosing the channel. Where they take `from` and `to`, these count frames, not floats; `to` is
 * exclusive and is cut to the length of the sound, so a caller may pass a larger value.
 */
#include "support/sound_fixtures.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"

namespace testing_support {

std::vector<float> Sine(float hz, float amp, double seconds, int rate, int channels) {
    // A fraction of a frame is dropped. Half a second at 44100 Hz in stereo gives 22050 frames, so
    // 44100 floats, with the same value in both channels.
    std::size_t n = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(n * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < n; ++i) {
        float v = amp * static_cast<float>(std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / rate));
        for (int c = 0; c < channels; ++c) out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

namespace {
// Lowest byte first, as RIFF wants it: 0x12345678 becomes 78 56 34 12.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The RIFF header up to the data chunk's length, for `dataBytes` of samples.
std::vector<std::uint8_t> WavHeader(int rate, int channels, std::uint16_t format, int bytesPerSample, std::size_t dataBytes) {
    std::vector<std::uint8_t> b;
    // Room for the samples too, so the callers append them without the buffer growing.
    b.reserve(44 + dataBytes);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's head,
    // then the samples. With 400 bytes of samples the field holds 436 and the file is 444 bytes
    // long.
    Put32(b, static_cast<std::uint32_t>(36 + dataBytes));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, format);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame below: 16-bit stereo at 44100 Hz gives 176400 and 4.
    Put32(b, static_cast<std::uint32_t>(rate * channels * bytesPerSample));
    Put16(b, static_cast<std::uint16_t>(channels * bytesPerSample));
    Put16(b, static_cast<std::uint16_t>(bytesPerSample * 8));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<std::uint32_t>(dataBytes));
    return b;
}
}  // namespace

std::vector<std::uint8_t> MakeWav16(const std::vector<float>& pcm, int rate, int channels) {
    std::vector<std::uint8_t> b = WavHeader(rate, channels, 1, 2, pcm.size() * 2);
    for (float f : pcm) {
        // Clamped before scaling, since 1.5 would become 49151 and wrap to -16385 in 16 bits. Full
        // scale is the same both ways, -32767 to 32767.
        int v = static_cast<int>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
        Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return b;
}

std::vector<std::uint8_t> MakeWavFloat(const std::vector<float>& pcm, int rate, int channels) {
    std::vector<std::uint8_t> b = WavHeader(rate, channels, 3, 4, pcm.size() * 4);  // 3: IEEE float
    for (float f : pcm) {
        // The float's bits are copied unchanged, so values beyond 1 survive here, unlike in
        // MakeWav16.
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        Put32(b, v);
    }
    return b;
}

std::vector<std::uint8_t> MakeOgg(const std::vector<float>& pcm, int rate, int channels, float quality, int serial) {
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Settings the encoder refuses end the test program, so callers need no error path.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) std::abort();
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    // Vorbis wants its three header packets first and in this order. The flush below forces them
    // out, so that audio begins on a page of its own.
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    ogg_page og;
    // A page only points into the stream's own memory, which later calls reuse, so its bytes are
    // copied at once.
    auto append = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    while (ogg_stream_flush(&os, &og)) append(og);
    std::size_t frames = pcm.size() / static_cast<std::size_t>(channels);
    std::size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // 2500 frames go in as 1024, 1024 and 452; the next round finds 0 left and tells the
        // encoder that the input has ended. Only then can a page marked as the last one come out
        // and stop the loop.
        std::size_t n = std::min<std::size_t>(1024, frames - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = pcm[(pos + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // The encoder holds input back until it has a full block, so a round may yield no packet,
        // or several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    append(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // Torn down in reverse order of set-up; the info goes last because the encoder state refers to
    // it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<float> DecodeOgg(const std::vector<std::uint8_t>& ogg) {
    std::vector<float> out;
    // fmemopen takes a non-const pointer, but the "rb" mode only reads.
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(ogg.data()), ogg.size(), "rb");
    OggVorbis_File vf;
    if (!f || ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) std::abort();
    const int channels = ov_info(&vf, -1)->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        // OV_HOLE is negative as well, so it must be tested before the end check. A gap in the
        // data is skipped; 0 or another error ends the decoding with what was read so far.
        if (n == OV_HOLE) continue;
        if (n <= 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) out.push_back(pcm[c][i]);
    }
    ov_clear(&vf);  // closes the file
    return out;
}

std::vector<float> Mix(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    plat::Audio_MixOffline(out.data(), frames);
    return out;
}

double Rms(const std::vector<float>& s, int side, std::size_t from, std::size_t to) {
    double sum = 0;
    to = std::min(to, s.size() / 2);
    // An empty range gives 0 instead of a division by zero.
    if (to <= from) return 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i * 2 + side]) * s[i * 2 + side];
    return std::sqrt(sum / double(to - from));
}

double PeakAbs(const std::vector<float>& s, int side, std::size_t from, std::size_t to) {
    double m = 0;
    to = std::min(to, s.size() / 2);
    for (std::size_t i = from; i < to; ++i) m = std::max(m, double(std::fabs(s[i * 2 + side])));
    return m;
}

double ZeroCrossHz(const std::vector<float>& s, int side, std::size_t from, std::size_t to, int rate) {
    to = std::min(to, s.size() / 2);
    int crossings = 0;
    std::size_t first = 0, last = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        // Only upward crossings count, one per period, and a sample of exactly 0 belongs to the
        // upper side, so it is not counted twice.
        if (s[(i - 1) * 2 + side] < 0 && s[i * 2 + side] >= 0) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    // The crossings enclose one period fewer than their number: at frames 100, 200 and 300 with a
    // rate of 44100 that is 2 * 44100 / 200 = 441 Hz.
    return double(crossings - 1) * rate / double(last - first);
}

long LastAudibleFrame(const std::vector<float>& s, float threshold) {
    // The counter is signed so that it can pass below 0; silence and an empty sound both give -1.
    for (long i = static_cast<long>(s.size() / 2) - 1; i >= 0; --i)
        if (std::fabs(s[i * 2]) > threshold || std::fabs(s[i * 2 + 1]) > threshold) return i;
    return -1;
}

// The largest jump between neighbouring frames, which shows up a click. A clean sine stays near
// amp * 2 * pi * hz / rate: about 0.031 for 0.5 at 441 Hz and 44100.
double MaxStep(const std::vector<float>& s, int side, std::size_t from, std::size_t to) {
    to = std::min(to, s.size() / 2);
    double m = 0;
    for (std::size_t i = from + 1; i < to; ++i) m = std::max(m, double(std::fabs(s[i * 2 + side] - s[(i - 1) * 2 + side])));
    return m;
}

double WorstFromSineStart(const std::vector<float>& s, float hz, double amp, int frames, int rate) {
    double worst = 0;
    for (int k = 0; k < frames && static_cast<std::size_t>(k) * 2 < s.size(); ++k) {
        const double want = amp * std::sin(2 * 3.14159265358979 * hz * k / rate);
        // Looks at the left channel alone, against a sine that starts at phase 0 on frame 0, so a
        // late start counts as an error too.
        worst = std::max(worst, std::fabs(s[static_cast<std::size_t>(k) * 2] - want));
    }
    return worst;
}

}  // namespace testing_support
