#include "linear_search.h"

#include "messages.h"
#include "search_display.h"

namespace quorvane {

void LinearSearch(SearchDisplay& display) {
    ClearAddressColors(display);
    const std::string key = display.GetSearchKey();
    SearchObserver* const observer = display.Observer();
    if (observer != nullptr) {
        observer->SearchStarted(SearchMethod::Linear, key);
    }
    display.SetLetter(kSentinelAddress, key);
    display.SetAddressColor(kSentinelAddress, CellColor::Green);
    if (observer != nullptr) {
        // Where the scan stops is known only when it stops.
        observer->PredictionDue(
            {SearchMethod::Linear, 1, {kFirstAddress, kSentinelAddress}, std::nullopt});
    }

    int address = 0;
    while (true) {
        ++address;
        display.SetProbeCount(messages::Decimal(address));
        display.SetAddressColor(address, CellColor::Red);
        if (observer != nullptr) {
            // Read ahead for the observer: the letter cannot change while the prompt waits.
            std::string letter = display.GetLetter(address);
            const Comparison comparison = Compare(letter, key);
            observer->Probed(
                {SearchMethod::Linear, address, address, std::move(letter), comparison, {}, {}});
        }
        display.Prompt(messages::kStepPause);
        display.SetAddressColor(address, CellColor::White);
        if (display.GetLetter(address) == key) {
            break;  // at the latest on the sentinel row, which holds the key
        }
    }

    const bool found = address != kSentinelAddress;
    if (found) {
        display.SetAddressColor(address, CellColor::Red);
    }
    if (observer != nullptr) {
        observer->ScanStopped(address);
    }
    // One probe per address.
    ShowResult(display,
               found ? messages::Found(address, address) : std::string(messages::kNotFound));

    display.SetAddressColor(kSentinelAddress, CellColor::White);
    display.SetLetter(kSentinelAddress, InitialLetter(kSentinelAddress));
    if (observer != nullptr) {
        observer->SearchFinished();
    }
}

}  // namespace quorvane
