// Number parsing and printing for the settings and text files.
#include "core/value_text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Turns settings text into numbers and back. The integer parser stops at the first character that
// is not a digit, so "12px" gives 12, and the float parser returns its fallback when strtof finds
// no number or the result is out of range or not finite.
int Str_ToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Holding v at 2147483648 keeps the next multiplication by ten well inside long long and
        // still lets a minus sign reach INT_MIN.
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

float Str_ToFloat(std::string_view text, float fallback) {
    // strtof needs a terminating zero, which a string_view does not promise.
    std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(begin, &end);
    if (end == begin || errno == ERANGE || !std::isfinite(v)) return fallback;
    return v;
}

std::string FloatText(float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(value));
    return buf;
}
