#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The first UTF-8 character of a text: its code point and its length in bytes. The code point
// is empty where the text does not start with a well-formed character (then the length is 1,
// the one byte to step over); the length is 0 for an empty text.
struct Utf8Character {
    std::optional<char32_t> code;
    std::size_t length = 1;
};

Utf8Character FirstCharacter(std::string_view text);

// The UTF-8 bytes of one code point (a character, not a surrogate, at most U+10FFFF).
std::string EncodeUtf8(char32_t code);

}  // namespace quorvane
