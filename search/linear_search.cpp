#include "linear_search.h"

#include "messages.h"
#include "search_display.h"

namespace quorvane {

void LinearSearch(SearchDisplay& display) {
    ClearAddressColors(display);
    const std::string key = display.GetSearchKey();
    display.SetLetter(kSentinelAddress, key);
    display.SetAddressColor(kSentinelAddress, CellColor::Green);

    int address = 0;
    while (true) {
        ++address;
        display.SetProbeCount(messages::Decimal(address));
        display.SetAddressColor(address, CellColor::Red);
        display.Prompt(messages::kStepPause);
        display.SetAddressColor(address, CellColor::White);
        if (display.GetLetter(address) == key) {
            break;  // at the latest on the sentinel row, which holds the key
        }
    }

    if (address == kSentinelAddress) {
        display.Prompt(messages::kNotFound);
    } else {
        display.SetAddressColor(address, CellColor::Red);
        display.Prompt(messages::Found(address, address));  // one probe per address
    }

    display.SetAddressColor(kSentinelAddress, CellColor::White);
    display.SetLetter(kSentinelAddress, InitialLetter(kSentinelAddress));
}

}  // namespace quorvane
