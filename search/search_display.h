#pragma once

// How a search reaches the screen.
//
// A click on one of the main window's search buttons runs LinearSearch, BinarySearch or
// HashSearch synchronously, on the UI thread, inside the click handler. A search knows the
// window only through SearchDisplay: it colours address cells, reads and writes letter cells,
// writes the probe counter, reads the key once, and pauses on Prompt. The main window
// implements SearchDisplay on its labels and input box; Prompt is a modal message box whose
// nested event loop paints every change made so far, so the learner sees the highlighted
// cells while it waits, and blocks the other windows' input. Searches never overlap: the main
// window starts nothing while one runs, whatever asks for it (a press through the
// accessibility interface gets past a modal box); and a search never reads or writes outside
// rows 1 to 27 whatever happens to the table meanwhile. When the learner presses OK, Prompt
// returns and the search takes its next step. Tests implement the same interface with a
// recorder that logs every call.
//
// Besides, a search tells its observer, if the display has one, what each step did and why
// (search_observer.h); the learning tools listen there.
//
// Text crosses the interface as UTF-8. Letters and keys compare by character code, which for
// UTF-8 is plain byte order.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "search_observer.h"
#include "storage_table.h"

namespace quorvane {

class SearchDisplay {
public:
    virtual ~SearchDisplay() = default;

    virtual void SetAddressColor(int address, CellColor color) = 0;
    [[nodiscard]] virtual std::string GetLetter(int address) const = 0;
    virtual void SetLetter(int address, std::string_view letter) = 0;
    virtual void SetProbeCount(std::string_view count) = 0;
    [[nodiscard]] virtual std::string GetSearchKey() const = 0;
    // Returns when the learner has dismissed the message.
    virtual void Prompt(std::string_view text) = 0;
    // Who listens to the searches run on this display; none by default.
    [[nodiscard]] virtual SearchObserver* Observer() { return nullptr; }

protected:
    SearchDisplay() = default;
    SearchDisplay(const SearchDisplay&) = default;
    SearchDisplay& operator=(const SearchDisplay&) = default;
};

// One search's telling, in one place: it reads the key once and tells the start, reports each
// probe with its letter read ahead, tells the result before its prompt and the end after it.
// Where the display has no observer it reads nothing ahead and tells nothing, so the search
// makes exactly the display calls it makes alone.
class SearchReport {
public:
    // Reads the key and tells that the search started.
    SearchReport(SearchDisplay& display, SearchMethod method);

    [[nodiscard]] const std::string& Key() const { return key_; }
    // For the events only one search tells; null where nobody listens.
    [[nodiscard]] SearchObserver* Observer() const { return observer_; }

    // An address is looked at; told before its pause. For the binary search, `range` is the
    // range the probe halves and `narrow` what remains of it after a comparison. Returns how the
    // letter compared with the key, as told; empty where nobody listens.
    std::optional<Comparison> Probed(int number, int address, AddressRange range = {},
                                     const std::function<AddressRange(Comparison)>& narrow = {});
    // Tells the result, then shows it.
    void ShowResult(std::string_view text);
    // Tells that the search is over.
    void Finished();

private:
    SearchDisplay& display_;
    SearchMethod method_;
    std::string key_;
    SearchObserver* observer_;
};

// Whitens address cells 1 to 26 in ascending order; the sentinel row keeps its colour.
void ClearAddressColors(SearchDisplay& display);

}  // namespace quorvane
