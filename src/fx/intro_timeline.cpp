// Reading the intro's timeline and caption files.
#include "fx/intro_timeline.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/log.h"
#include "fx/fx_canvas.h"
#include "platform/files.h"
#include "platform/store.h"

// Holds the intro's pictures, tracks and timers and fills them from two text files. The datas text
// is lower-cased, its timer block is read, and then each kind of section is walked, its anim=
// number choosing the table entry to write. The caption text has str_N= lines that give picture N
// a caption or an image. Intro_ResetTables has to run first, because entries that the files do not
// name are left as they were. Indices outside the tables are skipped, while a file that cannot be
// had is logged and thrown as an error.
Anim_Picture IntroPictures[kIntroPictures];
Alpha_Data IntroAlphaData[kIntroTrackEntries];
Zoom_Data IntroZoomData[kIntroTrackEntries];
X_Data IntroXData[kIntroTrackEntries];
Y_Data IntroYData[kIntroTrackEntries];
Rot_Data IntroRotData[kIntroTrackEntries];
int IntroTimers[kIntroTimers];

namespace {

// Both files must use CR LF; a lone LF does not end a line here.
constexpr std::string_view kLineEnd = "\r\n";

// Copied into a string because a view need not end in a zero byte, which strtol needs. Text
// without a leading number gives 0, so a missing key reads as 0 too.
int ToInt(std::string_view v) { return static_cast<int>(std::strtol(std::string(v).c_str(), nullptr, 10)); }
float ToFloat(std::string_view v) { return static_cast<float>(std::strtod(std::string(v).c_str(), nullptr)); }

// A timer index anchors tracks; one outside the table falls back to "no anchor".
int MainTimer(std::string_view section) {
    int t = ToInt(Datas_GetValue(section, "main_timer="));
    if (t < 0 || t >= kIntroTimers) {
        Log("Read_DatasFile: main_timer " + std::to_string(t) + " outside 0..99, taken as 0");
        return 0;
    }
    return t;
}

// -1 ends the chain and must be written out: a missing key reads as 0, which is a real track.
int Transition(std::string_view section, std::string_view key) {
    int t = ToInt(Datas_GetValue(section, key));
    if (t < -1 || t >= kIntroTrackEntries) {
        Log("Read_DatasFile: transition " + std::to_string(t) + " outside -1..49, taken as -1");
        return -1;
    }
    return t;
}

// Reads lines such as timer_8=12000, which sets IntroTimers[8], between the two markers. Without
// both markers in order, the timers stay as they are.
void ReadTimers(std::string_view text) {
    std::size_t from = text.find("timers_start"), to = text.find("timers_end");
    if (from == std::string_view::npos || to == std::string_view::npos || to < from) return;
    std::string_view block = text.substr(from, to - from);
    std::size_t at = 0;
    while ((at = block.find("timer_", at)) != std::string_view::npos) {
        std::size_t name = at + 6;
        std::size_t line = block.find(kLineEnd, name);
        std::size_t eq = block.find('=', name);
        // The first "=" may belong to a later line, so its place is compared with the end of this
        // one.
        if (eq == std::string_view::npos || (line != std::string_view::npos && eq > line)) {
            // No "=" on this line: skip it and go on after it.
            if (line == std::string_view::npos) return;
            at = line + kLineEnd.size();
            continue;
        }
        int index = ToInt(block.substr(name, eq - name));
        std::string_view value =
            line == std::string_view::npos ? block.substr(eq + 1) : block.substr(eq + 1, line - eq - 1);
        // A number outside the table is passed over and reading goes on.
        if (index >= 0 && index < kIntroTimers) IntroTimers[index] = ToInt(value);
        if (line == std::string_view::npos) return;  // ran to the end of the block
        at = line + kLineEnd.size();
    }
}

// Calls `read` with the text of every section of a kind.
template <typename Fn>
void ForEachSection(std::string_view text, std::string_view keyword, Fn read) {
    // A section runs to the next use of the same keyword, so the last of a kind also takes in the
    // text of other kinds after it. Lookups take the first match, so its own keys are found first
    // as long as they are present.
    std::size_t at = text.find(keyword);
    while (at != std::string_view::npos) {
        std::size_t start = at + keyword.size();
        std::size_t next = text.find(keyword, start);
        std::string_view section =
            next == std::string_view::npos ? text.substr(start) : text.substr(start, next - start);
        int index = ToInt(Datas_GetValue(section, "anim="));
        // Two sections with one anim number write the same entry, and fields set by both keep the
        // later value.
        if (index >= 0 && index < kIntroTrackEntries) read(index, section);
        at = next;
    }
}

int Val(std::string_view s, std::string_view key) { return ToInt(Datas_GetValue(s, key)); }
float ValF(std::string_view s, std::string_view key) { return ToFloat(Datas_GetValue(s, key)); }

}  // namespace

void Intro_ResetTables() {
    for (Anim_Picture& p : IntroPictures) {
        p = Anim_Picture{};
        // 0 is a valid track, so "none" has to be -1.
        p.Alpha_Datas_Id = p.Zoom_Datas_Id = p.X_Datas_Id = p.Y_Datas_Id = p.Rot_Datas_Id = -1;
        p.Red = p.Green = p.Blue = 255;
    }
    for (auto& e : IntroAlphaData) e = Alpha_Data{};
    for (auto& e : IntroZoomData) e = Zoom_Data{};
    for (auto& e : IntroXData) e = X_Data{};
    for (auto& e : IntroYData) e = Y_Data{};
    for (auto& e : IntroRotData) {
        e = Rot_Data{};
        // -1 on both axes tells Intro_EvaluateTracks to leave the image's handle alone.
        e.X_axis = e.Y_axis = -1;
    }
    std::fill(std::begin(IntroTimers), std::end(IntroTimers), 0);
}

// Returns the text from the first match of the key up to the line end: "anim=3" followed by CR LF
// gives "3". The key should include its "=", since it is matched anywhere in the text.
std::string Datas_GetValue(std::string_view text, std::string_view key) {
    std::size_t at = text.find(key);
    if (at == std::string_view::npos) return "";
    std::size_t start = at + key.size();
    std::size_t end = text.find(kLineEnd, start);
    // A value on an unfinished last line is dropped with a notice, so the file needs a line end
    // after its last value.
    if (end == std::string_view::npos) {
        Gfx_Canvas().Notice("error in reading end of string");
        return "";
    }
    return std::string(text.substr(start, end - start));
}

// Takes its own copy because it lower-cases the text in place; the keys below are lower case, so
// the file may use either.
void Intro_ParseDatas(std::string text) {
    // unsigned char, because tolower is undefined for negative values, which bytes above 127 can
    // be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    ReadTimers(text);
    // Both alpha kinds start with the same four keys.
    auto alpha_head = [](Alpha_Data& e, std::string_view s) {
        e.Main_Timer = MainTimer(s);
        e.Time_AlphaStartIn = Val(s, "time_alphastartin=");
        e.Time_AlphaFadeIn = Val(s, "time_alphafadein=");
        e.Time_AlphaDuration = Val(s, "time_alphaduration=");
    };
    ForEachSection(text, "alpha_datas", [&](int i, std::string_view s) {
        Alpha_Data& e = IntroAlphaData[i];
        alpha_head(e, s);
        e.Time_AlphaFadeOut = Val(s, "time_alphafadeout=");
        // The "=" keeps this key from matching inside time_alphastartin=.
        e.AlphaStart = ValF(s, "alphastart=");
        e.AlphaStandin = ValF(s, "alphastandin=");
        e.AlphaEnd = ValF(s, "alphaend=");
        e.Alpha_Transition = Transition(s, "alpha_transition=");
    });
    // Writes the same table as the full sections and runs after them, so on a shared anim number
    // this one wins.
    ForEachSection(text, "simple_alpha", [&](int i, std::string_view s) {
        Alpha_Data& e = IntroAlphaData[i];
        alpha_head(e, s);
        // The fade-out mirrors the fade-in: 500 in and 2000 held make a track of 3000, from 0 to 1
        // and back.
        e.Time_AlphaFadeOut = e.Time_AlphaFadeIn;
        e.AlphaStart = 0;
        e.AlphaStandin = 1;
        e.AlphaEnd = 0;
        e.Alpha_Transition = -1;
    });
    ForEachSection(text, "zoom_datas", [](int i, std::string_view s) {
        Zoom_Data& e = IntroZoomData[i];
        e.Main_Timer = MainTimer(s);
        e.Time_ZoomStartIn = Val(s, "time_zoomstartin=");
        e.Time_ZoomFadeIn = Val(s, "time_zoomfadein=");
        e.Time_ZoomDuration = Val(s, "time_zoomduration=");
        e.Time_ZoomFadeout = Val(s, "time_zoomfadeout=");
        e.ZoomStart = ValF(s, "zoomstart=");
        e.ZoomStandin = ValF(s, "zoomstandin=");
        e.ZoomEnd = ValF(s, "zoomend=");
        e.Zoom_Transition = Transition(s, "zoom_transition=");
    });
    // Builds a reader bound to one table, so x and y sections share the same code.
    auto move = [](Move_Data* table) {
        return [table](int i, std::string_view s) {
            Move_Data& e = table[i];
            e.Main_Timer = MainTimer(s);
            e.Time_StartIn = Val(s, "time_startin=");
            e.Time_Duration = Val(s, "time_duration=");
            // Read as a whole number: 12.5 becomes 12. The rotation angle below is treated alike.
            e.Dist = static_cast<float>(Val(s, "dist="));
            e.Transition = Transition(s, "transition=");
        };
    };
    ForEachSection(text, "x_datas", move(IntroXData));
    ForEachSection(text, "y_datas", move(IntroYData));
    ForEachSection(text, "rot_datas", [](int i, std::string_view s) {
        Rot_Data& e = IntroRotData[i];
        e.Main_Timer = MainTimer(s);
        e.Time_StartIn = Val(s, "time_startin=");
        e.Time_Duration = Val(s, "time_duration=");
        e.Angle = static_cast<float>(Val(s, "angle="));
        e.Transition = Transition(s, "transition=");
        e.X_axis = Val(s, "x_axis=");
        e.Y_axis = Val(s, "y_axis=");
    });
}

void Read_DatasFile(const std::string& path) {
    auto bytes = plat::Store_Find(path);
    if (!bytes) {
        std::string message = "Read_DatasFile: failed to open file " + path;
        Log(message);
        throw std::runtime_error(message);
    }
    // Built from pointer and size, so the bytes need no closing zero.
    Intro_ParseDatas(std::string(reinterpret_cast<const char*>(bytes->data), bytes->size));
}

namespace {

// A picture named by the caption file must lie inside the resources folder:
// no absolute path and no step up out of it.
bool SafeResourcePath(const std::string& rel) {
    if (rel.empty()) return false;
    std::string p = rel;
    // Makes both kinds of separator split into parts on each platform.
    std::replace(p.begin(), p.end(), '\\', '/');
    // Refuses a leading slash and a drive prefix such as "c:".
    if (p[0] == '/' || (p.size() > 1 && p[1] == ':')) return false;
    // Compares whole parts, so "a/../b" is refused while a name like "a..b" passes.
    for (const auto& part : std::filesystem::path(p))
        if (part == "..") return false;
    return true;
}

}  // namespace

// str_3=Hello sets the caption of picture 3, and a value starting with "*" names an image below
// resources instead. The text is not lower-cased, so captions keep their capitals and the str_
// prefix must be in lower case.
void Intro_ParseStrings(std::string_view text, const std::string& resources) {
    std::size_t at = 0;
    while ((at = text.find("str_", at)) != std::string_view::npos) {
        std::size_t name = at + 4;
        std::size_t eq = text.find('=', name);
        if (eq == std::string_view::npos) return;
        int index = ToInt(text.substr(name, eq - name));
        std::size_t line = text.find(kLineEnd, eq + 1);
        std::string value(line == std::string_view::npos ? text.substr(eq + 1) : text.substr(eq + 1, line - eq - 1));
        if (index >= 0 && index < kIntroPictures) {
            Anim_Picture& p = IntroPictures[index];
            if (!value.empty() && value[0] == '*') {
                std::string rel = value.substr(1);
                if (SafeResourcePath(rel)) {
                    p.img = plat::Image_Load(plat::Path_Join(resources, rel), 2);
                } else {
                    Log("Read_intro_strings: refused picture path " + rel);
                    // The built-in image goes too, so a refused path leaves the picture without
                    // one.
                    p.img = nullptr;
                }
            } else {
                // Leaves the image alone, and Intro_DrawPicture prefers an image, so the caption
                // shows just on pictures without one.
                p.Str = value;
            }
        }
        // Unlike the datas values, a last line without a line end still counts.
        if (line == std::string_view::npos) return;
        at = line + kLineEnd.size();
    }
}

void Read_intro_strings(const std::string& path, const std::string& resources) {
    auto bytes = plat::File_ReadAll(path);
    if (!bytes) {
        std::string message = "Read_intro_strings: failed loading " + path;
        Log(message);
        throw std::runtime_error(message);
    }
    // The view points into bytes, which lives until the parse returns.
    Intro_ParseStrings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), resources);
}
