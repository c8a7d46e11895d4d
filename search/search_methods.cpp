/*
 * Connects each method to its search. SearchOf gives the function a main window button runs.
 * RunSearch runs the shared algorithm on a display board. CountProbes runs it on a counting board
 * and returns the probe counter's last value.
 */
#include "search_methods.h"

#include "binary_search.h"
#include "hash_search.h"
#include "linear_search.h"
#include "search_algorithms.h"
#include "search_board.h"

namespace quorvane {

Search SearchOf(SearchMethod method) {
    switch (method) {
        case SearchMethod::Binary:
            return BinarySearch;
        case SearchMethod::Hash:
            return HashSearch;
        case SearchMethod::Linear:
            break;
    }
    // Linear breaks out of the switch so that any value outside the enum also maps to the linear
    // search.
    return LinearSearch;
}

void RunSearch(SearchMethod method, SearchDisplay& display, SearchObserver* listener,
               const SearchTable& table) {
    DisplayBoard board(display, listener, table);
    algorithms::Run(method, board);
}

int CountProbes(SearchMethod method, const SearchTable& table, std::string_view key) {
    CountingBoard board(table, key);
    algorithms::Run(method, board);
    return board.Probes();
}

}  // namespace quorvane
