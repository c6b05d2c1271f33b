// Sound files from bytes: the WAV and Ogg decoders, streaming while the
// sound plays, and the loader's error for anything it cannot read.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/sound.h"
#include "platform/audio.h"
#include "platform/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool opened = [] {
        plat::Audio_OpenOffline();
        return true;
    }();
    (void)opened;
    std::string error;
    plat::Sound s = plat::Sound_FromBytes(plat::Bytes{data, size}, true, &error);
    if (s) {
        plat::Channel ch = plat::Channel_Alloc();
        plat::Channel_Play(ch, s);
        plat::Channel_SetRate(ch, 1.7f);
        std::vector<float> out(2 * 4096);
        for (int i = 0; i < 4 && plat::Channel_Playing(ch); ++i) plat::Audio_MixOffline(out.data(), 4096);
        plat::Channel_Free(ch);
        plat::Audio_MixOffline(out.data(), 1024);
    }
    // Through the game's loader: a bad file is an error naming it, never a crash.
    plat::Store_Clear();
    plat::Store_Register(".\\sounds\\fuzz.ogg", data, size);
    try {
        SND_Load(".\\sounds\\fuzz.ogg", 0);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
