// The texts the build writes into the resources folder: every key present
// once, found on its own line, and drawable; no box without a choice asks one.
#include <gtest/gtest.h>

#include "core/localization.h"
#include "core/resources_dir.h"
#include "core/text_table.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/notice.h"

namespace {

// The test runs from build/tests; the build writes build/resources.
std::string BuiltResources() { return plat::Path_Join(plat::ExeFolder(), "../resources/"); }

TEST(ShippedTexts, EveryKeyLoadsWithoutANotice) {
    ResourcesDir = BuiltResources();
    if (!plat::File_Exists(ResourcesDir + "localization.txt")) GTEST_SKIP() << "resources not built";
    Localization_Load();
    EXPECT_EQ(LocalDir, "default/");
    EXPECT_EQ(VoiceOver, 1);
    plat::Notice_ClearHistory();
    Texts_ClearAll();
    StringsFromFile();
    EXPECT_TRUE(plat::Notice_History().empty());

    int count = 0;
    const TextSlotSpec* order = Texts_Order(&count);
    for (int i = 0; i < count; ++i) EXPECT_FALSE(order[i].dest->empty()) << (order[i].key ? order[i].key : order[i].key2);
    for (const std::string& name : HsDefaultNames) EXPECT_LE(name.size(), 9u) << name;
    EXPECT_EQ(CastleNameTexts[4], "Quays");
    EXPECT_EQ(MbTxtTexts[7], "The mystery box costs 200 coins. Shall we open it?");

    // Each key's value is the one on its own line (no key hides inside another).
    std::size_t at = 0;
    int lines = 0;
    while (at < TextTable.size()) {
        std::size_t end = TextTable.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        std::string line = TextTable.substr(at, end - at);
        std::size_t eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        EXPECT_EQ(StrFileReadParam(line.substr(0, eq)), TextTable_Unescape(line.substr(eq + 1))) << line;
        at = end + 2;
        ++lines;
    }
    EXPECT_EQ(lines, 280);
}

// A box with only an OK button cannot take an answer, so its text asks nothing.
TEST(ShippedTexts, BoxesWithOnlyOkAskNoQuestion) {
    ResourcesDir = BuiltResources();
    if (!plat::File_Exists(ResourcesDir + "localization.txt")) GTEST_SKIP() << "resources not built";
    Localization_Load();
    Texts_ClearAll();
    StringsFromFile();
    const char* const one_button[] = {"MBTXT_USER_INVALID_NAME", "MBTXT_USER_LAST_DELETE", "MBTXT_USER_DELETED",
                                      "MBTXT_LOSE_LIFE",         "MBTXT_LOSE_GAME0",       "MBTXT_LEVEL_START",
                                      "MBTXT_CASTLES_COMPLETED2", "MB_CASTLE_COMPLETED_TXT1", "MB_CASTLE_COMPLETED_TXT2",
                                      "MB_CASTLES_COMPLETED_TXT1", "MB_CASTLES_COMPLETED_TXT2"};
    for (const char* key : one_button) {
        const std::string text = StrFileReadParam(key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(text.find('?'), std::string::npos) << key << ": " << text;
    }
}

}  // namespace
