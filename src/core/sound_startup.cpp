// The start-up rule that decides SoundOff: the first track must start, with
// one retry after half a second; otherwise the game runs silent.
#include <cstdio>
#include <sstream>

#include "core/frame_timer.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/clock.h"

namespace {

void Say(const char* text) {
    std::ostringstream line;
    line << FrameMs << text;
    std::fputs(line.str().c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

void SND_StartMusicAtStartup() {
    if (MusicVolume[PlayerCrt] != 0.0f) {
        SoundOff = 0;
        Music_PlayTrack(0);
        if (!plat::Channel_Playing(MusicChannels[MusicChCrt])) {
            Say("  Problem finding sound channel ! ");
            Music_PlayTrack(0);
            plat::Delay(500);
            if (!plat::Channel_Playing(MusicChannels[MusicChCrt])) {
                SoundOff = 1;
                Say("  NO channel at start ! ");
            }
        }
    }
    MusicTrackCrt = 0;
}
