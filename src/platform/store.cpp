/*
 * Keeps a process-wide map from normalised names to registered bytes, so lookups ignore case,
 * slash style and the incbin:: prefix. Registration also widens one address range around the
 * entries marked lasting. On Linux, Store_ReleasePages uses that range to drop resident pages,
 * once the kernel's own map shows they can be read again from a file.
 */
#include "platform/store.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace plat {
namespace {

struct Entry {
    Bytes bytes;
    bool lasting = false;
};

std::unordered_map<std::string, Entry>& Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}

constexpr std::string_view kIncbinPrefix = "incbin::";

// Where the lasting entries' bytes lie, all of them.
std::uintptr_t g_lasting_lo = UINTPTR_MAX, g_lasting_hi = 0;

#ifdef __linux__
// Whether [lo, hi) lies inside one mapping that is read-only, backed by a
// file and holds no page ever written (as a relocated table made read-only
// afterwards would), so every page can be read again from the file.
bool InReadOnlyFileMapping(std::uintptr_t lo, std::uintptr_t hi) {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps) return false;
    bool in_it = false, found = false, clean = false;
    char line[512];
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long begin = 0, end = 0, inode = 0;
        char perms[8] = {};
        // Only a mapping's header line yields all four fields; an attribute line such as
        // "Anonymous:" fails at the first dash.
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %lu", &begin, &end, perms, &inode) == 4) {
            if (found) break;  // the mapping's own lines are over
            // The whole range must fit in this one mapping; a nonzero inode means a file backs it.
            in_it = begin <= lo && hi <= end && perms[0] == 'r' && perms[1] == '-' && perms[3] == 'p' && inode != 0;
            found = in_it;
            continue;
        }
        unsigned long kb = 0;
        // Anonymous pages are private copies that differ from the file, so dropping them would
        // lose their contents.
        if (in_it && std::sscanf(line, "Anonymous: %lu", &kb) == 1) clean = kb == 0;
    }
    std::fclose(smaps);
    return found && clean;
}
#endif

}  // namespace

void Store_ReleasePages() {
#ifdef __linux__
    if (g_lasting_hi <= g_lasting_lo) return;
    // Looked up again only when the entries changed.
    static std::uintptr_t checked_lo = 0, checked_hi = 0;
    static bool releasable = false;
    // The starting 0, 0 never matches here, because an empty range has already returned, so the
    // first call does the lookup.
    if (checked_lo != g_lasting_lo || checked_hi != g_lasting_hi) {
        checked_lo = g_lasting_lo, checked_hi = g_lasting_hi;
        releasable = InReadOnlyFileMapping(checked_lo, checked_hi);
    }
    if (!releasable) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounded inwards to whole pages, leaving partly covered ones alone: with 4096-byte pages,
    // 0x1234 to 0x5678 becomes 0x2000 to 0x5000.
    const std::uintptr_t lo = (g_lasting_lo + page - 1) / page * page, hi = g_lasting_hi / page * page;
    if (hi > lo) madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED);
#endif
}

// For example, "INCBIN::.\Data//A.png" loses its prefix, becomes "./data/a.png" in the loop, and
// ends as "data/a.png".
std::string Store_NormaliseName(std::string_view name) {
    if (name.size() >= kIncbinPrefix.size()) {
        bool prefixed = true;
        for (std::size_t i = 0; i < kIncbinPrefix.size(); ++i) {
            char c = name[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != kIncbinPrefix[i]) { prefixed = false; break; }
        }
        if (prefixed) name.remove_prefix(kIncbinPrefix.size());
    }
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    while (out.size() >= 2 && out[0] == '.' && out[1] == '/') out.erase(0, 2);
    while (!out.empty() && out[0] == '/') out.erase(0, 1);
    return out;
}

void Store_Register(std::string_view name, const void* data, std::size_t size, bool lasting) {
    // The first registration of a name wins; a duplicate changes neither the entry nor the lasting
    // range.
    const bool added =
        Entries().try_emplace(Store_NormaliseName(name), Entry{Bytes{static_cast<const std::uint8_t*>(data), size}, lasting}).second;
    if (added && lasting && size > 0) {
        const auto at = reinterpret_cast<std::uintptr_t>(data);
        g_lasting_lo = std::min(g_lasting_lo, at);
        g_lasting_hi = std::max(g_lasting_hi, at + size);
    }
}

std::optional<Bytes> Store_Find(std::string_view name) {
    auto& entries = Entries();
    auto it = entries.find(Store_NormaliseName(name));
    if (it == entries.end()) return std::nullopt;
    return it->second.bytes;
}

std::optional<Bytes> Store_FindLasting(std::string_view name) {
    auto& entries = Entries();
    auto it = entries.find(Store_NormaliseName(name));
    if (it == entries.end() || !it->second.lasting) return std::nullopt;
    return it->second.bytes;
}

std::size_t Store_Count() { return Entries().size(); }

void Store_Clear() {
    Entries().clear();
    // Back to an inverted range, which Store_ReleasePages takes as nothing to release.
    g_lasting_lo = UINTPTR_MAX, g_lasting_hi = 0;
}

}  // namespace plat
