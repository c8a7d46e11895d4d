#include "hash_search.h"

#include <optional>

#include "key_code.h"
#include "messages.h"
#include "search_display.h"

namespace quorvane {

std::int16_t HashAddress(std::int16_t code) {
    return static_cast<std::int16_t>((code + 13) % 26 + 1);
}

namespace {

// The data address a key hashes to, if it hashes to one.
std::optional<int> HashedAddress(const std::string& key) {
    const std::optional<std::int16_t> code = KeyCode(key);
    if (!code) {
        return std::nullopt;
    }
    const int address = HashAddress(*code);
    if (!IsDataAddress(address)) {
        return std::nullopt;
    }
    return address;
}

}  // namespace

void HashSearch(SearchDisplay& display) {
    ClearAddressColors(display);
    display.SetProbeCount(messages::Decimal(1));
    const std::string key = display.GetSearchKey();

    const std::optional<int> address = HashedAddress(key);
    if (!address) {
        display.Prompt(messages::kNotFound);
        return;
    }
    display.Prompt(messages::HashValue(*address));
    if (display.GetLetter(*address) == key) {
        display.SetAddressColor(*address, CellColor::Red);
        display.Prompt(messages::HashFound(*address));
    } else {
        display.Prompt(messages::kNotFound);
    }
}

}  // namespace quorvane
