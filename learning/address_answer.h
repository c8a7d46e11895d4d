#pragma once

// What a learner typed as an address, read exactly as it shows: half- or full-width digits,
// with blanks around them; nothing else is taken for a number, and a number is never taken for
// another (no clamping into the table, no digits picked out of other text).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage_table.h"

namespace quorvane {

// The most characters an answer needs in a table whose last address is `last`: its digits with
// a blank, a sign or a leading zero on either side. A box for an answer takes no more.
int MostAnswerCharacters(int last = kSentinelAddress);

struct AddressAnswer {
    std::optional<int> address;  // 1 to the last address; empty when the text names none
    std::string why;             // why not, in a sentence; empty when it does
};

// An address of a table whose last address (its sentinel's row) is `last`.
AddressAnswer ReadAddress(std::string_view typed, int last = kSentinelAddress);

}  // namespace quorvane

namespace quorvane {

// A whole number typed as the learner writes one: half- or full-width digits, grouped in threes
// by half- or full-width commas or not at all, a sign, blanks around; empty for any other text
// and for a number of more than 18 digits.
std::optional<std::int64_t> ReadWholeNumber(std::string_view typed);

}  // namespace quorvane
