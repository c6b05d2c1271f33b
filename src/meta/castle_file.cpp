// Readers of the castle definition files (see castle_file.h). A value never
// runs past the end of its line: a line that ends early is reported and
// skipped rather than read on into the next entry.
#include "meta/castle_file.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Turns the text of a castle definition file into numbers, reporting trouble as lines in the
// caller's log. Castle_ReadInfo goes over the text twice: once for the plant lines, then for the
// garden's single keys, handing a moving search position from one key to the next.
// CastleElem_ReadPrices works apart from it and narrows the text to one level's block before it
// reads seven prices. Both cut values out as views on the caller's text and pass them to the same
// two number readers. Nothing is kept between calls.
constexpr auto npos = std::string_view::npos;

// CR and LF do not count as blanks, so skipping blanks cannot carry a number over into the next
// line.
bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// The end of the current line (the next CR), or npos when the text ends first.
std::size_t LineEnd(std::string_view t, std::size_t from) { return t.find('\r', from); }

// A comma before the end of the line, else npos.
std::size_t CommaOnLine(std::string_view t, std::size_t from) {
    // Without the CR test a short line would borrow a comma from the line below: in "a,b\rc,d" a
    // search from 2 meets the CR at 3 before the comma at 5 and gives npos. When no CR follows at
    // all the comma still counts, and the callers look for the CR themselves.
    const std::size_t comma = t.find(',', from), cr = LineEnd(t, from);
    if (comma == npos || (cr != npos && cr < comma)) return npos;
    return comma;
}

std::string At(std::size_t pos) { return std::to_string(pos); }

// A key followed by something other than a digit, so "level=1" is not found
// inside "level=12".
std::size_t FindKey(std::string_view t, std::string_view key, std::size_t from, bool digits_follow) {
    // In "level=12 level=1" the key "level=1" matches at 0, is refused because a 2 follows, and is
    // then found at 9. A key that ends the text is accepted.
    for (std::size_t k = t.find(key, from); k != npos; k = t.find(key, k + 1))
        if (!digits_follow || k + key.size() >= t.size() || !Digit(t[k + key.size()])) return k;
    return npos;
}

// Two values on one line behind a key: the first up to a comma, the second
// up to the CR. Returns false after logging when the line is short.
struct Pair {
    // Both are views into the text that was read, so they must not outlive it.
    std::string_view a, b;
    // Position of the second value, used both in log messages and as the start of the next key's
    // search.
    std::size_t behind_comma = 0;
};
// Absent and Failed stay apart because a missing key leaves the defaults and reading goes on,
// while a short line makes Castle_ReadInfo stop.
enum class PairRead { Absent, Read, Failed };
PairRead ReadPair(std::string_view t, std::string_view key, std::size_t from, Pair& out, const std::string& no_comma,
                  const std::string& no_cr, std::vector<std::string>& log) {
    const std::size_t k = t.find(key, from);
    if (k == npos) return PairRead::Absent;
    const std::size_t v = k + key.size();
    const std::size_t comma = CommaOnLine(t, v);
    if (comma == npos) {
        log.push_back(no_comma);
        return PairRead::Failed;
    }
    // The last line of the text needs its CR too. "water=50,70\r" gives a "50", b "70" and
    // behind_comma 9.
    const std::size_t cr = LineEnd(t, comma + 1);
    if (cr == npos) {
        log.push_back(no_cr);
        return PairRead::Failed;
    }
    out.a = t.substr(v, comma - v);
    out.b = t.substr(comma + 1, cr - comma - 1);
    out.behind_comma = comma + 1;
    return PairRead::Read;
}

void Negative(std::vector<std::string>& log, std::string_view key, std::size_t pos) {
    log.push_back("Castle.InfoFromFile: negative value ignored for " + std::string(key) + " at char=" + At(pos));
}

// Reads one "plant=" line starting behind its key; false when it is short or
// holds a negative number. `next` is where the next search starts.
bool ReadPlant(std::string_view t, std::size_t start, CastlePlantLine& p, std::size_t& next,
               std::vector<std::string>& log) {
    // Seven commas part the eight fields; the eighth runs from the last comma to the CR.
    std::size_t commas[7];
    std::size_t from = start;
    for (int i = 0; i < 7; ++i) {
        commas[i] = CommaOnLine(t, from);
        if (commas[i] == npos) {
            // `next` has to move past this line even on failure, as the caller's loop resumes
            // there. Without a CR it becomes the text size, which ends the loop.
            const std::size_t cr = LineEnd(t, start);
            next = cr == npos ? t.size() : cr + 1;
            log.push_back("Castle.InfoFromFile: failed plant definition at char=" + At(start));
            return false;
        }
        from = commas[i] + 1;
    }
    const std::size_t cr = LineEnd(t, from);
    next = from;
    if (cr == npos) {
        log.push_back("Castle.InfoFromFile: failed plant definition at char=" + At(start));
        next = t.size();
        return false;
    }
    // The text between comma i - 1 and comma i, so i starts at 1; the name before the first comma
    // is cut out separately.
    auto field = [&](int i) { return t.substr(commas[i - 1] + 1, commas[i] - commas[i - 1] - 1); };
    p.name = std::string(t.substr(start, commas[0] - start));
    p.price = CastleFile_Int(field(1));
    p.enjoy_points = CastleFile_Int(field(2));
    p.water_nourish = CastleFile_Float(field(3));
    p.pests_nourish = CastleFile_Float(field(4));
    p.water_decay = CastleFile_Float(field(5));
    p.pests_decay = CastleFile_Float(field(6));
    // The match is exact: a trailing blank or a capital letter gives 0.
    p.avail_default = t.substr(from, cr - from) == "default" ? 1 : 0;
    // One negative number drops the whole line, since the caller stores p only when this returns
    // true.
    if (p.price < 0 || p.enjoy_points < 0 || p.water_nourish < 0 || p.pests_nourish < 0 || p.water_decay < 0 ||
        p.pests_decay < 0) {
        Negative(log, "plant=", start);
        return false;
    }
    return true;
}

}  // namespace

// Reading stops at the first character that does not fit, so "50abc" gives 50, and text without a
// leading number gives 0.
int CastleFile_Int(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && Blank(s[i])) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    long long v = 0;
    // Capping at 2^40 keeps v from overflowing on a long run of digits, yet stays beyond the int
    // range, so the clamp below turns such input into INT_MAX or INT_MIN.
    for (; i < s.size() && Digit(s[i]); ++i) v = std::min<long long>(v * 10 + (s[i] - '0'), 1LL << 40);
    v = neg ? -v : v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

float CastleFile_Float(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && Blank(s[i])) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    double v = 0, scale = 1;
    for (; i < s.size() && Digit(s[i]); ++i) v = std::min(v * 10 + (s[i] - '0'), 1e30);
    // Each further digit counts a tenth of the one before: "1.25" adds 2 * 0.1 and 5 * 0.01 to 1.
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && Digit(s[i]); ++i) v += (s[i] - '0') * (scale *= 0.1);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) eneg = s[i++] == '-';
        int e = 0;
        // The cap keeps e from overflowing on a long run of exponent digits.
        for (; i < s.size() && Digit(s[i]); ++i) e = std::min(e * 10 + (s[i] - '0'), 400);
        v *= std::pow(10.0, eneg ? -e : e);
    }
    // Converting a double beyond the float range is undefined, so the value is limited first:
    // "1e50" becomes FLT_MAX.
    v = std::min(v, static_cast<double>(FLT_MAX));
    return static_cast<float>(neg ? -v : v);
}

void Castle_ReadInfo(std::string_view t, CastleInfo& info, std::vector<std::string>& log) {
    // Plant lines, in file order.
    constexpr std::string_view kPlant = "plant=";
    std::size_t pos = 0;
    for (std::size_t k = t.find(kPlant, pos); k != npos; k = t.find(kPlant, pos)) {
        CastlePlantLine p;
        // Lines are added behind those already in info.plants, so reading twice into the same info
        // lists them twice.
        if (ReadPlant(t, k + kPlant.size(), p, pos, log)) info.plants.push_back(std::move(p));
    }

    // The scalar keys, each searched from where the one before it was read,
    // so they must come in this order.
    Pair v;
    // An absent key sets this back to 0, so the next key is searched in the whole text again. If
    // "pests=" stands before "water=", the search behind water misses it and the pests defaults
    // stay.
    std::size_t from = 0;
    switch (ReadPair(t, "plants_size=", 0, v, "Castle.InfoFromFile: failed plants size, cant found ,",
                     "Castle.InfoFromFile: failed plants size, cant found CR", log)) {
        // Stopping here leaves the later keys unread; the plants gathered above stay in info.
        case PairRead::Failed: return;
        case PairRead::Absent: from = 0; break;
        case PairRead::Read: {
            const float lo = CastleFile_Float(v.a), hi = CastleFile_Float(v.b);
            // The two sizes are taken together or not at all, and the search moves on either way.
            if (lo < 0 || hi < 0)
                Negative(log, "plants_size=", v.behind_comma);
            else {
                info.plants_size_min = lo;
                info.plants_size_max = hi;
            }
            from = v.behind_comma;
            break;
        }
    }
    constexpr std::string_view kJoy = "enjoyment=";
    if (const std::size_t k = t.find(kJoy, from); k != npos) {
        const std::size_t start = k + kJoy.size(), cr = LineEnd(t, start);
        if (cr == npos) {
            log.push_back("Castle.InfoFromFile: failed enjoyment definition at char=" + At(start));
            return;
        }
        const int target = CastleFile_Int(t.substr(start, cr - start));
        if (target < 0)
            Negative(log, kJoy, start);
        else
            info.enjoyment_target = target;
        from = start;
    } else {
        from = 0;
    }
    // The pointers lead straight into info, so one loop can fill both tools' fields. `key` is the
    // text searched for, `name` the word used in log messages.
    struct IntPairKey {
        const char* key;
        const char* name;
        int* first;
        int* second;
    };
    const IntPairKey tools[] = {{"water=", "water", &info.water_price, &info.water_radius},
                                {"pests=", "pests", &info.pests_price, &info.pests_radius}};
    for (const IntPairKey& key : tools) {
        const std::string fail = std::string("Castle.InfoFromFile: failed ") + key.name;
        switch (ReadPair(t, key.key, from, v, fail + ", cant found comma", fail + ", cant found CR", log)) {
            case PairRead::Failed: return;
            case PairRead::Absent: from = 0; break;
            case PairRead::Read: {
                const int a = CastleFile_Int(v.a), b = CastleFile_Int(v.b);
                if (a < 0 || b < 0)
                    Negative(log, key.key, v.behind_comma);
                else {
                    *key.first = a;
                    *key.second = b;
                }
                from = v.behind_comma;
                break;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Keys count from 1 and the arrays from 0: "plants_count_threshold1=20,1.1" fills
        // many_threshold[0] and many_coef[0].
        const std::string name = "plants_count_threshold" + std::to_string(i + 1);
        const std::string fail = "Castle.InfoFromFile: failed " + name;
        switch (ReadPair(t, name + "=", from, v, fail + ", cant found comma", fail + ", cant found CR", log)) {
            case PairRead::Failed: return;
            case PairRead::Absent: from = 0; break;
            case PairRead::Read: {
                const int count = CastleFile_Int(v.a);
                const float coef = CastleFile_Float(v.b);
                if (count < 0 || coef < 0)
                    Negative(log, name + "=", v.behind_comma);
                else {
                    info.many_threshold[i] = count;
                    info.many_coef[i] = coef;
                }
                from = v.behind_comma;
                break;
            }
        }
    }
}

// Finds the level, then the part inside that level's block, then cuts seven values out of the
// line.
bool CastleElem_ReadPrices(std::string_view t, int castle_id, int level, int id_in_level, std::array<int, 7>& prices,
                           std::vector<std::string>& log) {
    const std::string level_key = "level=" + std::to_string(level);
    const std::size_t k = FindKey(t, level_key, 0, true);
    if (k == npos) {
        log.push_back("CastleElem.PricesFromFile: Failed finding " + level_key);
        return false;
    }
    // Only this level's block: an entry missing here is not taken from a later level.
    const std::size_t block_end = std::min(t.find("level=", k + level_key.size()), t.size());
    const std::string elem_key = "elem" + std::to_string(id_in_level);
    // The view is cut only at its end, so e is still a position in t. The digit check keeps
    // "elem1" from matching "elem12".
    const std::size_t e = FindKey(t.substr(0, block_end), elem_key, k, true);
    if (e == npos) {
        log.push_back("CastleElem.PricesFromFile: Failed finding at castle " + std::to_string(castle_id) +
                      " level=" + std::to_string(level) + " " + elem_key);
        return false;
    }
    // Values gather here and reach `prices` only after all seven are read, which keeps the
    // caller's array untouched on failure.
    std::array<int, 7> read{};
    std::size_t start = e + elem_key.size() + 1;  // behind the ":"
    for (int i = 0; i < 7; ++i) {
        // The nearer of comma and CR ends a value; npos is the largest size_t, so min picks
        // whichever exists. The seventh value may end at either one.
        const std::size_t comma = t.find(',', start), cr = t.find('\r', start);
        const std::size_t end = std::min(comma, cr);
        // The line must hold all seven values: a CR before the seventh ends it short.
        if (end == npos || (i < 6 && end == cr)) {
            log.push_back("CastleElem.PricesFromFile: Failed finding end of color " + std::to_string(end == npos ? i : i + 1));
            return false;
        }
        read[i] = CastleFile_Int(t.substr(start, end - start));
        // A single negative price rejects the whole entry.
        if (read[i] < 0) {
            log.push_back("CastleElem.PricesFromFile: negative price ignored at castle " + std::to_string(castle_id) +
                          " level=" + std::to_string(level) + " " + elem_key);
            return false;
        }
        start = end + 1;
    }
    prices = read;
    return true;
}
