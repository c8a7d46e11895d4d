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
// Besides, a search tells the listener it is given, if any, what each step did and why
// (search_observer.h). The learning tools run a search to its end first, on a display of their
// own that keeps every call and event as a list of steps (search_steps.h), and then walk that
// list on the main window: the same calls in the same order, each prompt waiting for OK.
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

protected:
    SearchDisplay() = default;
    SearchDisplay(const SearchDisplay&) = default;
    SearchDisplay& operator=(const SearchDisplay&) = default;
};

// Whitens address cells 1 to 26 in ascending order; the sentinel row keeps its colour.
void ClearAddressColors(SearchDisplay& display);

}  // namespace quorvane
