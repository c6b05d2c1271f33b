// Damaged player files at start-up: whatever the game loads, every byte that
// was on disk is still there afterwards, in place or set aside beside it.
// Each case runs in a child process as an ordinary user (root reads files of
// mode 000, which would hide the unreadable cases).
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "core/user_files.h"
#include "play/game_counters.h"
#include "support/player_files_fixture.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { TruncHalf, TruncTo3, FlipBytes, Zeroed, Oversize, Folder, Unreadable, ReadOnly };

const char* DamageName(Damage d) {
    switch (d) {
    case Damage::TruncHalf: return "cut to half";
    case Damage::TruncTo3: return "cut to 3 bytes";
    case Damage::FlipBytes: return "bytes flipped";
    case Damage::Zeroed: return "zeroed";
    case Damage::Oversize: return "oversize";
    case Damage::Folder: return "a folder";
    case Damage::Unreadable: return "mode 000";
    case Damage::ReadOnly: return "mode 444";
    }
    return "?";
}

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

Files Snapshot(const std::string& dir) {
    Files files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        if (auto bytes = plat::File_ReadAll(e.path().string())) files[e.path().filename().string()] = *bytes;
    }
    return files;
}

void Apply(Damage d, const std::string& path, Bytes& bytes) {
    switch (d) {
    case Damage::TruncHalf: bytes.resize(bytes.size() / 2); break;
    case Damage::TruncTo3: bytes.resize(3); break;
    case Damage::FlipBytes:
        for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] ^= 0x5a;
        break;
    case Damage::Zeroed: std::fill(bytes.begin(), bytes.end(), 0); break;
    case Damage::Oversize: bytes.resize(bytes.size() + (1u << 20), 0x33); break;
    case Damage::Folder:
        fs::remove(path);
        fs::create_directory(path);
        fs::create_directory(path + "/inside");
        return;
    default: break;
    }
    fs::remove(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (d == Damage::Unreadable) ::chmod(path.c_str(), 0);
    if (d == Damage::ReadOnly) ::chmod(path.c_str(), 0444);
}

// A start that finds the files, plays nothing and quits: what a player does
// when the game misbehaves at once.
void StartAndQuit(const std::string& dir) {
    ::setenv("ORV_USER_DIR", dir.c_str(), 1);
    UserFiles_Reset();
    CFG_Load();
    Match_SetPaths();
    HsPath = plat::Path_Join(dir, "highscores.dat");
    HS_LoadOrCreate();
    if (Match_Exists()) {
        Match_ChooseFile();
        if (MatchFileChoice != 0) Match_Load();
    }
    CFGBIN_SaveAll();
}

// Runs fn in a child, as "nobody" when this process is root; "" means it held.
std::string InChild(const std::string& dir, const std::function<std::string()>& fn) {
    int pipefd[2];
    if (::pipe(pipefd) != 0) return "no pipe";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipefd[0]);
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            uid_t uid = nobody ? nobody->pw_uid : 65534;
            gid_t gid = nobody ? nobody->pw_gid : 65534;
            for (const auto& e : fs::recursive_directory_iterator(dir)) (void)::chown(e.path().c_str(), uid, gid);
            (void)::chown(dir.c_str(), uid, gid);
            if (::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
        }
        std::string err;
        try {
            err = fn();
        } catch (const std::exception& e) {
            err = std::string("threw: ") + e.what();
        }
        (void)!::write(pipefd[1], err.data(), err.size());
        ::_exit(err.empty() ? 0 : 1);
    }
    ::close(pipefd[1]);
    std::string err;
    char buf[512];
    ssize_t n;
    while ((n = ::read(pipefd[0], buf, sizeof buf)) > 0) err.append(buf, static_cast<std::size_t>(n));
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "child died";
    if (WEXITSTATUS(status) == 3) return "could not become an ordinary user";
    return err;
}

// Every original file's bytes are on disk under its own name or a set-aside one.
std::string NothingLost(const std::string& dir, const Files& before) {
    const Files after = Snapshot(dir);
    for (const auto& [name, bytes] : before) {
        bool kept = false;
        for (const auto& [other, now] : after)
            if (other.rfind(name, 0) == 0 && now == bytes) kept = true;
        // An unreadable file cannot be snapshotted by an ordinary user: it must still stand as it was.
        if (!kept && fs::exists(plat::Path_Join(dir, name)) && plat::File_Probe(plat::Path_Join(dir, name)) ==
                                                                  plat::FileState::Unreadable)
            kept = fs::file_size(plat::Path_Join(dir, name)) == bytes.size();
        if (!kept) return name + " lost";
    }
    return "";
}

// The backup at level 7 with score 1234, the main save at level 8 with 2345.
void SaveTwoGenerations() {
    Lives = 4;
    Score = 1234;
    Match_Save(7, 0);
    Score = 2345;
    Match_Save(8, 0);
}

class DamagedFiles : public PlayerFiles, public ::testing::WithParamInterface<std::tuple<const char*, Damage>> {
protected:
    // Two saves, a named player, a score table.
    void MakeIntactFiles() {
        ::setenv("ORV_USER_DIR", dir.c_str(), 1);
        UserFiles_Reset();
        CFG_Load();
        CFG_WriteKey("PLAYER0", "Zed");
        Match_SetPaths();
        HS_LoadOrCreate();
        SaveTwoGenerations();
    }
};

TEST_P(DamagedFiles, StartingKeepsEveryByteAndLoadsAWholeSave) {
    // Plain variables, since clang 14 lets no lambda capture a structured binding.
    const char* const name = std::get<0>(GetParam());
    const Damage damage = std::get<1>(GetParam());
    MakeIntactFiles();
    const std::string path = PathOf(name);
    Bytes bytes = Read(name);
    Apply(damage, path, bytes);
    Files before = Snapshot(dir);
    if (damage == Damage::Unreadable || damage == Damage::Folder) before.erase(name);

    const std::string err = InChild(dir, [&]() -> std::string {
        plat::Notice_ClearHistory();
        Score = Lives = -1;
        StartAndQuit(dir);
        const std::string target = name;
        // A resumed match is one of the two whole saves, never a mix.
        if (Match_Exists() && MatchFileChoice != 0 && target != "match_0.mtc") {
            if (Score != 2345 || Lives != 4) return "the intact main save did not load: score " + std::to_string(Score);
        }
        if (target == "match_0.mtc" && MatchFileChoice != 0 && !(Score == 2345 || Score == 1234))
            return "loaded a score of neither save: " + std::to_string(Score);
        if (target == "config.txt" && (damage == Damage::Unreadable || damage == Damage::Folder) &&
            PlayerNames[0] != "New Player")
            return "an unreadable config.txt did not leave the defaults";
        if (target != "config.txt" && PlayerNames[0] != "Zed") return "the intact config.txt was not read";
        if ((damage == Damage::Unreadable || damage == Damage::Folder) && plat::Notice_History().empty())
            return "an unreadable file went unmentioned";
        std::map<std::string, int> seen;
        for (const std::string& n : plat::Notice_History())
            if (++seen[n] > 1) return "notice shown twice: " + n;
        // The folder in place of a file is still there, and its content too.
        if (damage == Damage::Folder && !fs::exists(path + "/inside")) return "the folder was removed";
        if (damage == Damage::Unreadable && !fs::exists(path)) return "the unreadable file was removed";
        return NothingLost(dir, before);
    });
    EXPECT_EQ(err, "") << name << ", " << DamageName(damage);
    if (damage == Damage::Unreadable) ::chmod(path.c_str(), 0644);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFile, DamagedFiles,
    ::testing::Combine(::testing::Values("config.txt", "config.bin", "highscores.dat", "match_0.mtc", "match2_0.mtc"),
                       ::testing::Values(Damage::TruncHalf, Damage::TruncTo3, Damage::FlipBytes, Damage::Zeroed,
                                         Damage::Oversize, Damage::Folder, Damage::Unreadable, Damage::ReadOnly)),
    [](const auto& info) {
        std::string n = std::string(std::get<0>(info.param)) + "_" + DamageName(std::get<1>(info.param));
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

using SavedGameChoice = PlayerFiles;

// The header checks decide which generation is loaded, and each notice shows once.
TEST_F(SavedGameChoice, OnlyAHeaderThatHoldsUpIsChosen) {
    struct Case {
        const char* what;
        std::function<void(Bytes& main, Bytes& backup)> damage;
        int choice;
    };
    const Case cases[] = {
        {"both intact, backup behind", [](Bytes&, Bytes&) {}, 1},
        {"garbled backup claims a far level",
         [](Bytes&, Bytes& b) {
             for (std::size_t i = 4; i < 172; i += 3) b[i] ^= 0xa7;
         },
         1},
        {"main cut inside its header", [](Bytes& m, Bytes&) { m.resize(103); }, 2},
        {"main with lives out of range",
         [](Bytes& m, Bytes&) {
             std::int32_t lives = 26371;
             std::memcpy(m.data() + 4, &lives, 4);
         },
         2},
    };
    for (const Case& c : cases) {
        plat::Notice_ClearHistory();
        UserFiles_Reset();
        SaveTwoGenerations();
        Bytes main = Read("match_0.mtc"), backup = Read("match2_0.mtc");
        c.damage(main, backup);
        Write("match_0.mtc", main);
        Write("match2_0.mtc", backup);
        Match_ChooseFile();
        EXPECT_EQ(MatchFileChoice, c.choice) << c.what;
        Match_Load();
        Match_Load();
        EXPECT_EQ(Score, c.choice == 1 ? 2345 : 1234) << c.what;
        EXPECT_EQ(Lives, 4) << c.what;
        std::map<std::string, int> seen;
        for (const std::string& n : plat::Notice_History()) EXPECT_EQ(++seen[n], 1) << c.what << ": " << n;
    }
}

// A main file the game cannot read is set aside whole by the next save, which
// is then written; a folder in its place is left standing.
TEST_F(SavedGameChoice, ASaveNeverDestroysWhatItCouldNotRead) {
    SaveTwoGenerations();
    const Bytes old_main = Read("match_0.mtc");
    const std::string err = InChild(dir, [&]() -> std::string {
        ::chmod(PathOf("match_0.mtc").c_str(), 0);
        UserFiles_Reset();
        if (Match_Exists() != 1) return "an unreadable main read as no saved match";
        Match_ChooseFile();
        if (MatchFileChoice != 2) return "the backup was not chosen";
        Match_Load();
        if (Score != 1234) return "the backup did not load";
        Score = 3456;
        Match_Save(9, 0);
        Match_File h;
        auto now = plat::File_ReadAll(PathOf("match_0.mtc"));
        if (!now || !SavedGame_PeekHeader(*now, h) || h.Score != 3456) return "the new save was not written";
        ::chmod(PathOf("match_0.mtc.bad").c_str(), 0644);
        auto aside = plat::File_ReadAll(PathOf("match_0.mtc.bad"));
        if (!aside || *aside != old_main) return "the unreadable main was not kept aside";
        return "";
    });
    EXPECT_EQ(err, "");
}

}  // namespace
