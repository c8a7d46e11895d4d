#pragma once

// The boards the searches (search_algorithms.h) run on.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "messages.h"
#include "search_display.h"
#include "search_observer.h"
#include "search_table.h"

namespace quorvane {

// A search on a display: every step is the display call the main window shows, and, where
// someone listens, an event for the listener. Where nobody listens it reads nothing ahead and
// tells nothing, so the search makes exactly the display calls it makes alone.
class DisplayBoard {
public:
    DisplayBoard(SearchDisplay& display, SearchObserver* listener, const SearchTable& table)
        : display_(display), listener_(listener), table_(table) {}

    [[nodiscard]] const SearchTable& Table() const { return table_; }
    [[nodiscard]] const std::string& Key() const { return key_; }

    void ClearColors() {
        for (int address = kFirstAddress; address <= table_.Size(); ++address) {
            display_.SetAddressColor(address, CellColor::White);
        }
    }
    void Start(SearchMethod method) {
        method_ = method;
        key_ = display_.GetSearchKey();
        Tell([&](SearchObserver& listener) { listener.SearchStarted(method, key_); });
    }
    void SetSentinel() { display_.SetLetter(table_.SentinelAddress(), key_); }
    void RestoreSentinel() {
        display_.SetLetter(table_.SentinelAddress(), table_.SentinelLetter());
    }
    void Color(int address, CellColor color) { display_.SetAddressColor(address, color); }
    void Count(int probes) { display_.SetProbeCount(messages::Decimal(probes)); }
    [[nodiscard]] Comparison Compare(int address) const {
        return CompareKeys(display_.GetLetter(address), key_, table_.Order());
    }

    // An address is looked at; told before its pause. For the binary search, `range` is the
    // range the probe halves and `narrow` what remains of it after a comparison. Returns how the
    // letter compared with the key, as told; empty where nobody listens.
    std::optional<Comparison> Probed(int number, int address, AddressRange range = {},
                                     const std::function<AddressRange(Comparison)>& narrow = {}) {
        if (listener_ == nullptr) {
            return std::nullopt;
        }
        // Read ahead for the listener: the letter cannot change while the prompt waits.
        std::string letter = display_.GetLetter(address);
        const Comparison comparison = CompareKeys(letter, key_, table_.Order());
        listener_->Probed({method_, number, address, std::move(letter), comparison, range,
                           narrow ? narrow(comparison) : AddressRange{}});
        return comparison;
    }
    void PredictionDue(const PredictionPoint& point) {
        Tell([&](SearchObserver& listener) { listener.PredictionDue(point); });
    }
    void HashComputed(const HashArithmetic& arithmetic) {
        Tell([&](SearchObserver& listener) { listener.HashComputed(arithmetic); });
    }
    void NoAddressFound(NoAddress reason) {
        Tell([&](SearchObserver& listener) { listener.NoAddressFound(reason); });
    }
    void ScanStopped(int address) {
        Tell([&](SearchObserver& listener) { listener.ScanStopped(address); });
    }
    void Pause(const messages::Message& message) { display_.Prompt(message.Text()); }
    // Tells the result, then shows it.
    void Result(const messages::Message& message) {
        const std::string text = message.Text();
        Tell([&](SearchObserver& listener) { listener.ResultReached(text); });
        display_.Prompt(text);
    }
    void Finish() {
        Tell([](SearchObserver& listener) { listener.SearchFinished(); });
    }

private:
    template <typename Event>
    void Tell(const Event& event) {
        if (listener_ != nullptr) {
            event(*listener_);
        }
    }

    SearchDisplay& display_;
    SearchObserver* listener_;
    const SearchTable& table_;
    SearchMethod method_ = SearchMethod::Linear;
    std::string key_;
};

// A search that only counts: no display, no listener, no text; the table's keys are compared
// where they are kept.
class CountingBoard {
public:
    CountingBoard(const SearchTable& table, std::string_view key)
        : table_(table), key_(table.MakeKey(key)) {}

    // The probe counter's last value.
    [[nodiscard]] int Probes() const { return probes_; }

    [[nodiscard]] const SearchTable& Table() const { return table_; }
    [[nodiscard]] const std::string& Key() const { return key_.text; }

    void ClearColors() {}
    void Start(SearchMethod /*method*/) {}
    void SetSentinel() {}
    void RestoreSentinel() {}
    void Color(int /*address*/, CellColor /*color*/) {}
    void Count(int probes) { probes_ = probes; }
    [[nodiscard]] Comparison Compare(int address) const {
        // The sentinel's row holds the key while the linear search runs.
        return address == table_.SentinelAddress() ? Comparison::Equal
                                                   : table_.Compare(address, key_);
    }
    template <typename... Unused>
    std::optional<Comparison> Probed(const Unused&... /*unused*/) {
        return std::nullopt;
    }
    void PredictionDue(const PredictionPoint& /*point*/) {}
    void HashComputed(const HashArithmetic& /*arithmetic*/) {}
    void NoAddressFound(NoAddress /*reason*/) {}
    void ScanStopped(int /*address*/) {}
    void Pause(const messages::Message& /*message*/) {}
    void Result(const messages::Message& /*message*/) {}
    void Finish() {}

private:
    const SearchTable& table_;
    SearchKey key_;
    int probes_ = 0;
};

}  // namespace quorvane
