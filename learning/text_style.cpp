#include "text_style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "utf8.h"

namespace quorvane::text_style {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

bool InAny(char32_t code, std::initializer_list<CodeRange> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](CodeRange r) { return code >= r.first && code <= r.last; });
}

// Blanks: seen as a gap between other characters, as nothing on their own.
bool Blank(char32_t code) {
    return InAny(code, {{0x0020, 0x0020},
                        {0x00A0, 0x00A0},
                        {0x1680, 0x1680},
                        {0x2000, 0x200A},
                        {0x202F, 0x202F},
                        {0x205F, 0x205F},
                        {0x3000, 0x3000}});
}

// Characters one cannot see in a line, or that would break it or turn it around: controls,
// blanks, line and paragraph separators, format characters (the direction marks, embeddings,
// overrides and isolates among them) and the other characters drawn as nothing.
bool Unseen(char32_t code) {
    return InAny(code, {
                           {0x0000, 0x0020},    // controls and the blank
                           {0x007F, 0x00A0},    // delete, C1 controls, no-break space
                           {0x00AD, 0x00AD},    // soft hyphen
                           {0x034F, 0x034F},    // combining grapheme joiner
                           {0x0600, 0x0605},    // Arabic number signs
                           {0x061C, 0x061C},    // Arabic letter mark
                           {0x06DD, 0x06DD},    // Arabic end of ayah
                           {0x070F, 0x070F},    // Syriac abbreviation mark
                           {0x0890, 0x0891},    // Arabic pound and piastre marks above
                           {0x08E2, 0x08E2},    // Arabic disputed end of ayah
                           {0x115F, 0x1160},    // Hangul fillers
                           {0x1680, 0x1680},    // Ogham space mark
                           {0x17B4, 0x17B5},    // Khmer inherent vowels
                           {0x180B, 0x180F},    // Mongolian selectors and vowel separator
                           {0x2000, 0x200F},    // blanks, zero width, direction marks
                           {0x2028, 0x202F},    // separators, embeddings, overrides, blank
                           {0x205F, 0x206F},    // blank, invisible operators, isolates
                           {0x2800, 0x2800},    // braille blank
                           {0x3000, 0x3000},    // ideographic blank
                           {0x3164, 0x3164},    // Hangul filler
                           {0xFE00, 0xFE0F},    // variation selectors
                           {0xFEFF, 0xFEFF},    // zero width no-break space
                           {0xFFA0, 0xFFA0},    // half-width Hangul filler
                           {0xFFF0, 0xFFFB},    // interlinear annotation and unassigned
                           {0x110BD, 0x110BD},  // Kaithi number sign
                           {0x110CD, 0x110CD},  // Kaithi number sign above
                           {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
                           {0x1BCA0, 0x1BCA3},  // shorthand format controls
                           {0x1D173, 0x1D17A},  // musical symbol format controls
                           {0xE0000, 0xE0FFF},  // tags, variation selectors, reserved
                       });
}

// Letters written right to left: next to them a number would be drawn on their side.
bool RightToLeft(char32_t code) {
    return InAny(code, {
                           {0x0590, 0x08FF},    // Hebrew to Arabic Extended
                           {0xFB1D, 0xFDFF},    // Hebrew and Arabic presentation forms
                           {0xFE70, 0xFEFE},    // Arabic presentation forms B
                           {0x10800, 0x10FFF},  // old right-to-left scripts
                           {0x1E800, 0x1EFFF},  // Mende Kikakui, Adlam, Arabic symbols
                       });
}

bool HasRightToLeft(std::string_view text) {
    while (!text.empty()) {
        const Utf8Character character = FirstCharacter(text);
        if (character.code && RightToLeft(*character.code)) {
            return true;
        }
        text.remove_prefix(character.length);
    }
    return false;
}

}  // namespace

std::string Hex(unsigned value, int digits) {
    std::array<char, 16> buffer{};
    const int written = std::snprintf(buffer.data(), buffer.size(), "%0*X", digits, value);
    return {buffer.data(), static_cast<std::size_t>(std::max(written, 0))};
}

std::string Grouped(std::int64_t number) {
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string grouped = number < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string Grouped(double number) {
    const auto tenths = static_cast<std::int64_t>(std::llround(std::abs(number) * 10));
    const std::string sign = number < 0 && tenths != 0 ? "-" : "";
    return sign + Grouped(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Shown(std::string_view text) {
    // Blanks show as they are where something else shows beside them.
    bool seen = false;
    for (std::string_view rest = text; !rest.empty() && !seen;) {
        const Utf8Character character = FirstCharacter(rest);
        seen = !character.code || !Unseen(*character.code);
        rest.remove_prefix(character.length);
    }
    std::string shown;
    while (!text.empty()) {
        const Utf8Character character = FirstCharacter(text);
        if (!character.code) {
            shown += "\\x" + Hex(static_cast<unsigned char>(text.front()), 2);
        } else if (Unseen(*character.code) && !(seen && Blank(*character.code))) {
            shown += "U+" + Hex(*character.code, 4);
        } else {
            shown.append(text.substr(0, character.length));
        }
        text.remove_prefix(character.length);
    }
    return shown;
}

std::string Quoted(std::string_view text, std::string_view open, std::string_view close) {
    if (text.empty()) {
        return "（空）";
    }
    // Right-to-left letters are isolated (FSI ... PDI), so that they turn round nothing outside
    // the brackets, such as a code in parentheses after them; a bare cell has nothing to guard.
    const bool isolate = !open.empty() && HasRightToLeft(text);
    std::string quoted(open);
    quoted += isolate ? "\u2068" : "";
    quoted += Shown(text);
    quoted += isolate ? "\u2069" : "";
    quoted += close;
    return quoted;
}

std::string QuotedFirstCharacter(std::string_view key) {
    return Quoted(key.substr(0, FirstCharacter(key).length));
}

}  // namespace quorvane::text_style
