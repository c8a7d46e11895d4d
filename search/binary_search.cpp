#include "binary_search.h"

#include "messages.h"
#include "search_display.h"

namespace quorvane {
namespace {

// The range left after probing mid: the half on the key's side, or the same range when the
// letter is the key.
AddressRange Narrow(AddressRange range, int mid, Comparison comparison) {
    switch (comparison) {
        case Comparison::LetterGreater:
            return {range.low, mid - 1};
        case Comparison::LetterLess:
            return {mid + 1, range.high};
        case Comparison::Equal:
            break;
    }
    return range;
}

}  // namespace

void BinarySearch(SearchDisplay& display) {
    ClearAddressColors(display);
    AddressRange range{kFirstAddress, kLastDataAddress};
    int count = 0;
    SearchReport report(display, SearchMethod::Binary);
    const std::string& key = report.Key();

    std::string result(messages::kNotFound);
    while (range.low <= range.high) {
        ++count;
        display.SetProbeCount(messages::Decimal(count));
        // low + high is never negative here, so integer division is the floor.
        const int mid = (range.low + range.high) / 2;
        // The middle is coloured last so that a bound which is also the middle shows red.
        display.SetAddressColor(range.low, CellColor::Green);
        display.SetAddressColor(range.high, CellColor::Green);
        if (SearchObserver* observer = report.Observer(); observer != nullptr) {
            observer->PredictionDue({SearchMethod::Binary, count, range, mid, {}});
        }
        display.SetAddressColor(mid, CellColor::Red);
        report.Probed(count, mid, range,
                      [&](Comparison comparison) { return Narrow(range, mid, comparison); });
        display.Prompt(messages::kStepPause);
        display.SetAddressColor(range.low, CellColor::White);
        display.SetAddressColor(range.high, CellColor::White);
        display.SetAddressColor(mid, CellColor::White);

        const Comparison comparison = Compare(display.GetLetter(mid), key);
        if (comparison == Comparison::Equal) {
            display.SetAddressColor(mid, CellColor::Red);
            result = messages::Found(mid, count);
            break;
        }
        range = Narrow(range, mid, comparison);
    }
    report.ShowResult(result);
    report.Finished();
}

}  // namespace quorvane
