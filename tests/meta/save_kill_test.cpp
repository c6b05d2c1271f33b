// A child process saves in a tight loop and is killed at random moments;
// whatever survives must be one complete save, never a torn or mixed file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "board_picture.h"
#include "core/value_text.h"
#include "play/game_counters.h"
#include "support/player_files_fixture.h"

namespace {

using SaveKill = PlayerFiles;

// A flower of the live garden, which a save writes out.
PlantSave Flower() {
    PlantSave p;
    p.castle_id = 4, p.ptype = 3, p.life_state = 2, p.is_visible = 0, p.x = 200, p.y = 300;
    return p;
}

[[noreturn]] void SaveForever() {
    CFG_CreateDefault();
    for (std::int32_t i = 1;; ++i) {
        Score = i;
        Money = i * 3;
        CastleElemCount = i % 5;
        Plants_FromSave(std::vector<PlantSave>(static_cast<std::size_t>(i % 4), Flower()));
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

// A save of the match with its board reaches the disk in several steps (the
// backup links, then board and header, each flushed and renamed). Killed at
// any one of them, what loads next is the whole old save or the whole new
// one: never a header beside another save's board.
int g_steps_left = -1;

void KillAtStep(const char*, const std::string&) {
    if (g_steps_left >= 0 && g_steps_left-- == 0) ::raise(SIGKILL);
}

// The running board of each save, told apart by its pieces (the mark: 50, 100 or 200).
const std::vector<std::string>& BoardMarked(int mark) {
    static const std::vector<std::string> b50 = {"123", "231"}, b100 = {"456", "564"}, b200 = {"712", "127"};
    return mark == 50 ? b50 : mark == 100 ? b100 : b200;
}
void PutBoardMarked(int mark) { boardtest::Fill(GameBoard, BoardMarked(mark)); }
// The mark of the board now on the game's board; -1 for any other (the shipped level).
int LoadedBoardMark() {
    const std::vector<std::string> now = boardtest::Picture(GameBoard);
    for (int mark : {50, 100, 200})
        if (now == BoardMarked(mark)) return mark;
    return -1;
}

TEST_F(SaveKill, AHeaderAndItsBoardSurviveAsOneSave) {
    plat::Random random(12345);
    plat::Random* const rng_before = GameBoard.rng;
    GameBoard.rng = &random;
    int kills = 0;
    for (int step = 0; step < 16; ++step) {
        for (const char* name : {"match_0.mtc", "match_0.lev", "match2_0.mtc", "match2_0.lev"})
            plat::File_Delete(PathOf(name));
        // The old save: score 100 on board 100, a save before it to have a backup.
        Score = 50, PutBoardMarked(50);
        Match_Save(3, 1);
        Score = 100, PutBoardMarked(100);
        Match_Save(3, 1);

        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            plat::File_SetStepHook(KillAtStep);
            g_steps_left = step;
            Score = 200, PutBoardMarked(200);
            Match_Save(3, 1);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++kills;

        Score = 0, PutBoardMarked(50);
        Match_Continue();
        const int loaded = LoadedBoardMark();
        EXPECT_TRUE((Score == 100 && loaded == 100) || (Score == 200 && loaded == 200))
            << "killed at step " << step << ": score " << Score << " with board " << loaded;
    }
    EXPECT_GE(kills, 4) << "the save has at least four steps to be killed at";
    GameBoard.rng = rng_before;
}

}  // namespace
