#include "platform/store.h"

#include <unordered_map>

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

}  // namespace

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
    Entries().try_emplace(Store_NormaliseName(name), Entry{Bytes{static_cast<const std::uint8_t*>(data), size}, lasting});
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

void Store_Clear() { Entries().clear(); }

}  // namespace plat
