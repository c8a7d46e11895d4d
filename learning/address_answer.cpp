/*
 * Reads learner-typed text as a whole number or as a table address, taking half- and full-width
 * digits and signs with blanks trimmed at both ends. Both readers walk the text one UTF-8
 * character at a time through FirstCharacter and map each character to an ASCII digit or sign with
 * HalfWidth. They then convert the collected ASCII string with std::stoll or std::stoi.
 * ReadAddress also says, in a sentence, why a text names no address.
 */
#include "address_answer.h"

#include <algorithm>

#include "prediction_texts.h"
#include "storage_table.h"
#include "utf8.h"

namespace quorvane {
namespace {

constexpr char32_t kFullWidthZero = 0xFF10;
constexpr char32_t kFullWidthPlus = 0xFF0B;
constexpr char32_t kFullWidthMinus = 0xFF0D;
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kFullWidthComma = 0xFF0C;
// Eighteen digits stay below the int64 limit of about 9.2e18, so std::stoll cannot overflow on
// accepted text.
constexpr std::size_t kMostDigits = 18;  // so that the number fits in 64 bits
// The digits of a positive number, leading zeros aside.
std::size_t Digits(int number) {
    return std::to_string(number).size();
}

bool IsBlank(std::optional<char32_t> code) {
    return code == U' ' || code == U'\t' || code == kIdeographicSpace;
}

// The text without the blanks at either end.
std::string_view Trimmed(std::string_view text) {
    // begin starts at npos so that std::min keeps the first non-blank offset, and end moves past
    // each non-blank character; for "  12 " they become 2 and 4. Text that is empty or all blank
    // gives an empty view.
    std::size_t begin = std::string_view::npos;
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = FirstCharacter(text.substr(at));
        if (!IsBlank(character.code)) {
            begin = std::min(begin, at);
            end = at + character.length;
        }
        at += character.length;
    }
    return begin == std::string_view::npos ? std::string_view() : text.substr(begin, end - begin);
}

// The half-width character a digit or sign stands for; 0 for any other character.
char HalfWidth(std::optional<char32_t> code) {
    if (!code) {
        return 0;
    }
    if (*code >= U'0' && *code <= U'9') {
        return static_cast<char>(*code);
    }
    // Full-width digits run contiguously from kFullWidthZero, so the offset from it is the digit's
    // value.
    if (*code >= kFullWidthZero && *code <= kFullWidthZero + 9) {
        return static_cast<char>('0' + (*code - kFullWidthZero));
    }
    if (*code == U'+' || *code == kFullWidthPlus) {
        return '+';
    }
    if (*code == U'-' || *code == kFullWidthMinus) {
        return '-';
    }
    return 0;
}

}  // namespace

std::optional<std::int64_t> ReadWholeNumber(std::string_view typed) {
    std::string number;
    std::size_t groupDigits = 0;  // digits since the last comma
    bool grouped = false;
    for (std::string_view rest = Trimmed(typed); !rest.empty();) {
        const Utf8Character character = FirstCharacter(rest);
        rest.remove_prefix(character.length);
        if (character.code == U',' || character.code == kFullWidthComma) {
            // Only between groups of three, the first group of one to three digits.
            const bool first = !grouped;
            // Example: "1,234,567" passes, with one digit before the first comma and three after
            // each comma; "12,34" fails at the check after the loop, and ",1" fails here.
            if (groupDigits == 0 || (first ? groupDigits > 3 : groupDigits != 3)) {
                return std::nullopt;
            }
            grouped = true;
            groupDigits = 0;
            continue;
        }
        const char ascii = HalfWidth(character.code);
        const bool sign = ascii == '+' || ascii == '-';
        if (ascii == 0 || (sign && !number.empty())) {
            return std::nullopt;
        }
        number += ascii;
        groupDigits += sign ? 0 : 1;
    }
    // npos here means no digit at all, such as a lone sign; the length that is checked counts
    // leading zeros too.
    const std::size_t digits = number.find_first_not_of("+-");
    if (digits == std::string::npos || (grouped && groupDigits != 3) ||
        number.size() - digits > kMostDigits) {
        return std::nullopt;
    }
    const std::int64_t value = std::stoll(number.substr(digits));
    return number.front() == '-' ? -value : value;
}

int MostAnswerCharacters(int last) {
    return static_cast<int>(Digits(last)) + 2;
}

AddressAnswer ReadAddress(std::string_view typed, int last) {
    const std::string_view text = Trimmed(typed);
    if (text.empty()) {
        return {std::nullopt, prediction_texts::TypeAnAddress(last)};
    }
    // An optional sign, then digits, each half- or full-width.
    std::string number;
    for (std::string_view rest = text; !rest.empty();) {
        const Utf8Character character = FirstCharacter(rest);
        const char ascii = HalfWidth(character.code);
        const bool sign = ascii == '+' || ascii == '-';
        if (ascii == 0 || (sign && !number.empty())) {
            return {std::nullopt, prediction_texts::NotANumber(text, last)};
        }
        number += ascii;
        rest.remove_prefix(character.length);
    }
    const std::size_t digits = number.find_first_not_of("+-");
    if (digits == std::string::npos) {
        return {std::nullopt, prediction_texts::NotANumber(text, last)};
    }
    // Leading zeros are skipped, and comparing the remaining length with Digits(last) before
    // std::stoi keeps the conversion in range. With last 27, "0005" reads as 5, while "100" is
    // refused without being converted. All zeros leave npos and fall through to NotAnAddress.
    const std::size_t significant = number.find_first_not_of('0', digits);
    if (number.front() != '-' && significant != std::string::npos &&
        number.size() - significant <= Digits(last)) {
        if (const int value = std::stoi(number.substr(significant));
            value >= kFirstAddress && value <= last) {
            return {value, {}};
        }
    }
    return {std::nullopt, prediction_texts::NotAnAddress(number, last)};
}

}  // namespace quorvane
