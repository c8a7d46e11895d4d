#include "hash_search.h"

#include <optional>

#include "key_code.h"
#include "messages.h"
#include "search_display.h"
#include "utf8.h"

namespace quorvane {

HashArithmetic HashOf(std::int16_t code) {
    const int sum = code + kHashOffset;
    // C++ division drops the fraction toward zero, so the remainder keeps the sum's sign.
    const int quotient = sum / kHashModulus;
    const int remainder = sum % kHashModulus;
    return {code, sum, quotient, remainder, remainder + 1};
}

std::int16_t HashAddress(std::int16_t code) {
    return static_cast<std::int16_t>(HashOf(code).hash);
}

namespace {

// The data address a key hashes to; otherwise why it has none. Tells the observer how.
std::optional<int> HashedAddress(const std::string& key, SearchObserver* observer) {
    const auto noAddress = [observer](NoAddress reason) -> std::optional<int> {
        if (observer != nullptr) {
            observer->NoAddressFound(reason);
        }
        return std::nullopt;
    };
    if (key.empty()) {
        return noAddress(NoAddress::EmptyKey);
    }
    if (!FirstCharacter(key).code) {
        return noAddress(NoAddress::NotACharacter);
    }
    const std::optional<std::int16_t> code = KeyCode(key);
    if (!code) {
        return noAddress(NoAddress::NoCode);
    }
    const HashArithmetic arithmetic = HashOf(*code);
    if (!IsDataAddress(arithmetic.hash)) {
        if (observer != nullptr) {
            observer->HashComputed(arithmetic);
        }
        return noAddress(NoAddress::OutsideTable);
    }
    if (observer != nullptr) {
        // Asked before the hash is told, so that the learner can work it out first.
        observer->PredictionDue({SearchMethod::Hash,
                                 1,
                                 {kFirstAddress, kSentinelAddress},
                                 arithmetic.hash,
                                 arithmetic.code});
        observer->HashComputed(arithmetic);
    }
    return arithmetic.hash;
}

}  // namespace

void HashSearch(SearchDisplay& display) {
    ClearAddressColors(display);
    display.SetProbeCount(messages::Decimal(kHashProbeCount));
    SearchReport report(display, SearchMethod::Hash);
    const std::string& key = report.Key();

    std::string result(messages::kNotFound);
    if (const std::optional<int> address = HashedAddress(key, report.Observer())) {
        report.Probed(kHashProbeCount, *address);
        display.Prompt(messages::HashValue(*address));
        if (display.GetLetter(*address) == key) {
            display.SetAddressColor(*address, CellColor::Red);
            result = messages::HashFound(*address);
        }
    }
    report.ShowResult(result);
    report.Finished();
}

}  // namespace quorvane
