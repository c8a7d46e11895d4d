#pragma once

// How a search reaches the screen.
//
// A click on one of the main window's search buttons runs LinearSearch, BinarySearch or
// HashSearch synchronously, on the UI thread, inside the click handler. A search knows the
// window only through SearchDisplay: it colours address cells, reads and writes letter cells,
// writes the probe counter, reads the key once, and pauses on Prompt. The main window
// implements SearchDisplay on its labels and input box; Prompt is a modal message box whose
// nested event loop paints every change made so far, so the learner sees the highlighted
// cells while it waits, and blocks all other input, so searches never overlap. When the
// learner presses OK, Prompt returns and the search takes its next step. Tests implement the
// same interface with a recorder that logs every call.
//
// Besides, a search tells its observer, if the display has one, what each step did and why
// (search_observer.h); the learning tools listen there.
//
// Text crosses the interface as UTF-8. Letters and keys compare by character code, which for
// UTF-8 is plain byte order.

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

// Tells the display's observer the search's result, then shows it.
void ShowResult(SearchDisplay& display, std::string_view text);

// Whitens address cells 1 to 26 in ascending order; the sentinel row keeps its colour.
void ClearAddressColors(SearchDisplay& display);

}  // namespace quorvane
