#include "binary_search.h"

#include "messages.h"
#include "search_display.h"

namespace quorvane {

void BinarySearch(SearchDisplay& display) {
    ClearAddressColors(display);
    int low = kFirstAddress;
    int high = kLastDataAddress;
    int count = 0;
    const std::string key = display.GetSearchKey();

    while (low <= high) {
        ++count;
        display.SetProbeCount(messages::Decimal(count));
        // low + high is never negative here, so integer division is the floor.
        const int mid = (low + high) / 2;
        // The middle is coloured last so that a bound which is also the middle shows red.
        display.SetAddressColor(low, CellColor::Green);
        display.SetAddressColor(high, CellColor::Green);
        display.SetAddressColor(mid, CellColor::Red);
        display.Prompt(messages::kStepPause);
        display.SetAddressColor(low, CellColor::White);
        display.SetAddressColor(high, CellColor::White);
        display.SetAddressColor(mid, CellColor::White);

        const std::string letter = display.GetLetter(mid);
        if (letter == key) {
            display.SetAddressColor(mid, CellColor::Red);
            display.Prompt(messages::Found(mid, count));
            return;
        }
        if (letter > key) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    display.Prompt(messages::kNotFound);
}

}  // namespace quorvane
