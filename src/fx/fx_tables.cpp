// Sine and cosine tables, filled before anything can read them.
#include "fx/fx_tables.h"

#include <cmath>

float SinTable[361];
float CosTable[361];

void FxTables_Fill() {
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    for (int d = 0; d <= 360; ++d) {
        SinTable[d] = static_cast<float>(std::sin(d * kRad));
        CosTable[d] = static_cast<float>(std::cos(d * kRad));
    }
}

namespace {
// Effects created during static start-up still find filled tables.
const bool tables_ready = (FxTables_Fill(), true);
}  // namespace

int WrapDegree(int degrees) {
    int d = degrees % 360;
    return d < 0 ? d + 360 : d;
}

static int DegreeIndex(float degrees) {
    // Far outside any real angle (or NaN): treat as 0 rather than overflow the cast.
    if (!(degrees > -1.0e9f && degrees < 1.0e9f)) return 0;
    return WrapDegree(static_cast<int>(degrees));
}

float SinDeg(float degrees) { return SinTable[DegreeIndex(degrees)]; }
float CosDeg(float degrees) { return CosTable[DegreeIndex(degrees)]; }
