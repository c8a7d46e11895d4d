#include "key_code.h"

#include <algorithm>
#include <array>
#include <vector>

#include "utf8.h"

namespace quorvane {
namespace {

// One code point and its code page 932 bytes (one byte, or lead byte high and trail byte low).
struct Cp932Mapping {
    char32_t code;
    std::uint16_t bytes;
};

// glibc's CP932 (the Windows-31J table), written out at build time so that every platform
// computes the same key code.
constexpr std::array kCp932 = std::to_array<Cp932Mapping>({
#include "cp932_table.inc"
});
// The classic algorithms with a comparison, not std::ranges: emscripten 3.1.6's library has none.
constexpr bool CodeBefore(const Cp932Mapping& mapping, char32_t code) {
    return mapping.code < code;
}
static_assert(std::is_sorted(kCp932.begin(), kCp932.end(),
                             [](const Cp932Mapping& a, const Cp932Mapping& b) {
                                 return a.code < b.code;
                             }));

}  // namespace

std::optional<std::int16_t> KeyCode(std::string_view key) {
    const Utf8Character first = FirstCharacter(key);
    if (!first.code) {
        return std::nullopt;
    }
    const auto* const found =
        std::lower_bound(kCp932.begin(), kCp932.end(), *first.code, CodeBefore);
    if (found == kCp932.end() || found->code != *first.code) {
        return std::nullopt;
    }
    // A double-byte code has its lead byte's high bit set: read as signed 16 bits, negative.
    return static_cast<std::int16_t>(found->bytes);
}

std::optional<char32_t> Cp932Character(std::uint16_t bytes) {
    // Sorted by code once, on first use: several code points may share a code, and the lowest
    // of them is read back.
    static const std::vector<Cp932Mapping> byBytes = [] {
        std::vector<Cp932Mapping> mappings(kCp932.begin(), kCp932.end());
        std::stable_sort(
            mappings.begin(), mappings.end(),
            [](const Cp932Mapping& a, const Cp932Mapping& b) { return a.bytes < b.bytes; });
        return mappings;
    }();
    const auto found = std::lower_bound(
        byBytes.begin(), byBytes.end(), bytes,
        [](const Cp932Mapping& mapping, std::uint16_t b) { return mapping.bytes < b; });
    if (found == byBytes.end() || found->bytes != bytes) {
        return std::nullopt;
    }
    return found->code;
}

}  // namespace quorvane
