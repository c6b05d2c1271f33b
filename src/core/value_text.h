// Number <-> text the way the settings and text files write them: integers
// from leading blanks, a sign and digits; floats as nine significant digits.
#pragma once
#include <string>
#include <string_view>

// Leading blanks, optional sign, decimal digits; 0 when there are none.
// Values beyond the int range saturate instead of overflowing.
int Str_ToInt(std::string_view text);
// A decimal number; nullopt-free: returns fallback when the text holds none.
float Str_ToFloat(std::string_view text, float fallback);
// "0.800000012", "0.500000000", "1.00000000": nine significant digits, zeros kept.
std::string FloatText(float value);
