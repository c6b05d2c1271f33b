// The embedded castle files against the city table: each definition text
// reads without a word and says what the table says; every part has its
// picture, cropped tight, and its buttons when it can be bought; masks share
// their body's size; wave masks hold opaque pixels; the plants map has no
// beds under a building.
#include <gtest/gtest.h>

#include <string>

#include "meta/castle_cities.h"
#include "meta/castle_file.h"
#include "platform/image.h"
#include "platform/store.h"

namespace {

// Walks the city table and holds the embedded files up against it, with file names built from the
// city's stem plus level, part, layer or water names. Text and Picture fetch through the platform
// store, which the fixture fills once before the first test, so the tests share that store but do
// not depend on each other's order. The definition texts go through the same readers the castle
// code offers, while pictures are decoded and examined pixel by pixel. A new city, part or water
// in the table therefore needs its files embedded under the matching names.
const std::string kDir = ".\\images\\castles\\";

// A name the store does not hold gives an empty string, which the caller's check for empty text
// turns into a failure naming the city. The length comes from the store, so the bytes need no
// terminating zero.
std::string Text(const std::string& name) {
    const auto bytes = plat::Store_Find(name);
    if (!bytes) return {};
    return {reinterpret_cast<const char*>(bytes->data), bytes->size};
}

// An absent name gives nullopt, so callers test the result before using its size or pixels.
std::optional<plat::PixelBuffer> Picture(const std::string& name) {
    const auto bytes = plat::Store_Find(name);
    if (!bytes) return std::nullopt;
    return plat::DecodeImage(*bytes);
}

// Alpha sits in the top byte of the pixel: 0xFF000000 shifted right by 24 gives 255, fully opaque,
// and 0 is fully clear.
unsigned AlphaAt(const plat::PixelBuffer& p, int x, int y) { return p.ReadPixel(x, y) >> 24; }

class CastleAssets : public ::testing::Test {
protected:
    // Runs once for the suite, ahead of its first test; the lookups in Text and Picture rely on
    // it.
    static void SetUpTestSuite() { plat::Store_RegisterEmbedded(); }
};

TEST_F(CastleAssets, DefinitionFilesReadCleanlyAndMatchTheTable) {
    for (const cities::CityDef& city : cities::All()) {
        const std::string text = Text(kDir + city.file_stem + ".txt");
        ASSERT_FALSE(text.empty()) << city.name;
        CastleInfo info;
        std::vector<std::string> log;
        Castle_ReadInfo(text, info, log);
        EXPECT_TRUE(log.empty()) << city.name << ": " << (log.empty() ? "" : log[0]);
        // Fatal on purpose, since the loop below indexes info.plants up to kPlantKinds and would
        // run past the end of a shorter list.
        ASSERT_EQ(info.plants.size(), static_cast<std::size_t>(cities::kPlantKinds)) << city.name;
        for (int k = 0; k < cities::kPlantKinds; ++k) {
            const CastlePlantLine& p = info.plants[k];
            // Plants are matched by position, so the lines in the text must keep the order of
            // PlantKinds, not merely contain the same names.
            EXPECT_EQ(p.name, cities::PlantKinds()[k].name);
            EXPECT_EQ(p.price, city.plants[k].price) << city.name << " " << p.name;
            EXPECT_EQ(p.enjoy_points, city.plants[k].points) << city.name << " " << p.name;
            EXPECT_EQ(p.avail_default, city.plants[k].offered_from_start ? 1 : 0) << city.name << " " << p.name;
            EXPECT_FLOAT_EQ(p.water_nourish, cities::kPlantNourish);
            EXPECT_FLOAT_EQ(p.water_decay, cities::PlantKinds()[k].water_decay);
            EXPECT_FLOAT_EQ(p.pests_decay, cities::PlantKinds()[k].pests_decay);
        }
        EXPECT_EQ(info.enjoyment_target, city.garden.enjoyment) << city.name;
        EXPECT_FLOAT_EQ(info.plants_size_min, city.garden.size_min) << city.name;
        EXPECT_EQ(info.water_radius, city.garden.water_radius) << city.name;
        EXPECT_EQ(info.pests_radius, city.garden.pests_radius) << city.name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(info.many_threshold[i], city.garden.threshold[i]) << city.name;
        for (const cities::PartDef& p : city.parts) {
            // Auxiliary parts are not for sale, so no price entry is looked up for them; the
            // picture test likewise expects them to have no buttons.
            if (p.Auxiliary()) continue;
            std::array<int, 7> prices{};
            EXPECT_TRUE(CastleElem_ReadPrices(text, city.id, p.level, p.part, prices, log)) << city.name;
            // The whole price belongs to the first colour: a part priced 400 must read as 400
            // followed by six zeros.
            EXPECT_EQ(prices, (std::array<int, 7>{p.price, 0, 0, 0, 0, 0, 0})) << city.name << " L" << p.level;
        }
        // The same log is also handed to the price reader, so this second check covers complaints
        // made after the first one.
        EXPECT_TRUE(log.empty()) << city.name;
        // The readers want a carriage return at the end of a line, so a text saved with bare line
        // feeds would not read properly.
        EXPECT_NE(text.find("\r\n"), std::string::npos);
    }
}

TEST_F(CastleAssets, EveryPartHasItsPictureCroppedTightAndItsButtons) {
    for (const cities::CityDef& city : cities::All()) {
        for (const cities::PartDef& p : city.parts) {
            const std::string name =
                kDir + city.file_stem + "_level" + std::to_string(p.level) + "_part" + std::to_string(p.part);
            const auto pic = Picture(name + ".png");
            ASSERT_TRUE(pic) << name;
            // The part must lie inside the 800 by 600 scene. A picture 100 wide at x 700 ends at
            // exactly 800 and still fits.
            EXPECT_LE(p.x + pic->width, 800) << name;
            EXPECT_LE(p.y + pic->height, 600) << name;
            // Each edge of the picture touches the part.
            bool top = false, bottom = false, left = false, right = false;
            for (int x = 0; x < pic->width; ++x) {
                // One pixel with some alpha is enough for an edge to count as touched. An edge row
                // or column that is entirely clear means the picture was not cropped tight, and
                // its position in the table would be off by that margin.
                top |= AlphaAt(*pic, x, 0) > 0;
                bottom |= AlphaAt(*pic, x, pic->height - 1) > 0;
            }
            for (int y = 0; y < pic->height; ++y) {
                left |= AlphaAt(*pic, 0, y) > 0;
                right |= AlphaAt(*pic, pic->width - 1, y) > 0;
            }
            EXPECT_TRUE(top && bottom && left && right)
                << name << " edges top " << top << " bottom " << bottom << " left " << left << " right " << right;
            // Comparing the two truths checks both ways: a part for sale must have the button, and
            // an auxiliary part must not.
            EXPECT_EQ(plat::Store_Find(name + "_btn.png").has_value(), !p.Auxiliary()) << name;
            EXPECT_EQ(plat::Store_Find(name + "_btnd.png").has_value(), !p.Auxiliary()) << name;
        }
        EXPECT_TRUE(Picture(kDir + city.file_stem + "_buildings_ghost.png")) << city.name;
        // Layer 0 is looked up as a .jpg and the later ones as .png, so the names run _layer0.jpg,
        // _layer1.png and so on.
        for (std::size_t l = 0; l < city.layers.size(); ++l)
            EXPECT_TRUE(Picture(kDir + city.file_stem + "_layer" + std::to_string(l) + (l ? ".png" : ".jpg")))
                << city.name << " layer " << l;
    }
}

TEST_F(CastleAssets, WaterMasksShareTheirBodysSizeAndWavesCanStart) {
    for (const cities::CityDef& city : cities::All()) {
        for (const cities::WaterDef& w : city.waters) {
            // Minus one marks that no picture has been measured yet. The first mask sets the size,
            // and the later masks and wave masks of the same water must match it; the next water
            // starts afresh.
            int width = -1, height = -1;
            for (int k = 0; k < w.masks; ++k) {
                // The number is part of the name only when there are several masks: one mask is
                // "_mask.png", two are "_mask0.png" and "_mask1.png".
                const std::string base = kDir + city.file_stem + "_water_" + w.name + "_mask" +
                                         (w.masks > 1 ? std::to_string(k) : std::string());
                std::vector<std::string> names{base + ".png"};
                // Bit 2 of the flags says that each mask has a wave mask beside it.
                if (w.flags & 2) names.push_back(base + "_waves.png");
                for (const std::string& name : names) {
                    const auto pic = Picture(name);
                    ASSERT_TRUE(pic) << name;
                    if (width < 0) {
                        width = pic->width;
                        height = pic->height;
                    }
                    EXPECT_EQ(pic->width, width) << name;
                    EXPECT_EQ(pic->height, height) << name;
                    // One fully opaque pixel is enough, and both loops stop at the first one
                    // found. Alpha 254 does not count.
                    bool opaque = false;
                    for (int y = 0; y < pic->height && !opaque; ++y)
                        for (int x = 0; x < pic->width && !opaque; ++x) opaque = AlphaAt(*pic, x, y) == 255;
                    EXPECT_TRUE(opaque) << name;
                }
            }
            // Bit 4 of the flags must agree with the fog picture in both directions, so a stray
            // fog file fails as well as an absent one.
            EXPECT_EQ(plat::Store_Find(kDir + city.file_stem + "_water_" + w.name + "_fog.png").has_value(),
                      (w.flags & 4) != 0);
        }
    }
}

TEST_F(CastleAssets, NoBedsUnderABuilding) {
    for (const cities::CityDef& city : cities::All()) {
        const auto map = Picture(kDir + city.file_stem + "_plants_map.bmp");
        ASSERT_TRUE(map) << city.name;
        // The exact size keeps the fixed coordinates used below, such as row 599, inside the map.
        ASSERT_EQ(map->width, 800);
        ASSERT_EQ(map->height, 600);
        bool beds = false;
        // Samples the bottom row at every seventh pixel for a bright value. Without it, an
        // entirely black map would pass the building check below while offering no beds at all.
        for (int x = 0; x < 800; x += 7) beds |= (map->ReadPixel(x, 599) & 0xFF) > 128;
        EXPECT_TRUE(beds) << city.name;
        for (const cities::PartDef& p : city.parts) {
            const std::string name = kDir + city.file_stem + "_level" + std::to_string(p.level) + "_part" +
                                     std::to_string(p.part) + ".png";
            const auto pic = Picture(name);
            ASSERT_TRUE(pic) << name;
            // Stepping by 3 both ways looks at about one pixel in nine, which keeps decoding and
            // comparing each part quick.
            for (int y = 0; y < pic->height; y += 3)
                for (int x = 0; x < pic->width; x += 3) {
                    // Pixels less than half opaque are skipped, so a soft edge or shadow may
                    // overlap a bed.
                    if (AlphaAt(*pic, x, y) < 128) continue;
                    // Picture coordinates are moved by the part's position to reach the map: pixel
                    // 6 of a part at x 100 reads map column 106.
                    const std::uint32_t px = map->ReadPixel(p.x + x, p.y + y);
                    // Values up to 2 pass as black, leaving room for slight rounding. The check
                    // below wants the two lowest colour bytes equal, as in a grey pixel.
                    ASSERT_LE(px & 0xFF, 2u) << name << " at " << x << "," << y;
                    ASSERT_EQ(px & 0xFF, (px >> 8) & 0xFF);
                }
        }
    }
}

}  // namespace
