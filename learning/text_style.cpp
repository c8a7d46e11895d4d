#include "text_style.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "utf8.h"

namespace quorvane::text_style {
namespace {

// Characters that would break or blank a line: control characters and the line separators.
bool Unseen(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}  // namespace

std::string Hex(unsigned value, int digits) {
    std::array<char, 16> buffer{};
    const int written = std::snprintf(buffer.data(), buffer.size(), "%0*X", digits, value);
    return {buffer.data(), static_cast<std::size_t>(std::max(written, 0))};
}

std::string Shown(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const Utf8Character character = FirstCharacter(text);
        if (!character.code) {
            shown += "\\x" + Hex(static_cast<unsigned char>(text.front()), 2);
        } else if (Unseen(*character.code)) {
            shown += "U+" + Hex(*character.code, 4);
        } else {
            shown.append(text.substr(0, character.length));
        }
        text.remove_prefix(character.length);
    }
    return shown;
}

std::string Quoted(std::string_view text) {
    return text.empty() ? std::string("（空）") : "「" + Shown(text) + "」";
}

std::string QuotedFirstCharacter(std::string_view key) {
    return Quoted(key.substr(0, FirstCharacter(key).length));
}

}  // namespace quorvane::text_style
