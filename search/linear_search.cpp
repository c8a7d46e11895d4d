#include "linear_search.h"

#include "messages.h"
#include "search_display.h"

namespace quorvane {

void LinearSearch(SearchDisplay& display) {
    ClearAddressColors(display);
    SearchReport report(display, SearchMethod::Linear);
    const std::string& key = report.Key();
    display.SetLetter(kSentinelAddress, key);
    display.SetAddressColor(kSentinelAddress, CellColor::Green);
    if (SearchObserver* observer = report.Observer(); observer != nullptr) {
        // Where the scan stops is known only when it stops.
        observer->PredictionDue(
            {SearchMethod::Linear, 1, {kFirstAddress, kSentinelAddress}, std::nullopt, {}});
    }

    int address = kFirstAddress;
    while (true) {
        display.SetProbeCount(messages::Decimal(address));
        display.SetAddressColor(address, CellColor::Red);
        if (report.Probed(address, address) == Comparison::Equal) {
            // The letter is the key: the scan stops here, as the check below will find.
            report.Observer()->ScanStopped(address);
        }
        display.Prompt(messages::kStepPause);
        display.SetAddressColor(address, CellColor::White);
        // The sentinel row holds the key, so the scan stops there at the latest. Should the
        // display have lost it meanwhile, the scan still ends on that row rather than past it.
        if (display.GetLetter(address) == key || address == kSentinelAddress) {
            break;
        }
        ++address;
    }

    const bool found = address != kSentinelAddress;
    if (found) {
        display.SetAddressColor(address, CellColor::Red);
    }
    // One probe per address.
    report.ShowResult(found ? messages::Found(address, address) : std::string(messages::kNotFound));

    display.SetAddressColor(kSentinelAddress, CellColor::White);
    display.SetLetter(kSentinelAddress, InitialLetter(kSentinelAddress));
    report.Finished();
}

}  // namespace quorvane
