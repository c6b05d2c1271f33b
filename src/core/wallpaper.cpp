// Writing the wallpaper bitmaps and running the desktop's wallpaper command.
#include "core/wallpaper.h"

#include <cstdlib>
#include <cstring>

#include "core/app_data_folder.h"
#include "core/img_load.h"
#include "core/log.h"
#include "platform/bmp_write.h"
#include "platform/files.h"

// Exports pictures as bitmaps and has the desktop show them through child processes kept in a job
// list. An export loads the picture if it is not in the array yet, checks the file on disk and
// writes it when that check fails. Setting a wallpaper turns the desktop's names into a plan, and
// each command that starts becomes a job. The per-frame update polls the jobs, drops those that
// ended and turns a finished Xfce listing into further commands. Setting does not look at the
// file, so the export has to come first.
plat::ImageRef WallpaperImages[kWallpaperCount];

namespace {

constexpr int kKillAfterMs = 10000;

struct Job {
    int handle = -1;
    int started_ms = 0;
    bool started_known = false;  // its clock starts at the first update that sees it
    std::string program;
    std::string path;
    bool xfce_listing = false;
    bool killed = false;
};

plat::ProcessSpawner* g_spawner = nullptr;
std::vector<Job> g_jobs;

plat::ProcessSpawner& Spawner() { return g_spawner ? *g_spawner : plat::Process_System(); }

std::string ImagePath(int n) { return ".\\Images\\Wallpapers\\wallpaper_" + std::to_string(n) + ".jpg"; }

// An earlier export left a whole bitmap of this picture's size.
bool WholeBitmapThere(const std::string& path, int width, int height) {
    // Without a layout there is no size to compare with, so the picture counts as not exported.
    const auto layout = plat::Bmp24_Layout(width, height);
    if (!layout) return false;
    std::unique_ptr<plat::Stream> in = plat::OpenStream(path, plat::FileMode::Read);
    // The length is compared before anything is read, so a truncated file is turned down early.
    // The verdict rests on length and header; the pixels are not compared.
    if (!in || static_cast<std::uint64_t>(in->Size()) != layout->file_bytes) return false;
    std::uint8_t header[plat::kBmp24HeaderBytes];
    if (in->Read(header, sizeof header) != sizeof header) return false;
    const auto expect = plat::Bmp24_Header(width, height, *layout);
    return std::memcmp(header, expect.data(), sizeof header) == 0;
}

std::string LowerCase(std::string s) {
    // Plain ASCII folding, independent of the locale; bytes outside A to Z pass unchanged.
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

std::vector<std::string> SplitDesktops(const std::string& value) {
    std::vector<std::string> names;
    std::size_t from = 0;
    // With <= a from equal to the size is still searched, which handles an empty value or a
    // trailing colon: the piece is empty and gets dropped. "ubuntu:GNOME" yields "ubuntu" and
    // "gnome".
    while (from <= value.size()) {
        const std::size_t to = value.find(':', from);
        const std::string name = value.substr(from, to == std::string::npos ? std::string::npos : to - from);
        if (!name.empty()) names.push_back(LowerCase(name));
        if (to == std::string::npos) break;
        from = to + 1;
    }
    return names;
}

void StartJob(const std::vector<std::string>& argv, const std::string& path, bool listing) {
    const int handle = Spawner().Spawn(argv, listing);
    // A command that cannot start leaves no job behind, so the update has nothing to poll for it.
    if (handle < 0) {
        Log("Wallpaper_Set: " + path + " " + argv[0] + " could not be started");
        return;
    }
    Job j;
    j.handle = handle;
    j.program = argv[0];
    j.path = path;
    j.xfce_listing = listing;
    g_jobs.push_back(j);
}

}  // namespace

std::string Wallpaper_Path(int n) { return AppData_Path("wallpaper_" + std::to_string(n) + ".bmp"); }

namespace {

// Row y of the buffer as blue-green-red bytes, converted as it is written so
// a picture of megabytes is never copied whole.
void BgrRow(const plat::PixelBuffer& px, int y, std::uint8_t* bgr) {
    // The row start follows the buffer's pitch, which may be larger than the pixels need.
    const std::uint8_t* in = px.data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(px.pitch);
    const std::size_t w = static_cast<std::size_t>(px.width);
    switch (px.format) {
        case plat::PixelFormat::BGR24: std::memcpy(bgr, in, w * 3); return;
        case plat::PixelFormat::RGB24:
            for (std::size_t x = 0; x < w; ++x, in += 3, bgr += 3) {
                bgr[0] = in[2];
                bgr[1] = in[1];
                bgr[2] = in[0];
            }
            return;
        case plat::PixelFormat::BGRA32:
            // Blue, green and red already lie in the right order, so three of every four bytes are
            // copied and alpha is dropped.
            for (std::size_t x = 0; x < w; ++x, in += 4, bgr += 3) std::memcpy(bgr, in, 3);
            return;
        default:
            for (int x = 0; x < px.width; ++x, bgr += 3) {
                // Blue sits in the low byte: 0xFF102030 is written as 30, 20, 10 in hexadecimal.
                const std::uint32_t argb = px.ReadPixel(x, y);
                bgr[0] = static_cast<std::uint8_t>(argb);
                bgr[1] = static_cast<std::uint8_t>(argb >> 8);
                bgr[2] = static_cast<std::uint8_t>(argb >> 16);
            }
    }
}

}  // namespace

int Img_ToBmp(plat::Image* image, plat::Stream& stream) {
    // Read from a copy: a lock would keep the painting's pixels for good.
    const plat::PixelBuffer copy = image ? image->Copy(0) : plat::PixelBuffer{};
    const plat::PixelBuffer* px = copy.data.empty() ? nullptr : &copy;
    if (!px) {
        Log("Img_ToBmp: failed to lock image for bmp");
        return 0;
    }
    // This branch just logs; the conversion happens in BgrRow while the rows are written.
    if (px->format != plat::PixelFormat::BGR24) {
        Log("Img_ToBmp: pixmap format not PF_BGR888 converting, old fmt=" + std::to_string(static_cast<int>(px->format)));
        Log("Img_ToBmp: new pixmap format =" + std::to_string(static_cast<int>(plat::PixelFormat::BGR24)));
    }
    // Rows are width x 3 bytes plus zero padding: the buffer's own pitch need
    // not match what the header says.
    const auto row = [&](int y, std::uint8_t* bgr) { BgrRow(*px, y, bgr); };
    // A short write counts as a failure, so a stream that takes part of the bytes makes the whole
    // call return 0.
    const auto sink = [&](const std::uint8_t* bytes, std::size_t n) { return stream.Write(bytes, n) == n; };
    const bool ok = stream.Seek(0) && plat::Bmp24_Write(px->width, px->height, row, sink);
    if (!ok) Log("Img_ToBmp: the bitmap could not be written");
    return ok ? 1 : 0;
}

int Wallpaper_Export(int n) {
    if (n < 0 || n >= kWallpaperCount) {
        Log("Wallpaper_Export: no wallpaper " + std::to_string(n));
        return 0;
    }
    // The range check above must come first, as n indexes the array here. A picture loaded now
    // stays in the array, so a later export of the same number does not load it again.
    if (!WallpaperImages[n]) WallpaperImages[n] = Img_Load(ImagePath(n), -1, 0, 0);
    plat::Image* image = WallpaperImages[n].get();
    const std::string path = Wallpaper_Path(n);
    // A null image skips this check; Img_ToBmp then returns 0 and the || below reaches the log
    // line without touching the file.
    if (image && WholeBitmapThere(path, image->Width(), image->Height())) return 0;
    Log("creating new wallpaper " + path);
    // The bitmap is built in memory, with its full size reserved when the layout is known so that
    // the buffer need not grow row by row.
    plat::MemoryBuffer bmp;
    if (image)
        if (const auto layout = plat::Bmp24_Layout(image->Width(), image->Height()))
            bmp.Reserve(static_cast<std::size_t>(layout->file_bytes));
    // Written whole beside the target and renamed into place: a failure leaves
    // no file, and a half file never reaches the desktop.
    if (!Img_ToBmp(image, bmp) || !plat::File_WriteAtomic(path, bmp.Data().data(), bmp.Data().size()))
        Log("Wallpaper_Export: cant write " + path);
    return 0;
}

std::string Wallpaper_FileUri(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // The byte must be unsigned: with a signed char, values from 128 up would turn negative and
    // index outside kHex. A space becomes %20, and the byte 0xC3 becomes %C3.
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

WallpaperPlan Wallpaper_PlanFor(const std::string& current_desktop, const std::string& path) {
    WallpaperPlan plan;
    const std::string uri = Wallpaper_FileUri(path);
    // The first known name wins and unknown ones are passed over: "ubuntu:GNOME" skips "ubuntu"
    // and returns the gnome plan. The comparisons use lower case because SplitDesktops folds the
    // names.
    for (const std::string& name : SplitDesktops(current_desktop)) {
        if (name == "gnome" || name == "unity" || name == "budgie" || name == "pantheon") {
            plan.desktop = "gnome";
            // The light and the dark setting get the same picture, so it shows under either colour
            // scheme.
            plan.commands = {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri},
                             {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri}};
        } else if (name == "kde") {
            plan.desktop = "kde";
            plan.commands = {{"plasma-apply-wallpaperimage", path}};
        } else if (name == "xfce") {
            plan.desktop = "xfce";
            plan.list_xfce_properties = true;
            // This command just lists properties. The path is not part of it; it travels in the
            // job until the listing has ended.
            plan.commands = {{"xfconf-query", "-c", "xfce4-desktop", "-l"}};
        } else if (name == "mate") {
            plan.desktop = "mate";
            plan.commands = {{"gsettings", "set", "org.mate.background", "picture-filename", path}};
        } else if (name == "x-cinnamon" || name == "cinnamon") {
            plan.desktop = "cinnamon";
            plan.commands = {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri}};
        } else {
            continue;
        }
        return plan;
    }
    // An empty command list is how Wallpaper_Set recognises a desktop without an entry.
    return plan;
}

std::vector<std::vector<std::string>> Wallpaper_XfceCommands(const std::string& listing, const std::string& path) {
    std::vector<std::vector<std::string>> commands;
    std::size_t from = 0;
    while (from < listing.size()) {
        std::size_t to = listing.find('\n', from);
        // A last line without a newline is taken up to the end of the text.
        if (to == std::string::npos) to = listing.size();
        std::string line = listing.substr(from, to - from);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        const std::string suffix = "/last-image";
        // The strict > asks for something before the suffix, so a bare "/last-image" is skipped
        // while "/backdrop/screen0/last-image" gets a command.
        if (line.size() > suffix.size() && line[0] == '/' &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            commands.push_back({"xfconf-query", "-c", "xfce4-desktop", "-p", line, "-s", path});
        from = to + 1;
    }
    return commands;
}

int Wallpaper_Set(const std::string& path) {
    const char* env = std::getenv("XDG_CURRENT_DESKTOP");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const std::string desktop = env ? env : "";
    const WallpaperPlan plan = Wallpaper_PlanFor(desktop, path);
    if (plan.commands.empty()) {
        Log("Wallpaper_Set: " + path + " no wallpaper command for the desktop \"" + desktop + "\"");
        return 0;
    }
    for (const std::vector<std::string>& argv : plan.commands) StartJob(argv, path, plan.list_xfce_properties);
    return 0;
}

// The same clock must feed every call, since a job's age is the difference between two of these
// values.
void Wallpaper_Update(int now_ms) {
    // Follow-up commands wait here because StartJob appends to g_jobs, which could move the vector
    // and leave the reference j dangling inside the loop.
    std::vector<std::pair<std::vector<std::string>, std::string>> next;
    for (std::size_t i = 0; i < g_jobs.size();) {
        Job& j = g_jobs[i];
        if (!j.started_known) {
            j.started_ms = now_ms;
            j.started_known = true;
        }
        const plat::ProcessStatus s = Spawner().Poll(j.handle);
        if (s.state == plat::ProcessStatus::Running) {
            // A killed job stays in the list until a poll reports that it ended; the flag keeps
            // the kill and its log line from repeating each frame until then.
            if (!j.killed && now_ms - j.started_ms >= kKillAfterMs) {
                Log("Wallpaper_Set: " + j.path + " " + j.program + " still running after 10 s: killed");
                Spawner().Kill(j.handle);
                j.killed = true;
            }
            ++i;
            continue;
        }
        Log("Wallpaper_Set: " + j.path + " " + j.program + " res=" + std::to_string(s.exit_code));
        // A listing that was killed or failed produces no follow-up commands. The path is copied
        // into next because the job is erased just below.
        if (j.xfce_listing && s.state == plat::ProcessStatus::Exited && s.exit_code == 0)
            for (const auto& argv : Wallpaper_XfceCommands(s.output, j.path)) next.push_back({argv, j.path});
        // The index stays put, as the erase moves the following job into this place; j must not be
        // used after it.
        g_jobs.erase(g_jobs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Passing false marks these as plain commands, so their output is not parsed as another
    // listing.
    for (const auto& [argv, path] : next) StartJob(argv, path, false);
}

// Handles in g_jobs belong to the spawner that issued them, so swap it while no job is pending.
// The pointer is not owned and must outlive its use; null goes back to the system's spawner.
void Wallpaper_UseSpawner(plat::ProcessSpawner* spawner) { g_spawner = spawner; }

// An ended command still counts until the next update has reaped it.
int Wallpaper_Pending() { return static_cast<int>(g_jobs.size()); }
