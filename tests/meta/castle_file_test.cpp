// The definition-file readers over a table of small texts: keys out of
// order, a missing comma or CR, "Default", short lines, negatives, and the
// price entry of one part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/castle_file.h"

namespace {

// Runs the castle definition readers over short literal texts and compares the filled structure,
// the return value and the log with what each text should give. One complete text serves as the
// model, and the parameterized tables vary it by one defect at a time: a lost comma, an unfinished
// line, a negative number. Together they pin down that bad input leaves the previous values
// standing and is reported through the log. Each test builds its own result and log, so the cases
// do not affect one another.
const std::string kGood =
    "Castle\r\nplant=rose,60,5,3.0,3.0,1.25,1.75,default\r\nplant=lily,60,8,3.0,3.0,1.5,1.4,\r\n"
    "plants_size=0.43,1.00\r\nenjoyment=3000\r\nwater=30,80\r\npests=31,81\r\n"
    "plants_count_threshold1=20,1.1\r\nplants_count_threshold2=25,1.2\r\nplants_count_threshold3=35,1.3\r\n";

TEST(CastleInfoReader, ReadsAWholeFileWithoutAWord) {
    CastleInfo info;
    std::vector<std::string> log;
    Castle_ReadInfo(kGood, info, log);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(info.plants.size(), 2u);
    EXPECT_EQ(info.plants[0].name, "rose");
    EXPECT_EQ(info.plants[0].price, 60);
    EXPECT_EQ(info.plants[0].enjoy_points, 5);
    EXPECT_FLOAT_EQ(info.plants[0].water_decay, 1.25f);
    EXPECT_FLOAT_EQ(info.plants[0].pests_decay, 1.75f);
    // The rose line ends in "default" and gives 1; the lily line ends right after its last comma,
    // so its final field is empty and gives 0.
    EXPECT_EQ(info.plants[0].avail_default, 1);
    EXPECT_EQ(info.plants[1].avail_default, 0);
    EXPECT_FLOAT_EQ(info.plants_size_min, 0.43f);
    EXPECT_FLOAT_EQ(info.plants_size_max, 1.0f);
    EXPECT_EQ(info.enjoyment_target, 3000);
    EXPECT_EQ(info.water_price, 30);
    EXPECT_EQ(info.water_radius, 80);
    EXPECT_EQ(info.pests_price, 31);
    EXPECT_EQ(info.pests_radius, 81);
    // The arrays count from 0 while the keys count from 1, so index 1 is plants_count_threshold2
    // with 25, and coefficient index 2 comes from plants_count_threshold3 with 1.3.
    EXPECT_EQ(info.many_threshold[1], 25);
    EXPECT_FLOAT_EQ(info.many_coef[2], 1.3f);
}

// A text with the values expected after reading it. Where a row shows 10, 50, 50 and 40, these are
// the values a fresh CastleInfo keeps, as the row with the empty text shows.
struct InfoCase {
    const char* name;
    std::string text;
    std::size_t plants;
    int enjoyment, water_price, pests_price, threshold3;
    // Whether the reader must have reported something. A key that is simply not found is silent,
    // while a key whose line cannot be read is logged.
    bool logs;
};

class CastleInfoCases : public ::testing::TestWithParam<InfoCase> {};

// Besides the value that fails, the rows show what happens to its neighbours: a broken water line
// also leaves pests at 50 although its own line is sound, whereas a negative enjoyment target is
// refused and the water price after it is still read as 3.
TEST_P(CastleInfoCases, KeepsDefaultsForWhatItCannotRead) {
    const InfoCase& c = GetParam();
    CastleInfo info;
    std::vector<std::string> log;
    Castle_ReadInfo(c.text, info, log);
    EXPECT_EQ(info.plants.size(), c.plants);
    EXPECT_EQ(info.enjoyment_target, c.enjoyment);
    EXPECT_EQ(info.water_price, c.water_price);
    EXPECT_EQ(info.pests_price, c.pests_price);
    EXPECT_EQ(info.many_threshold[2], c.threshold3);
    EXPECT_EQ(!log.empty(), c.logs);
}

// The lambda turns each row's name into part of the test's name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, CastleInfoCases,
    ::testing::Values(
        InfoCase{"empty", "", 0, 10, 50, 50, 40, false},
        // "enjoyment=" before "plants_size=" is searched behind the sizes and
        // missed; "water=" is then searched from the start and found.
        InfoCase{"enjoyment_first", "enjoyment=900\r\nplants_size=0.5,1.0\r\nwater=7,70\r\n", 0, 10, 7, 50, 40, false},
        // A short plant line is skipped and reading goes on to the next one.
        InfoCase{"short_plant_line", "plant=rose,60,5\r\nplant=lily,60,8,3,3,1,1,default\r\n", 1, 10, 50, 50, 40, true},
        // Its values never run on into the next line.
        InfoCase{"plant_missing_cr", "plant=rose,60,5,3,3,1,1,default", 0, 10, 50, 50, 40, true},
        InfoCase{"water_missing_comma", "water=30 80\r\npests=5,5\r\n", 0, 10, 50, 50, 40, true},
        InfoCase{"water_comma_on_next_line", "water=30\r\n,80\r\npests=5,5\r\n", 0, 10, 50, 50, 40, true},
        InfoCase{"pests_missing_cr", "water=30,80\r\npests=5,5", 0, 10, 30, 50, 40, true},
        InfoCase{"enjoyment_missing_cr", "plants_size=0.5,1.0\r\nenjoyment=900", 0, 10, 50, 50, 40, true},
        InfoCase{"negative_target_kept", "plants_size=0.5,1.0\r\nenjoyment=-5\r\nwater=3,70\r\n", 0, 10, 3, 50, 40, true},
        InfoCase{"negative_plant_price", "plant=rose,-60,5,3,3,1,1,default\r\n", 0, 10, 50, 50, 40, true},
        InfoCase{"threshold_without_cr", "plants_count_threshold3=50,1.4", 0, 10, 50, 50, 40, true},
        InfoCase{"full", kGood, 2, 3000, 30, 31, 35, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The comparison is exact in case, spacing and length. The plant itself is still accepted with any
// of these endings, and only its avail_default stays 0.
TEST(CastleInfoReader, OnlyExactDefaultOffersAKindFromTheStart) {
    for (const char* last : {"Default", " default", "defaults", ""}) {
        CastleInfo info;
        std::vector<std::string> log;
        Castle_ReadInfo(std::string("plant=rose,60,5,3,3,1,1,") + last + "\r\n", info, log);
        ASSERT_EQ(info.plants.size(), 1u) << last;
        EXPECT_EQ(info.plants[0].avail_default, 0) << last;
    }
}

// Leading blanks are skipped and reading stops at the first character that does not fit, so "-7x"
// gives -7 and "x7", having no digits in front, gives 0. A number too large for an int is held at
// 2147483647 instead of wrapping.
TEST(CastleFileNumbers, ReadLikeThePlatformConversions) {
    EXPECT_EQ(CastleFile_Int("  42"), 42);
    EXPECT_EQ(CastleFile_Int("-7x"), -7);
    EXPECT_EQ(CastleFile_Int("x7"), 0);
    EXPECT_EQ(CastleFile_Int("00"), 0);
    EXPECT_EQ(CastleFile_Int("99999999999999999999"), 2147483647);
    EXPECT_FLOAT_EQ(CastleFile_Float(" 1.25"), 1.25f);
    EXPECT_FLOAT_EQ(CastleFile_Float("-0.5"), -0.5f);
    EXPECT_FLOAT_EQ(CastleFile_Float("3"), 3.0f);
    EXPECT_FLOAT_EQ(CastleFile_Float("1e2"), 100.0f);
}

// The level and part to look for in the text, and the first of the seven prices expected. When
// found is false, colour0 is not looked at.
struct PriceCase {
    const char* name;
    std::string text;
    int level, part;
    bool found;
    int colour0;
};

class CastlePriceCases : public ::testing::TestWithParam<PriceCase> {};

TEST_P(CastlePriceCases, ReadsOnlyAWholeEntryOfItsOwnLevel) {
    const PriceCase& c = GetParam();
    // No text in the table contains -9, so finding it afterwards proves that a failed read wrote
    // nothing to the first price.
    std::array<int, 7> prices{-9, -9, -9, -9, -9, -9, -9};
    std::vector<std::string> log;
    EXPECT_EQ(CastleElem_ReadPrices(c.text, 4, c.level, c.part, prices, log), c.found);
    // Success must be silent and failure must be logged, which is why the same flag decides both
    // checks.
    EXPECT_EQ(log.empty(), c.found);
    EXPECT_EQ(prices[0], c.found ? c.colour0 : -9);  // a failed read leaves the fallback prices
}

// Numbers must match whole: "level=12" does not serve level 1, nor "elem10" part 1. A search for
// level 0 ends where the next level begins, and a line with three prices may not borrow the rest
// from the line below. The text " 0650" reads as decimal 650, not octal.
INSTANTIATE_TEST_SUITE_P(
    Texts, CastlePriceCases,
    ::testing::Values(
        PriceCase{"plain", "level=0\r\nelem0:400,00,00,00,00,00,00\r\n", 0, 0, true, 400},
        PriceCase{"second_level", "level=0\r\nelem0:1,0,0,0,0,0,0\r\nlevel=1\r\nelem0:900,0,0,0,0,0,0\r\n", 1, 0, true,
                  900},
        PriceCase{"not_taken_from_a_later_level", "level=0\r\nelem1:5,0,0,0,0,0,0\r\nlevel=1\r\nelem0:9,0,0,0,0,0,0\r\n",
                  0, 0, false, 0},
        PriceCase{"level_absent", "level=0\r\nelem0:1,0,0,0,0,0,0\r\n", 3, 0, false, 0},
        PriceCase{"level_prefix_is_not_the_level", "level=12\r\nelem0:1,0,0,0,0,0,0\r\n", 1, 0, false, 0},
        PriceCase{"elem_prefix_is_not_the_part", "level=0\r\nelem10:1,0,0,0,0,0,0\r\n", 0, 1, false, 0},
        PriceCase{"short_line", "level=0\r\nelem0:400,00,00\r\nelem1:5,5,5,5,5,5,5\r\n", 0, 0, false, 0},
        PriceCase{"unterminated", "level=0\r\nelem0:400,00,00,00,00,00,00", 0, 0, false, 0},
        PriceCase{"negative", "level=0\r\nelem0:-400,00,00,00,00,00,00\r\n", 0, 0, false, 0},
        PriceCase{"blanks_and_leading_zeros", "level=0\r\nelem2: 0650,0,0,0,0,0,0\r\n", 0, 2, true, 650}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
