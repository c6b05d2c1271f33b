// A child process saves in a tight loop and is killed at random moments;
// whatever survives must be one complete save, never a torn or mixed file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/value_text.h"
#include "play/game_counters.h"
#include "support/player_files_fixture.h"

namespace {

using SaveKill = PlayerFiles;

[[noreturn]] void SaveForever() {
    CFG_CreateDefault();
    for (std::int32_t i = 1;; ++i) {
        Score = i;
        Money = i * 3;
        CastleElemCount = i % 5;
        SavedGame.plants.assign(static_cast<std::size_t>(i % 4), PlantSave{});
        Match_Save(1 + i % 150, 0);
        MusicVolume[0] = static_cast<float>(i % 100) / 100.0f;
        CFG_WriteKey("MUSIC_VOL", FloatText(MusicVolume[0]));
        CFGBIN_WriteBlock(12);
        HsSlots[0].score = i;
        HS_Save();
    }
}

void CheckMatchFile(const std::vector<std::uint8_t>& bytes) {
    Match_File h;
    ASSERT_TRUE(SavedGame_PeekHeader(bytes, h));
    const std::int32_t i = h.Score;
    ASSERT_GT(i, 0);
    ASSERT_EQ(h.Money, i * 3);
    ASSERT_EQ(bytes.size(), kMatchFixedSize + 8u * (i % 5) + 120u * (i % 4));
    ASSERT_EQ(h.LevelCrt, 1 + i % 150);
}

TEST_F(SaveKill, EverySurvivingFileIsOneWholeSave) {
    std::mt19937 rng(12345);
    CFGBIN_Defaults();
    const std::string default_music = "MUSIC_VOL=0.800000012";
    for (int round = 0; round < 25; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever();
        if (round == 0) {
            // Let the first round get through a whole loop, so every file exists from here on.
            for (int wait = 0; wait < 1000 && !plat::File_Exists(PathOf("highscores.dat")); ++wait) ::usleep(5000);
            ASSERT_TRUE(plat::File_Exists(PathOf("highscores.dat")));
        }
        ::usleep(2000 + rng() % 40000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        if (plat::File_Exists(PathOf("match_0.mtc"))) CheckMatchFile(Read("match_0.mtc"));
        if (plat::File_Exists(PathOf("match2_0.mtc"))) CheckMatchFile(Read("match2_0.mtc"));
        if (plat::File_Exists(PathOf("config.bin"))) {
            ASSERT_EQ(Read("config.bin").size(), kCfgBinSize);
        }
        if (plat::File_Exists(PathOf("highscores.dat"))) {
            ASSERT_EQ(Read("highscores.dat").size(), kHsFileSize);
        }
        if (plat::File_Exists(PathOf("config.txt"))) {
            const std::string text = ReadText("config.txt");
            std::string music = CFG_Read_ParamA(text, "MUSIC_VOL");
            std::string expected = CFG_DefaultText();
            expected.replace(expected.find(default_music) + 10, 11, music);
            ASSERT_EQ(text, expected) << "round " << round;
        }
    }
}

}  // namespace
