#pragma once

// What a search tells whoever listens, step by step.
//
// The searches act on the window only through SearchDisplay. Besides, at each step they tell
// an observer what they did and why: the learning tools (the record of the steps in words, the
// prediction mode, the comparison's mark of the last key) listen here, so none of them repeats
// or imitates a search. Every event comes before the prompt that shows its step, so a listener
// can put the step into words while the learner looks at it. An observer that is not attached
// costs nothing: the search then makes exactly the display calls it makes without one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class SearchMethod : std::uint8_t { Linear, Binary, Hash };

// A range of addresses, both ends included; empty when low > high.
struct AddressRange {
    int low = 0;
    int high = 0;
    friend constexpr bool operator==(AddressRange, AddressRange) = default;
};

// How a probed letter compares with the key, in the order of character codes.
enum class Comparison : std::uint8_t { LetterLess, Equal, LetterGreater };

Comparison Compare(std::string_view letter, std::string_view key);

// One look at one address, told before the pause that shows it.
struct Probe {
    SearchMethod method = SearchMethod::Linear;
    int number = 0;   // the probe counter's value
    int address = 0;  // the address looked at
    std::string letter;
    Comparison comparison = Comparison::Equal;
    // The binary search only: the range this probe halves, and the range left after it
    // (the same range when the letter is the key).
    AddressRange range;
    AddressRange next;
};

// How the hash search turns the key's code into an address, exactly as it computes it.
struct HashArithmetic {
    std::int16_t code = 0;  // the key's code page 932 code, read as a signed 16-bit number
    int sum = 0;            // code + 13
    int quotient = 0;       // sum / 26, the fraction dropped toward zero (C++ division)
    int remainder = 0;      // sum - quotient * 26: it takes the sign of the dividend
    int hash = 0;           // remainder + 1
};

// Why the hash search looks at no address at all.
enum class NoAddress : std::uint8_t {
    EmptyKey,       // there is no key at all
    NotACharacter,  // the key does not start with a well-formed UTF-8 character
    NoCode,         // its first character has no code page 932 code
    OutsideTable,   // the hash is no data address
};

// A moment at which the learner may predict the address the search will look at next.
struct PredictionPoint {
    SearchMethod method = SearchMethod::Linear;
    int probe = 0;       // the probe the prediction is for
    AddressRange range;  // where the answer lies, as far as the learner can tell
    // The address the search is about to look at; empty where the search does not know it yet
    // (where a linear scan will stop), told later by ScanStopped.
    std::optional<int> answer;
    // What the learner is given to work the answer out besides the range: the hash search's
    // key code, as HashComputed will tell it.
    std::optional<std::int16_t> code;
};

class SearchObserver {
public:
    virtual ~SearchObserver() = default;

    // The search has read its key.
    virtual void SearchStarted(SearchMethod /*method*/, std::string_view /*key*/) {}
    // The learner may predict now; a listener may pause here to ask.
    virtual void PredictionDue(const PredictionPoint& /*point*/) {}
    // The hash search computed an address from the key's code.
    virtual void HashComputed(const HashArithmetic& /*arithmetic*/) {}
    // The hash search has no address to look at.
    virtual void NoAddressFound(NoAddress /*reason*/) {}
    // An address is looked at; told before its pause.
    virtual void Probed(const Probe& /*probe*/) {}
    // The linear scan stops at this address (27: the sentinel). Told with its last probe, after
    // that probe's event and before its pause, while the address is red.
    virtual void ScanStopped(int /*address*/) {}
    // The search's result, as its prompt will say it; told before that prompt.
    virtual void ResultReached(std::string_view /*text*/) {}
    // The search is over: its last prompt has been dismissed and the table restored.
    virtual void SearchFinished() {}

protected:
    SearchObserver() = default;
    SearchObserver(const SearchObserver&) = default;
    SearchObserver& operator=(const SearchObserver&) = default;
};

// The observers a search tells: every event goes to each, in the order they were added.
class ObserverList final : public SearchObserver {
public:
    void Add(SearchObserver& observer) { observers_.push_back(&observer); }
    void Remove(const SearchObserver& observer);
    [[nodiscard]] bool Empty() const { return observers_.empty(); }

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void PredictionDue(const PredictionPoint& point) override;
    void HashComputed(const HashArithmetic& arithmetic) override;
    void NoAddressFound(NoAddress reason) override;
    void Probed(const Probe& probe) override;
    void ScanStopped(int address) override;
    void ResultReached(std::string_view text) override;
    void SearchFinished() override;

private:
    template <typename Event>
    void TellAll(Event event) {
        // A copy: a listener may add or remove observers while it is told.
        const std::vector<SearchObserver*> observers = observers_;
        for (SearchObserver* observer : observers) {
            event(*observer);
        }
    }

    std::vector<SearchObserver*> observers_;
};

}  // namespace quorvane
