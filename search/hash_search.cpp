#include "hash_search.h"

#include "search_methods.h"

namespace quorvane {

HashArithmetic HashOf(std::int16_t code, HashFunction function) {
    const int sum = code + function.offset;
    // C++ division drops the fraction toward zero, so the remainder keeps the sum's sign.
    const int quotient = sum / function.modulus;
    const int remainder = sum % function.modulus;
    return {code, sum, quotient, remainder, remainder + 1};
}

std::int16_t HashAddress(std::int16_t code) {
    return static_cast<std::int16_t>(HashOf(code).hash);
}

void HashSearch(SearchDisplay& display) {
    RunSearch(SearchMethod::Hash, display);
}

}  // namespace quorvane
