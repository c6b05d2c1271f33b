/*
 * Checks how the text table is decoded, searched and spread over the global text slots, and how
 * the localisation text picks the folder it is read from. The first two tests work in memory; the
 * TextFiles fixture builds a resource tree in a temporary folder and runs StringsFromFile on it.
 * Inputs and results are globals, so a test sets or clears what it depends on before the call.
 * Failed lookups show up in the notice history, which is cleared first and then counted or
 * searched.
 */
#include <gtest/gtest.h>

#include "core/localization.h"
#include "core/resources_dir.h"
#include "core/text_table.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "support/test_paths.h"

namespace {

// Builds the little-endian table form: the mark FF FE, then the low byte of each unit before the
// high one, so U+20AC goes out as AC 20.
std::vector<std::uint8_t> Utf16(const std::u16string& text) {
    std::vector<std::uint8_t> out = {0xFF, 0xFE};
    for (char16_t c : text) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return out;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

int NoticesWith(const std::string& text) {
    int n = 0;
    for (const std::string& s : plat::Notice_History())
        if (s.find(text) != std::string::npos) ++n;
    return n;
}

TEST(TextTableDecode, EncodingsAndTheEnd) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
        bool unicode;
    };
    const Case cases[] = {
        {Utf16(u"A=\u00e9t\u00e9\r\n"), "A=\xE9t\xE9\r\n", true},
        {Utf16(u"A=\u20ac\r"), "A=?\r", true},                           // not drawable in Latin-1
        {Utf16(std::u16string(u"A=1\0B=2", 7)), "A=1", true},             // ends at the first NUL
        {Bytes("A=\xE9\r\n"), "A=\xE9\r\n", false},
        {Bytes(std::string("A=1\0B", 5)), "A=1", false},
        {{0xFE, 0xFF, 'A'}, "\xFE\xFF" "A", false},                        // big-endian mark: 8-bit
        {{0xEF, 0xBB, 0xBF, 'A'}, "\xEF\xBB\xBF" "A", false},             // UTF-8 mark: 8-bit
        {{0xFF, 0xFE, 'A', 0, 'B'}, "A", true},                            // odd last byte dropped
        {{}, "", false},
    };
    for (const Case& c : cases) {
        // The flag starts as the opposite of the expected value, so a decoder that leaves it
        // untouched fails in both directions.
        bool unicode = !c.unicode;
        EXPECT_EQ(TextTable_Decode(c.bytes, &unicode), c.text);
        EXPECT_EQ(unicode, c.unicode);
    }
}

TEST(TextTableLookup, ValuesEscapesAndFirstOccurrence) {
    // A lookup takes the first place where the key occurs and reads up to the next carriage
    // return. In the CR line ~r and ~n are replaced while ~x stays; of ~~n the first tilde stays
    // and the rest becomes a newline.
    TextTable =
        "LONG_KEY=tail\r\n"
        "KEY=own line\r\n"
        "TWO=two~nlines\r\n"
        "CR=a~rb ~x ~~n~\r\n"
        "INSIDE=say MB=hello\r\n"
        "MB=own line\r\n"
        "LAST=no carriage return";
    plat::Notice_ClearHistory();
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"TWO", "two\nlines"},
        {"KEY", "tail"},  // found first as the tail of LONG_KEY
        {"CR", "a\rb ~x ~\n~"},
        {"LONG_KEY", "tail"},
        {"MB", "hello"},  // found first inside another line
        {"LAST", ""},     // no carriage return follows
    };
    for (const Case& c : cases) EXPECT_EQ(StrFileReadParam(c.key), c.value) << c.key;
    // LAST was found but has no end, which gives an empty value without a notice; ABSENT below
    // gives the same empty value with one.
    EXPECT_EQ(plat::Notice_History().size(), 0u);
    EXPECT_EQ(StrFileReadParam("ABSENT"), "");
    EXPECT_EQ(NoticesWith("StrFileReadParam: could not find string ABSENT"), 1);
}

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::FreshTempDir("texts");
        ResourcesDir = root + "/resources/";
        ASSERT_TRUE(plat::Dir_Create(root + "/resources/default"));
        LocalDir = "default/";
        Texts_ClearAll();
        plat::Notice_ClearHistory();
    }
    void WriteTable(const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(plat::File_WriteAtomic(ResourcesDir + "default/texts.txt", bytes.data(), bytes.size()));
    }
    std::string root;
};

// Every key once, as "<KEY>=[<KEY>]".
std::string FullTable() {
    int count = 0;
    const TextSlotSpec* order = Texts_Order(&count);
    std::string text;
    // The second key may be null, so each pointer is tested before use. The value repeats the key,
    // which lets an assertion show which key filled a slot.
    for (int i = 0; i < count; ++i)
        for (const char* key : {order[i].key, order[i].key2})
            if (key) text += std::string(key) + "=[" + key + "]\r\n";
    return text;
}

TEST_F(TextFiles, EveryKeyFillsItsSlotFromAUnicodeTable) {
    std::string table = FullTable();
    WriteTable(Utf16(std::u16string(table.begin(), table.end())));
    ASSERT_EQ(StringsFromFile(), 0);
    EXPECT_EQ(plat::Notice_History().size(), 0u);
    EXPECT_EQ(MbBtnTexts[0], "[MB_BTN_YES]");
    EXPECT_EQ(MbBtnTexts[25], "[MB_BTN_RELAXED]");
    // No key feeds this index, so it stays empty even with a complete table.
    EXPECT_EQ(MbBtnTexts[15], "");
    // Joined slots mix fixed text with looked-up values: first key, 200, second key here, while in
    // IshtarBonusTexts below a fixed 250 leads.
    EXPECT_EQ(MbTxtTexts[7], "[MBTXT_GAMBLE1]200[MBTXT_GAMBLE2]");
    EXPECT_EQ(GambleTexts[2], "[GAMBLE_MONEY2A]1000[GAMBLE_MONEY2B]");
    EXPECT_EQ(IshtarBonusTexts[1], "250[ISHTAR_HAPPY_BONUS_BRC]");
    EXPECT_EQ(GM_Captions[5], "[GM_CAPTION_BTN_PLAY]");
    EXPECT_EQ(GM_Captions[1], "");
    EXPECT_EQ(HelpCaptionTexts[2], "[HELP_CAPTION_BTN_PREV]");
    EXPECT_EQ(SmSpellTexts[23], "[SM_TT_SPELL_CHAIN_DESTROY2]");
    EXPECT_EQ(PlantNameTexts[15], "[PLANT_3]");
    EXPECT_EQ(PlantTooltipTexts[11], "[PLANT_TOOLTIP_TEXT_ROSE_RED]");
    EXPECT_EQ(CastleNameTexts[6], "[CASTLE_NAME6]");
    EXPECT_EQ(TutTexts[0], "");
    EXPECT_EQ(TutTexts[37], "[TUTORIAL_TEXT35]");
    EXPECT_EQ(TutTexts[42], "[TUTORIAL_TEXT38]");
    EXPECT_EQ(TutTexts[44], "[TUTORIAL_TEXT33]") << "the won level's steps share the golden pieces' text";
    EXPECT_EQ(TutTexts[59], "[TUTORIAL_TEXT59]");
    EXPECT_EQ(HsDefaultNames[7], "[HS_INITIAL_PLAYER7]");
    EXPECT_EQ(RELAX_TEXT, "[RELAX_TEXT]");
    EXPECT_EQ(DEACTIVATED_TXT, "[DEACTIVATED_TXT]");
}

TEST_F(TextFiles, MissingKeysCostOneNoticeEachAndLoadingGoesOn) {
    WriteTable(Bytes("MB_BTN_NO=No\r\nRELAX_TEXT=Take your time\r\n"));
    StringsFromFile();
    EXPECT_EQ(MbBtnTexts[1], "No");
    EXPECT_EQ(RELAX_TEXT, "Take your time");
    EXPECT_EQ(MbBtnTexts[0], "");
    EXPECT_EQ(NoticesWith("could not find string MB_BTN_YES"), 1);
    EXPECT_EQ(NoticesWith("could not find string RELAX_TEXT"), 0);
    // A full load makes 280 lookups and two of them succeed here, leaving 278 notices. A key added
    // to or dropped from the load changes the 280.
    EXPECT_EQ(static_cast<int>(plat::Notice_History().size()), 280 - 2);
}

TEST_F(TextFiles, JoinedSlotsLookUpTheirSecondKeyFirst) {
    // With an empty table each lookup fails and leaves a notice, so the order of the notices is
    // the order of the lookups.
    WriteTable(Bytes(""));
    StringsFromFile();
    const auto& h = plat::Notice_History();
    auto at = [&](const std::string& key) {
        for (std::size_t i = 0; i < h.size(); ++i)
            if (h[i].find("could not find string " + key) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("MBTXT_GAMBLE2"), at("MBTXT_GAMBLE1"));
    EXPECT_LT(at("MB_BTN_RELAXED"), at("MBTXT_USER_INVALID_NAME"));
    EXPECT_LT(at("GM_CAPTION_BTN_PLAY"), at("GM_CAPTION_BTN_PLANT"));
    EXPECT_LT(at("HELP_CAPTION_BTN_PREV"), at("HELP_CAPTION_BTN_NEXT"));
    EXPECT_LT(at("RELAX_TEXT"), at("HS_INITIAL_PLAYER0"));
}

// No table is written here. Loading stops at the one file notice, before a key is looked up, so a
// slot filled beforehand keeps its text.
TEST_F(TextFiles, MissingTableNamesTheFullPathAndKeepsTexts) {
    MB_WINLEVEL_TITLE = "kept";
    StringsFromFile();
    ASSERT_EQ(plat::Notice_History().size(), 1u);
    EXPECT_EQ(NoticesWith(" can't read file " + ResourcesDir + "default/texts.txt"), 1);
    EXPECT_EQ(MB_WINLEVEL_TITLE, "kept");
}

TEST_F(TextFiles, TableFileNameMatchesWhateverItsCase) {
    ASSERT_TRUE(plat::Dir_Create(root + "/resources/English"));
    const std::string table = "MB_BTN_YES=Yes\r\n";
    ASSERT_TRUE(plat::File_WriteAtomic(root + "/resources/English/Texts.TXT", table.data(), table.size()));
    // Both the folder and the file differ in case from what is asked for, so each part of the path
    // has to be matched, not just the last.
    LocalDir = "english/";
    StringsFromFile();
    EXPECT_EQ(MbBtnTexts[0], "Yes");
}

TEST(Localisation, FileRules) {
    struct Case {
        const char* text;
        const char* local_dir;
        const char* version;
        int vo;
    };
    // VERSION is searched for from LOCAL onwards. Folders that climb up, start at the root or name
    // a drive fall back to default/, while a forward slash inside the name is accepted.
    const Case cases[] = {
        {"LOCAL=english\r\nVERSION=2.0\r\nVO=1\r\n", "english/", "2.0", 1},
        {"VERSION=3.0\r\nLOCAL=french\r\nVO=1\r\n", "french/", "1.1", 1},  // VERSION before LOCAL is missed
        {"LOCAL=german\r\nVERSION=2.0\r\n", "german/", "2.0", 0},           // no VO line
        {"LOCAL=german", "default/", "1.1", 0},                              // no carriage return
        {"", "default/", "1.1", 7},                                          // empty file keeps VoiceOver
        {"LOCAL=..\r\n", "default/", "1.1", 0},
        {"LOCAL=../../etc\r\n", "default/", "1.1", 0},
        {"LOCAL=/tmp\r\n", "default/", "1.1", 0},
        {"LOCAL=C:\\x\r\n", "default/", "1.1", 0},
        {"LOCAL=a\\..\\..\\b\r\n", "default/", "1.1", 0},
        {"LOCAL=packs/italian\r\n", "packs/italian/", "1.1", 0},
    };
    for (const Case& c : cases) {
        VersionText = "1.1";
        // No case text contains 7, so it shows whether VoiceOver was written. LocalDir is not
        // reset: default/ right after a german/ case has to come from the call itself.
        VoiceOver = 7;
        Localization_FromText(c.text);
        EXPECT_EQ(LocalDir, c.local_dir) << c.text;
        EXPECT_EQ(VersionText, c.version) << c.text;
        EXPECT_EQ(VoiceOver, c.vo) << c.text;
    }
}

TEST(Localisation, MissingFileEndsTheProgram) {
    ResourcesDir = testing_support::FreshTempDir("noloc") + "/resources/";
    EXPECT_THROW(Localization_Load(), std::runtime_error);
}

}  // namespace
