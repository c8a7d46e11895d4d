#pragma once

#include <cstdint>

#include "search_observer.h"

namespace quorvane {

class SearchDisplay;

// The main window's hash function: ((code + 13) mod 26) + 1.
inline constexpr int kHashOffset = 13;
inline constexpr int kHashModulus = 26;
// The probe counter the hash search shows from its start: it looks at one address at most.
inline constexpr int kHashProbeCount = 1;

// A hash function's figures: ((code + offset) mod modulus) + 1.
struct HashFunction {
    int offset = kHashOffset;
    int modulus = kHashModulus;
    friend constexpr bool operator==(HashFunction, HashFunction) = default;
};

// ((code + offset) mod modulus) + 1, step by step, the remainder taking the sign of the
// dividend: for the main window's function 1 to 26 for any single-byte code, the letter's own
// address for "A" to "Z", -24 to 1 for double-byte codes. The sum is formed in int, so the
// 16-bit corners cannot overflow.
HashArithmetic HashOf(std::int16_t code, HashFunction function = {});
std::int16_t HashAddress(std::int16_t code);

// Hash-table lookup: the key's address is computed from its code and only that row is looked at.
// A key without a code, or whose hash is no data address, has no row to look at: the counter
// still shows "1", but no hash value is announced and no cell is read or coloured; the result
// is "該当無し".
void HashSearch(SearchDisplay& display);

}  // namespace quorvane
