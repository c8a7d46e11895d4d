/*
 * Compares a letter with a key by bytes and spreads every search event to the listed observers.
 * ObserverList hands each event to its observers in the order they were added. It iterates a copy,
 * so a listener may add or remove observers while it is told.
 */
#include "search_observer.h"

#include <algorithm>

namespace quorvane {

// char_traits<char> compares bytes as unsigned char, so UTF-8 text orders by code point; for
// example, "B" against "D" gives a negative order and LetterLess.
Comparison Compare(std::string_view letter, std::string_view key) {
    const int order = letter.compare(key);
    if (order < 0) {
        return Comparison::LetterLess;
    }
    return order == 0 ? Comparison::Equal : Comparison::LetterGreater;
}

// std::erase drops every entry equal to this pointer, so an observer added twice is removed
// entirely.
void ObserverList::Remove(const SearchObserver& observer) {
    std::erase(observers_, &observer);
}

void ObserverList::SearchStarted(SearchMethod method, std::string_view key) {
    TellAll([&](SearchObserver& o) { o.SearchStarted(method, key); });
}
void ObserverList::PredictionDue(const PredictionPoint& point) {
    TellAll([&](SearchObserver& o) { o.PredictionDue(point); });
}
void ObserverList::HashComputed(const HashArithmetic& arithmetic) {
    TellAll([&](SearchObserver& o) { o.HashComputed(arithmetic); });
}
void ObserverList::NoAddressFound(NoAddress reason) {
    TellAll([&](SearchObserver& o) { o.NoAddressFound(reason); });
}
void ObserverList::Probed(const Probe& probe) {
    TellAll([&](SearchObserver& o) { o.Probed(probe); });
}
void ObserverList::ScanStopped(int address) {
    TellAll([&](SearchObserver& o) { o.ScanStopped(address); });
}
void ObserverList::ResultReached(std::string_view text) {
    TellAll([&](SearchObserver& o) { o.ResultReached(text); });
}
void ObserverList::SearchFinished() {
    TellAll([&](SearchObserver& o) { o.SearchFinished(); });
}

}  // namespace quorvane
