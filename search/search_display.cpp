#include "search_display.h"

namespace quorvane {

void ShowResult(SearchDisplay& display, std::string_view text) {
    if (SearchObserver* observer = display.Observer(); observer != nullptr) {
        observer->ResultReached(text);
    }
    display.Prompt(text);
}

void ClearAddressColors(SearchDisplay& display) {
    for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
        display.SetAddressColor(address, CellColor::White);
    }
}

}  // namespace quorvane
