// Wallpapers: the bitmap export (written once, a damaged file replaced, a
// failed write leaving nothing, 24- and 32-bit pictures alike), and the
// desktop commands (which desktop runs what, awkward paths arriving as one
// argument, no shell anywhere, a hanging command killed while frames go on).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/app_data_folder.h"
#include "core/log.h"
#include "core/wallpaper.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/process.h"
#include "support/test_paths.h"

namespace {

using Argv = std::vector<std::string>;

// A spawner that records what it is asked to run and answers as scripted.
class FakeSpawner final : public plat::ProcessSpawner {
public:
    // The handle returned by Spawn is an index into this list, so the list may be cleared only
    // when no command is pending.
    std::vector<Argv> spawned;
    std::vector<int> killed;
    std::map<std::string, std::string> output_of;  // program -> what it prints
    bool hang = false;

    int Spawn(const Argv& argv, bool) override {
        spawned.push_back(argv);
        return static_cast<int>(spawned.size()) - 1;
    }
    // Without hang a command has ended by its first poll with code 0. With hang it runs until
    // killed, then reports 137, which is 128 plus SIGKILL's 9. A program with no scripted output
    // prints an empty string, since the map lookup creates one.
    plat::ProcessStatus Poll(int handle) override {
        const bool was_killed = std::find(killed.begin(), killed.end(), handle) != killed.end();
        if (hang && !was_killed) return {plat::ProcessStatus::Running, -1, {}};
        return {plat::ProcessStatus::Exited, was_killed ? 137 : 0, output_of[spawned[handle][0]]};
    }
    void Kill(int handle) override { killed.push_back(handle); }
};

class Wallpapers : public ::testing::Test {
protected:
    void SetUp() override {
        AppDataFolder = testing_support::FreshTempDir("wallpapers");
        Log_Capture(true);
        Wallpaper_UseSpawner(&fake);
        for (plat::ImageRef& img : WallpaperImages) img = Gradient(8, 5, plat::PixelFormat::BGRA32);
    }
    // Steps of 20 seconds exceed the ten-second limit, so even a hanging command is killed within
    // a few updates. The drain comes first because fake answers the polls, and the spawner is
    // reset before fake is destroyed with the test.
    void TearDown() override {
        while (Wallpaper_Pending() > 0) Wallpaper_Update(now += 20000);
        Wallpaper_UseSpawner(nullptr);
        for (plat::ImageRef& img : WallpaperImages) img.reset();
    }

    // Red is x * 20, green y * 40 and blue 7, so the pixel at (6, 4) is 120, 160, 7. At the small
    // sizes used here no two pixels are alike, and a swapped channel or flipped row shows.
    static plat::ImageRef Gradient(int w, int h, plat::PixelFormat f) {
        plat::PixelBuffer px = plat::PixelBuffer::Make(w, h, f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px.WritePixel(x, y, 0xFF000000u | (x * 20u << 16) | (y * 40u << 8) | 7u);
        return plat::Image_FromPixels(px, 0);
    }

    FakeSpawner fake;
    int now = 0;
};

TEST_F(Wallpapers, ExportWritesOnceAndKeepsAWholeFile) {
    const std::string path = Wallpaper_Path(3);
    EXPECT_EQ(path, AppDataFolder + "/wallpaper_3.bmp");
    Wallpaper_Export(3);
    auto first = plat::File_ReadAll(path);
    ASSERT_TRUE(first);
    // The header takes 54 bytes and a row 8 * 3 = 24, already a multiple of four, so the file has
    // 174 bytes. The 32-bit picture is stored with three bytes a pixel.
    EXPECT_EQ(first->size(), 54u + 5 * 24);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Lines before this mark belong to the first export, which is free to report a new file.
    const std::size_t mark = Log_Captured().size();
    Wallpaper_Export(3);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // not written again
    for (std::size_t i = mark; i < Log_Captured().size(); ++i)
        EXPECT_EQ(Log_Captured()[i].find("creating new wallpaper"), std::string::npos) << Log_Captured()[i];
}

TEST_F(Wallpapers, ADamagedOrForeignFileIsReplaced) {
    // The last case is as long as a good file, 174 bytes, so its length alone cannot give it away.
    // The explicit 6 keeps the zero bytes, at which a plain C string would stop.
    struct Case { const char* name; std::string bytes; };
    for (const Case& c : {Case{"empty", ""}, Case{"cut short", std::string("BM\x96\x00\x00\x00", 6)},
                          Case{"another size", std::string(174, 'x')}}) {
        SCOPED_TRACE(c.name);
        const std::string path = Wallpaper_Path(1);
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // the export looks. It also truncates the good file left by the pass before.
        std::ofstream(path, std::ios::binary) << c.bytes;
        Wallpaper_Export(1);
        auto got = plat::File_ReadAll(path);
        ASSERT_TRUE(got);
        ASSERT_EQ(got->size(), 174u);
        EXPECT_EQ((*got)[0], 'B');
        EXPECT_TRUE(plat::DecodeBmp({got->data(), got->size()}));
    }
}

TEST_F(Wallpapers, AFailedWriteLeavesNothing) {
    // The user's folder is gone: nothing may be left half written.
    AppDataFolder = testing_support::FreshTempDir("wallpapers_gone") + "/missing/deeper";
    Wallpaper_Export(2);
    EXPECT_FALSE(plat::File_Exists(Wallpaper_Path(2)));
    EXPECT_FALSE(plat::File_Exists(Wallpaper_Path(2) + ".tmp"));
}

TEST_F(Wallpapers, NumbersOutsideTheSevenAreRefused) {
    // Valid numbers run from 0 to 6; -1 and 7 lie just outside on either side.
    for (int n : {-1, 7, 1000}) {
        Wallpaper_Export(n);
        EXPECT_FALSE(plat::File_Exists(Wallpaper_Path(n))) << n;
    }
}

TEST_F(Wallpapers, BitmapsOf24And32BitPicturesReadBackAsTheyWere) {
    // RGB24 and BGR24 differ just in byte order, so the pair shows whether the channels are put in
    // bitmap order rather than copied as they come.
    for (plat::PixelFormat f : {plat::PixelFormat::BGRA32, plat::PixelFormat::RGB24, plat::PixelFormat::BGR24}) {
        SCOPED_TRACE(static_cast<int>(f));
        plat::ImageRef img = Gradient(5, 3, f);
        plat::MemoryBuffer out;
        ASSERT_EQ(Img_ToBmp(img.get(), out), 1);
        ASSERT_EQ(out.Data().size(), 54u + 3 * 16);  // rows of 15 bytes padded to 16
        const auto back = plat::DecodeBmp({out.Data().data(), out.Data().size()});
        ASSERT_TRUE(back);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(back->ReadPixel(x, y) & 0xFFFFFFu, (x * 20u << 16) | (y * 40u << 8) | 7u) << x << "," << y;
    }
    plat::MemoryBuffer out;
    EXPECT_EQ(Img_ToBmp(nullptr, out), 0);
}

TEST_F(Wallpapers, AnExportedPaintingCanStillLetGoOfItsPixels) {
    // A painting is four screens of pixels: writing it out must not make
    // them the game's own for good.
    const plat::PixelBuffer px = WallpaperImages[4]->Copy(0);
    const std::vector<std::uint8_t> png = plat::EncodePng(px);
    const std::string file = AppDataFolder + "/painting.png";
    ASSERT_TRUE(plat::File_WriteAtomic(file, png.data(), png.size()));
    // The pictures from SetUp are made from pixels in memory. This one comes from a file, so its
    // pixels can be read again after they are dropped.
    WallpaperImages[4] = plat::Image_Load(file, 0);
    ASSERT_TRUE(WallpaperImages[4]);
    Wallpaper_Export(4);
    const auto bmp = plat::File_ReadAll(Wallpaper_Path(4));
    ASSERT_TRUE(bmp);
    const auto back = plat::DecodeBmp({bmp->data(), bmp->size()});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ReadPixel(6, 4) & 0xFFFFFFu, px.ReadPixel(6, 4) & 0xFFFFFFu);
    EXPECT_TRUE(WallpaperImages[4]->LetGoOfPixels());
}

TEST_F(Wallpapers, EachDesktopGetsItsOwnCommands) {
    const std::string path = "/home/ada/.local/share/Orvelanda/wallpaper_0.bmp";
    const std::string uri = "file://" + path;
    struct Case { const char* desktop; std::vector<Argv> commands; };
    // GNOME and Cinnamon take a file URI, KDE and MATE the bare path. The desktop variable may be
    // a colon-separated list, as in ubuntu:GNOME. For XFCE the plan holds just the listing, as the
    // properties to set are known once it has printed them.
    const std::vector<Case> cases = {
        {"GNOME",
         {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri}}},
        {"ubuntu:GNOME",
         {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri}}},
        {"KDE", {{"plasma-apply-wallpaperimage", path}}},
        {"XFCE", {{"xfconf-query", "-c", "xfce4-desktop", "-l"}}},
        {"MATE", {{"gsettings", "set", "org.mate.background", "picture-filename", path}}},
        {"X-Cinnamon", {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri}}},
        {"", {}},
        {"Sway:wlroots", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(Wallpaper_PlanFor(c.desktop, path).commands, c.commands);
        // Nothing is pending at this point, because the loop below drains each case, so the
        // handles can start from 0 again.
        fake.spawned.clear();
        ::setenv("XDG_CURRENT_DESKTOP", c.desktop, 1);
        Wallpaper_Set(path);
        // Compared before an update has run: Wallpaper_Set starts the planned commands itself.
        EXPECT_EQ(fake.spawned, c.commands);
        while (Wallpaper_Pending() > 0) Wallpaper_Update(now += 16);
    }
    ::unsetenv("XDG_CURRENT_DESKTOP");
    fake.spawned.clear();
    Wallpaper_Set(path);
    EXPECT_TRUE(fake.spawned.empty());
}

TEST_F(Wallpapers, XfceSetsEveryLastImagePropertyItLists) {
    // Two of the three lines end in last-image; the color-style line has to be passed over and the
    // carriage return of the last line removed.
    fake.output_of["xfconf-query"] =
        "/backdrop/screen0/monitor0/workspace0/last-image\n/backdrop/screen0/monitor0/workspace0/color-style\n"
        "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\r\n";
    ::setenv("XDG_CURRENT_DESKTOP", "XFCE", 1);
    Wallpaper_Set("/tmp/w.bmp");
    ::unsetenv("XDG_CURRENT_DESKTOP");
    // The desktop variable is gone by now, so the follow-up commands depend on what Wallpaper_Set
    // read from it. The frames let the listing finish and the two set commands start.
    for (int i = 0; i < 4; ++i) Wallpaper_Update(now += 16);
    const std::vector<Argv> want = {
        {"xfconf-query", "-c", "xfce4-desktop", "-l"},
        {"xfconf-query", "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image", "-s",
         "/tmp/w.bmp"},
        {"xfconf-query", "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s",
         "/tmp/w.bmp"}};
    EXPECT_EQ(fake.spawned, want);
}

TEST_F(Wallpapers, AwkwardPathsArriveAsOneArgumentOrAnExactUri) {
    struct Case { std::string path; std::string uri; };
    // In the URI a byte outside the plain ones becomes a percent sign and two hex digits: a space
    // gives %20, and the two UTF-8 bytes C3 BC give %C3%BC. Slash, dot and hyphen stay.
    const std::vector<Case> cases = {
        {"/home/a b/w.bmp", "file:///home/a%20b/w.bmp"},
        {"/home/o'neil \"q\"/w.bmp", "file:///home/o%27neil%20%22q%22/w.bmp"},
        {"/tmp/$(touch x)/w.bmp", "file:///tmp/%24%28touch%20x%29/w.bmp"},
        {"/tmp/a;rm -rf b/w.bmp", "file:///tmp/a%3Brm%20-rf%20b/w.bmp"},
        {"/home/J\xC3\xBCrgen/w.bmp", "file:///home/J%C3%BCrgen/w.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Wallpaper_FileUri(c.path), c.uri);
        EXPECT_EQ(Wallpaper_PlanFor("KDE", c.path).commands, (std::vector<Argv>{{"plasma-apply-wallpaperimage", c.path}}));
        EXPECT_EQ(Wallpaper_PlanFor("GNOME", c.path).commands[0].back(), c.uri);
    }
}

TEST_F(Wallpapers, AHangingCommandIsKilledAfterTenSecondsWhileFramesGoOn) {
    fake.hang = true;
    ::setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    Wallpaper_Set("/tmp/w.bmp");
    ::unsetenv("XDG_CURRENT_DESKTOP");
    int frames = 0;
    // Frames of 16 ms reach ten seconds after 625 updates; the tolerance of 3 leaves room for
    // starting the clock and for noticing the end after the kill. The bound of 1000 ends the loop
    // if no kill comes.
    for (; frames < 1000 && Wallpaper_Pending() > 0; ++frames) Wallpaper_Update(now += 16);
    EXPECT_EQ(fake.killed, std::vector<int>{0});
    EXPECT_NEAR(frames, 10000 / 16, 3);
    bool logged = false;
    for (const std::string& l : Log_Captured()) logged |= l == "Wallpaper_Set: /tmp/w.bmp plasma-apply-wallpaperimage res=137";
    EXPECT_TRUE(logged);
}

// The real spawner, with recording programs named like the desktop's tools
// first on PATH: the path reaches them whole and nothing runs it as a command.
class RealSpawner : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_support::FreshTempDir("wallpaper_bin");
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir + ":" + old_path).c_str(), 1);
        // With a null buffer getcwd allocates the result on Linux, and TearDown releases it with
        // free.
        old_cwd = ::getcwd(nullptr, 0);
        // If a shell ran the path's touch x, the file would appear in the working directory, so
        // this is made the folder the test inspects.
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        Log_Capture(true);
    }
    void TearDown() override {
        ::setenv("PATH", old_path.c_str(), 1);
        ::unsetenv("XDG_CURRENT_DESKTOP");
        if (old_cwd) {
            (void)::chdir(old_cwd);
            std::free(old_cwd);
        }
    }
    void Program(const std::string& name, const std::string& body) {
        const std::string p = dir + "/" + name;
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        ::chmod(p.c_str(), 0755);
    }
    std::string dir, old_path;
    char* old_cwd = nullptr;
};

TEST_F(RealSpawner, ThePathArrivesWholeAndNoShellRunsIt) {
    // The script records its argument count and first argument on a line each. A path split at its
    // spaces would give a count above 1.
    Program("plasma-apply-wallpaperimage", "printf '%s\\n' \"$#\" \"$1\" > '" + dir + "/args.txt'");
    const std::string path = dir + "/a b;$(touch x) 'q' \xC3\xBC.bmp";
    ::setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    Wallpaper_Set(path);
    int now = 0;
    // Each pass gives the process 2 ms of real time. The counted time ends at 500 * 16 = 8000 ms,
    // below the ten-second limit, so a slow script is not killed.
    for (int i = 0; i < 500 && Wallpaper_Pending() > 0; ++i) {
        Wallpaper_Update(now += 16);
        ::usleep(2000);
    }
    EXPECT_EQ(Wallpaper_Pending(), 0);
    std::ifstream in(dir + "/args.txt");
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, path);
    EXPECT_FALSE(plat::File_Exists(dir + "/x"));
}

TEST_F(RealSpawner, AHangingProgramIsKilled) {
    // exec replaces the shell with sleep, so the kill hits sleep itself and no child is left
    // behind. Sixty seconds is far longer than the test waits.
    Program("plasma-apply-wallpaperimage", "exec sleep 60");
    ::setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    Wallpaper_Set("/tmp/w.bmp");
    // The limit is counted from this first update at 0: at 5000 the command still runs, at 10001
    // its time is over. The loop then waits in real time for the killed process to be seen as
    // ended.
    Wallpaper_Update(0);
    Wallpaper_Update(5000);
    EXPECT_EQ(Wallpaper_Pending(), 1);
    Wallpaper_Update(10001);  // killed
    int now = 10001;
    for (int i = 0; i < 500 && Wallpaper_Pending() > 0; ++i) {
        Wallpaper_Update(now += 16);
        ::usleep(2000);
    }
    EXPECT_EQ(Wallpaper_Pending(), 0);
    bool logged = false;
    for (const std::string& l : Log_Captured()) logged |= l == "Wallpaper_Set: /tmp/w.bmp plasma-apply-wallpaperimage res=137";
    EXPECT_TRUE(logged);
}

}  // namespace
