#include "search_display.h"

namespace quorvane {

SearchReport::SearchReport(SearchDisplay& display, SearchMethod method)
    : display_(display),
      method_(method),
      key_(display.GetSearchKey()),
      observer_(display.Observer()) {
    if (observer_ != nullptr) {
        observer_->SearchStarted(method, key_);
    }
}

std::optional<Comparison> SearchReport::Probed(
    int number, int address, AddressRange range,
    const std::function<AddressRange(Comparison)>& narrow) {
    if (observer_ == nullptr) {
        return std::nullopt;
    }
    // Read ahead for the observer: the letter cannot change while the prompt waits.
    std::string letter = display_.GetLetter(address);
    const Comparison comparison = Compare(letter, key_);
    observer_->Probed({method_, number, address, std::move(letter), comparison, range,
                       narrow ? narrow(comparison) : AddressRange{}});
    return comparison;
}

void SearchReport::ShowResult(std::string_view text) {
    if (observer_ != nullptr) {
        observer_->ResultReached(text);
    }
    display_.Prompt(text);
}

void SearchReport::Finished() {
    if (observer_ != nullptr) {
        observer_->SearchFinished();
    }
}

void ClearAddressColors(SearchDisplay& display) {
    for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
        display.SetAddressColor(address, CellColor::White);
    }
}

}  // namespace quorvane
