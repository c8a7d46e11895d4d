#pragma once

// A search run to its end into a list of steps, so that it can be shown one pause at a time by
// a front end that cannot wait inside it (a page in a browser) as well as by one that can (a
// modal prompt), and gone over again.
//
// The search runs once, on a display of its own that holds the table's letters: it asks no
// one and waits for nothing. Every call it makes on that display and every event it tells is
// kept, cut at each pause: a prompt, and, where predictions are asked, each moment the learner
// may predict the next address. Walking the steps makes the same display calls in the same
// order as the search run on the front end's display directly, and tells the same events.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "search_observer.h"
#include "search_table.h"
#include "storage_table.h"

namespace quorvane {

class SearchDisplay;

// One call a search made on its display; the prompt is its step's pause (SearchStep::prompt).
struct DisplayCall {
    enum class Kind : std::uint8_t {
        SetAddressColor,
        GetLetter,
        SetLetter,
        SetProbeCount,
        GetSearchKey
    };
    Kind kind = Kind::SetAddressColor;
    int address = 0;
    CellColor color = CellColor::White;
    std::string text;  // the letter written, or the counter's text
    friend bool operator==(const DisplayCall&, const DisplayCall&) = default;
};

// The events a search tells (search_observer.h), kept to be told later.
namespace events {
struct Started {
    SearchMethod method = SearchMethod::Linear;
    std::string key;
};
struct ScanStopped {
    int address = 0;
};
struct Result {
    std::string text;
};
struct Finished {};
}  // namespace events
using SearchEvent = std::variant<events::Started, PredictionPoint, HashArithmetic, NoAddress, Probe,
                                 events::ScanStopped, events::Result, events::Finished>;

// Tells `listener` one kept event.
void Tell(const SearchEvent& event, SearchObserver& listener);

// What a search did from one pause to the next, and where it waits then.
struct SearchStep {
    std::vector<DisplayCall> calls;
    std::vector<SearchEvent> events;
    // The prompt it waits on; empty for a question (the last event is its PredictionPoint) and
    // for the search's end (the calls and events after its last prompt).
    std::optional<std::string> prompt;

    [[nodiscard]] const PredictionPoint* Question() const;
};

// Runs a search of `table` for `key` to its end and returns its steps, the last of them the
// search's end. With `questions`, each moment the learner may predict is a pause of its own.
std::vector<SearchStep> RunToSteps(SearchMethod method, std::string_view key,
                                   const SearchTable& table = SearchTable::Letters(),
                                   bool questions = false);

// Makes a step's calls on `display`, its prompt not included.
void MakeCalls(const SearchStep& step, SearchDisplay& display);

}  // namespace quorvane
