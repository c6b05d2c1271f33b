// The image loaders over real pictures: generated assets registered in the
// store, and damaged files in a resources folder, which must fail with the
// loader's message naming the file rather than crash or give a broken picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/img_load.h"
#include "core/log.h"
#include "platform/store.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// Reads raw bytes through stream-buffer iterators, so zero bytes and line ends arrive unchanged. A
// file that can't be opened gives an empty vector, not an error, so a caller must check the size
// before indexing.
std::vector<unsigned char> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::vector<unsigned char>& bytes) {
    // Makes the english folder on the first call; on later calls an existing folder is no error.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ImgLoadFiles : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Store_Clear();
        for (const char* name : {"images/effects/halo1.png", "images/pieces/gem0.png", "images/gui/loading_logo.jpg"}) {
            // files_ owns the bytes whose address goes to the store. When files_ grows, the inner
            // vectors are moved and keep their buffers, so pointers registered in earlier rounds
            // still point at the same bytes.
            files_.push_back(ReadFile(fs::path(ORV_ASSET_DIR) / name));
            plat::Store_Register(name, files_.back().data(), files_.back().size());
        }
        // Saved before the redirect below, because ResourcesDir is a global that TearDown must put
        // back for other tests.
        saved_resources_ = ResourcesDir;
        dir_ = testing_support::FreshTempDir("img_load");
        ResourcesDir = dir_ + "/";
        const auto good = ReadFile(fs::path(ORV_ASSET_DIR).parent_path().parent_path() / "resources" / ORV_LOCAL_DIR / "fx_txt_you.png");
        // Guards the fixed header indexes below. A fatal failure here skips the test body, but
        // TearDown still runs.
        ASSERT_GT(good.size(), 40u);
        // The width is big-endian after the 8-byte signature and the 4-byte chunk length and type:
        // bytes 0, 0, 1, 44 give 256 + 44 = 300.
        caption_width_ = good[16] << 24 | good[17] << 16 | good[18] << 8 | good[19];  // from the PNG header
        WriteFile(fs::path(dir_) / "english/fx_txt_you.png", good);
        // Half of more than 40 bytes is at least 20, so the signature and width survive and the
        // damage lies further on.
        WriteFile(fs::path(dir_) / "english/fx_txt_win.png", {good.begin(), good.begin() + good.size() / 2});
        WriteFile(fs::path(dir_) / "english/fx_txt_lose.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
        std::vector<unsigned char> bad_header = good;
        // Byte 17 counts in units of 65536, so the width becomes at least 255 x 65536 = 16711680.
        // The chunk's checksum is left as it was.
        bad_header[17] = 0xFF;  // an absurd width in the header
        WriteFile(fs::path(dir_) / "english/fx_txt_you2.png", bad_header);
    }
    void TearDown() override {
        ResourcesDir = saved_resources_;
        plat::Store_Clear();
        Log_Capture(false);
    }
    // Returns a text in both outcomes, so a load that wrongly succeeds shows up as "(no error)" in
    // the comparison. Another exception type isn't caught and fails the test by itself.
    static std::string MessageOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(no error)";
    }

    std::vector<std::vector<unsigned char>> files_;
    std::string saved_resources_, dir_;
    int caption_width_ = 0;
};

TEST_F(ImgLoadFiles, LoadsEmbeddedPicturesByAnySpelling) {
    plat::ImageRef halo = Img_Load(".\\Images\\Effects\\HALO1.PNG", 0, 0, 0);
    ASSERT_TRUE(halo);
    EXPECT_EQ(halo->Width(), 128);
    plat::ImageRef gem = Img_LoadAnim("./images/pieces/Gem0.png", 56, 56, 32, 2, 0, 0);
    ASSERT_TRUE(gem);
    // The width reported for a strip is that of one frame, not of the whole sheet.
    EXPECT_EQ(gem->Width(), 56);
    EXPECT_EQ(gem->Frames(), 32);
    plat::ImageRef logo = Img_Load(".\\images\\gui\\loading_logo.jpg", -1, 0, 0);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->Width(), 800);
    EXPECT_EQ(logo->Height(), 600);
}

TEST_F(ImgLoadFiles, LoadsFromTheResourcesFolderWhateverTheCase) {
    plat::ImageRef caption = Img_Load("English\\FX_TXT_You.png", 8, 1, 0);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->Width(), caption_width_);  // the file itself, not a stand-in
}

TEST_F(ImgLoadFiles, DamagedFilesFailNamingTheFile) {
    Log_Capture(true);
    for (const char* name : {"english\\fx_txt_win.png", "english\\fx_txt_lose.png", "english\\fx_txt_you2.png"}) {
        // The names are already in lower case with backslashes, the form the message prints, so
        // plain joining gives the exact text.
        const std::string expected = "Img_Load: failed loading " + ResourcesDir + name;
        EXPECT_EQ(MessageOf([&] { Img_Load(name, 8, 1, 0); }), expected);
        EXPECT_EQ(Log_Captured().back(), expected);
        // The last argument chooses between the two failures: 0 throws, 1 returns null for the
        // same damaged file.
        EXPECT_FALSE(Img_Load(name, 8, 1, 1)) << "quiet loads give null";
    }
}

TEST_F(ImgLoadFiles, FramesLargerThanThePictureFailNamingTheFile) {
    EXPECT_EQ(MessageOf([] { Img_LoadAnim(".\\images\\pieces\\gem0.png", 64, 64, 32, 2, 0, 0); }),
              "Img_LoadAnim: failed loading incbin::.\\images\\pieces\\gem0.png");
    // One frame more than the 32 that load at this size in the test above.
    EXPECT_EQ(MessageOf([] { Img_LoadAnim(".\\images\\pieces\\gem0.png", 56, 56, 33, 2, 0, 0); }),
              "Img_LoadAnim: failed loading incbin::.\\images\\pieces\\gem0.png");
    // Enough room for the frames, but not a whole number of them: made for another size.
    EXPECT_EQ(MessageOf([] { Img_LoadAnim(".\\images\\pieces\\gem0.png", 50, 50, 32, 2, 0, 0); }),
              "Img_LoadAnim: failed loading incbin::.\\images\\pieces\\gem0.png");
}

}  // namespace
