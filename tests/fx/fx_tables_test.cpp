// Sine and cosine by whole degree: any angle lands in the tables.
#include <cmath>

#include <gtest/gtest.h>

#include "fx/fx_particles.h"
#include "fx/fx_tables.h"

TEST(FxTables, HoldSineAndCosineOfEveryWholeDegree) {
    Particles_Init();
    EXPECT_FLOAT_EQ(SinTable[90], 1.0f);
    // Degree 90 only comes near 0 in floating point, hence the tolerance. The tables run to index
    // 360 inclusive.
    EXPECT_NEAR(CosTable[90], 0.0f, 1e-6);
    EXPECT_NEAR(SinTable[360], 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(CosTable[360], 1.0f);
    EXPECT_FLOAT_EQ(CosTable[180], -1.0f);
}

TEST(FxTables, LookupsWrapAnyAngle) {
    struct Case {
        float angle;
        int degree;
    };
    // The fraction is cut towards zero before wrapping: 359.9 gives 359, and -0.5 gives 0, not
    // 359. -721 leaves -1 and so 359. NaN and 1e12, too large for an int, give 0.
    const Case cases[] = {{0, 0},     {359.9f, 359}, {360, 0},     {450, 90},         {717, 357},  {-90, 270},
                          {-360, 0},  {-721, 359},   {-0.5f, 0},   {1e7f, 10000000 % 360}, {1e12f, 0}, {NAN, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SinDeg(c.angle), SinTable[c.degree]) << c.angle;
        EXPECT_EQ(CosDeg(c.angle), CosTable[c.degree]) << c.angle;
    }
    EXPECT_EQ(WrapDegree(-1), 359);
    EXPECT_EQ(WrapDegree(720), 0);
}
