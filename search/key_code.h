#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

// The code of the key's first character in code page 932 (Shift-JIS, Windows-31J), whatever
// the user's locale: a single-byte character gives its byte (0 to 255), a double-byte one its
// two bytes, lead byte high, read as a signed 16-bit number, which is negative.
// Empty when there is no first character: the key is empty, does not start with valid UTF-8,
// or starts with a character that code page 932 cannot represent.
std::optional<std::int16_t> KeyCode(std::string_view key);

// The character whose code page 932 code is `bytes` (one byte, or lead byte high and trail byte
// low), read back from the same table; empty where the table has none.
std::optional<char32_t> Cp932Character(std::uint16_t bytes);

}  // namespace quorvane
