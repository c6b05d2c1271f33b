// The embedded-file store: every asset the game ships with is linked into the
// executable and registered here by name once at start-up. Lookups accept the
// Windows-style names the game uses, in any case and with either slash.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct Bytes {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// Registering a name twice keeps the first entry. The bytes must outlive the
// entry; `lasting` ones (linked into the executable) outlive the run.
void Store_Register(std::string_view name, const void* data, std::size_t size, bool lasting = false);
std::optional<Bytes> Store_Find(std::string_view name);
// Only entries registered as lasting, whose bytes can be read again at any time.
std::optional<Bytes> Store_FindLasting(std::string_view name);
std::size_t Store_Count();
// Gives back the memory pages that reading lasting entries brought in, when
// those entries all lie in one read-only mapping of a file (the executable's
// own): a later read finds the same bytes, paged in again. Otherwise, and
// off Linux, nothing.
void Store_ReleasePages();
void Store_Clear();  // tests only

// ".\Images/Effects\Halo1.PNG", "incbin::.\images\effects\halo1.png" and
// "images/effects/halo1.png" all become "images/effects/halo1.png".
std::string Store_NormaliseName(std::string_view name);

// Registers everything linked into this executable (generated at build time).
void Store_RegisterEmbedded();

}  // namespace plat
