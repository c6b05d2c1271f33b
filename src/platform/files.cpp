/*
 * Turns the game's paths into real names on disk, then probes, reads, replaces, keeps aside or
 * deletes what is there through POSIX calls. The file and folder operations resolve their path
 * first, directly or through the functions they call, so a resolved name may be resolved again on
 * the way down. New content reaches its target through File_WriteAtomic; File_Copy is a whole read
 * followed by that write, and File_SetAside and File_LinkOrCopy fall back on it when rename or
 * link fails. The only state kept between calls is the step hook.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace plat {
namespace {

bool IsDir(const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// stat follows symbolic links, so a link whose target is gone counts as absent.
bool Exists(const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0;
}

// Finds an entry of folder whose name equals want ignoring case.
std::optional<std::string> MatchInFolder(const std::string& folder, const std::string& want) {
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    // The first match in readdir order wins, and that order is not sorted: with both "A.txt" and
    // "a.txt" present, a request for "A.TXT" may give either.
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, want.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

FileStepHook g_step_hook = nullptr;

void Step(const char* step, const std::string& path) {
    if (g_step_hook) g_step_hook(step, path);
}

}  // namespace

void File_SetStepHook(FileStepHook hook) { g_step_hook = hook; }

std::string File_ResolvePath(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    // An exact spelling wins over a case-insensitive match, and the common case skips the folder
    // scans.
    if (Exists(p)) return p;

    std::string out;
    std::size_t i = 0;
    if (!p.empty() && p[0] == '/') {
        out = "/";
        i = 1;
    }
    bool matching = true;
    // Rebuilds the path one component at a time, since each folder must have its real spelling
    // before it can be searched. With "resources/x.txt" on disk, "./Resources/X.txt" keeps ".",
    // finds "resources" in it, then finds "x.txt" in "./resources". Empty components from doubled
    // or trailing slashes drop out.
    while (i <= p.size()) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string part = p.substr(i, j - i);
        if (!part.empty()) {
            std::string folder = out.empty() ? std::string(".") : out;
            std::string next = part;
            if (matching && part != "." && part != "..") {
                std::string exact = (out.empty() || out.back() == '/') ? out + part : out + "/" + part;
                if (!Exists(exact)) {
                    // After the first component with no match there is no folder left to search,
                    // so the rest is kept as given; this lets callers resolve names they are about
                    // to create.
                    if (auto m = MatchInFolder(folder, part)) next = *m;
                    else matching = false;
                }
            }
            if (!out.empty() && out.back() != '/') out += '/';
            out += next;
        }
        i = j + 1;
    }
    return out;
}

bool File_Exists(const std::string& path) { return Exists(File_ResolvePath(path)); }

FileState File_Probe(const std::string& path) {
    const std::string p = File_ResolvePath(path);
    struct stat st{};
    // ENOTDIR means that a parent in the path is a plain file, so nothing can exist below it.
    if (::stat(p.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
    // Checked before open, which would block on a named pipe that has no writer.
    if (!S_ISREG(st.st_mode)) return FileState::Unreadable;
    int fd = ::open(p.c_str(), O_RDONLY);
    if (fd < 0) return FileState::Unreadable;
    ::close(fd);
    return FileState::Readable;
}

std::string File_SetAside(const std::string& path, bool copy) {
    const std::string p = File_ResolvePath(path);
    for (int n = 1; n < 1000; ++n) {
        // Tries ".bad", then ".bad2" up to ".bad999", and takes the first name that is free.
        std::string aside = p + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        if (Exists(aside)) continue;
        if (copy) return File_Copy(p, aside) ? aside : std::string();
        Step("rename", aside);
        if (::rename(p.c_str(), aside.c_str()) == 0) return aside;
        return File_Copy(p, aside) && ::unlink(p.c_str()) == 0 ? aside : std::string();
    }
    return {};
}

bool Dir_IsWritable(const std::string& path) {
    const std::string folder = File_ResolvePath(path);
    if (!IsDir(folder)) return false;
    std::string probe = Path_Join(folder, ".write_test." + std::to_string(::getpid()));
    // O_EXCL makes open fail rather than reuse an existing file, so the unlink below removes only
    // what this call created.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool File_Delete(const std::string& path) { return std::remove(File_ResolvePath(path).c_str()) == 0; }

bool Dir_Exists(const std::string& path) { return IsDir(File_ResolvePath(path)); }

bool Dir_Create(const std::string& path) {
    std::string p = File_ResolvePath(path);
    if (IsDir(p)) return true;
    // Creates each prefix in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 skips the empty
    // prefix before a leading slash. EEXIST is tolerated because another process may create the
    // folder in between; the final IsDir rejects a plain file of that name.
    for (std::size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string prefix = p.substr(0, i);
            if (!IsDir(prefix) && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return IsDir(p);
}

std::optional<std::vector<std::uint8_t>> File_ReadAll(const std::string& path) {
    std::FILE* f = std::fopen(File_ResolvePath(path).c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> data;
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart. An empty file
    // gives an empty vector, not nullopt.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return std::nullopt;
    return data;
}

bool File_WriteAtomic(const std::string& path, const void* data, std::size_t size) {
    std::string target = File_ResolvePath(path);
    // Kept in the target's folder because rename cannot cross file systems.
    std::string temp = target + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::size_t left = size;
    while (left > 0) {
        // write may take fewer bytes than asked, so the pointer and the remainder advance by what
        // it took.
        ssize_t put = ::write(fd, p, left);
        if (put < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        p += put;
        left -= static_cast<std::size_t>(put);
    }
    Step("fsync", temp);
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    Step("rename", target);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder: flush it too, or a power cut may forget it.
    auto slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : target.substr(0, slash);
    // The target is already replaced by now, so a folder that cannot be opened does not turn the
    // result into a failure.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool File_Copy(const std::string& from, const std::string& to) {
    auto bytes = File_ReadAll(from);
    return bytes && File_WriteAtomic(to, bytes->data(), bytes->size());
}

bool File_LinkOrCopy(const std::string& from, const std::string& to) {
    std::string source = File_ResolvePath(from);
    std::string target = File_ResolvePath(to);
    std::string temp = target + ".lnk";
    ::unlink(temp.c_str());
    // link refuses an existing name, so the link is made under a temporary one, cleared just
    // above, and renamed over the target.
    if (::link(source.c_str(), temp.c_str()) == 0) {
        Step("link", target);
        if (::rename(temp.c_str(), target.c_str()) == 0) return true;
        ::unlink(temp.c_str());
    }
    return File_Copy(from, to);
}

std::string ExeFolder() {
    char buf[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, static_cast<std::size_t>(n));
    auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

std::string UserDataBase(const std::string& title) {
    // Used as it stands, without the title; here and below, a variable set to nothing counts as
    // unset.
    if (const char* o = std::getenv("ORV_USER_DIR"); o && *o) return o;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return Path_Join(x, title);
    if (const char* h = std::getenv("HOME"); h && *h) return Path_Join(Path_Join(h, ".local/share"), title);
    return {};
}

std::string Path_Join(const std::string& folder, const std::string& name) {
    // Adding a slash to an empty folder would turn a relative name into one at the root.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace plat
