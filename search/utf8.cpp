/*
 * Decodes the first UTF-8 character of a text, rejecting malformed lead bytes, truncated or broken
 * continuation bytes, overlong forms, surrogates and values past U+10FFFF. It also encodes a code
 * point back into one to four bytes.
 */
#include "utf8.h"

namespace quorvane {

Utf8Character FirstCharacter(std::string_view text) {
    // Length 0 tells a caller stepping through a text that nothing is left.
    if (text.empty()) {
        return {std::nullopt, 0};
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;  // the smallest code point that needs this many bytes
    // C0 and C1 are left out because they could only begin an overlong two-byte form; stray
    // continuation bytes and F5 to FF fall through to the failure below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
        least = 0x10000;
    } else {
        // The default length of 1 lets the caller step over the bad byte.
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return {};
        }
        // Each continuation byte adds six bits. For E3 81 82: 3, then 3 << 6 | 1 = 0xC1, then 0xC1
        // << 6 | 2 = 0x3042.
        code = code << 6U | (byte(i) & 0x3FU);
    }
    // Overlong forms, code points past Unicode's end and surrogates are no characters.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length};
}

// Takes the code point as given, with no check. 0x3042 falls in the three-byte branch and gives E3
// 81 82.
std::string EncodeUtf8(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0U | code >> 6U);
        text += static_cast<char>(0x80U | (code & 0x3FU));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0U | code >> 12U);
        text += static_cast<char>(0x80U | (code >> 6U & 0x3FU));
        text += static_cast<char>(0x80U | (code & 0x3FU));
    } else {
        text += static_cast<char>(0xF0U | code >> 18U);
        text += static_cast<char>(0x80U | (code >> 12U & 0x3FU));
        text += static_cast<char>(0x80U | (code >> 6U & 0x3FU));
        text += static_cast<char>(0x80U | (code & 0x3FU));
    }
    return text;
}

}  // namespace quorvane
