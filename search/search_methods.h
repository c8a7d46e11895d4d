#pragma once

// The three methods: their order on the main window, their names, and the search each runs.

#include <array>
#include <cstddef>
#include <string_view>

#include "search_observer.h"
#include "search_table.h"

namespace quorvane {

class SearchDisplay;

// The methods in the order of the main window's buttons.
inline constexpr std::array kSearchMethods{SearchMethod::Linear, SearchMethod::Binary,
                                           SearchMethod::Hash};

constexpr std::size_t MethodIndex(SearchMethod method) {
    return static_cast<std::size_t>(method);
}
static_assert(MethodIndex(kSearchMethods[1]) == 1 && MethodIndex(kSearchMethods[2]) == 2);

// A method's name, as its button and the learning tools show it.
constexpr std::string_view MethodName(SearchMethod method) {
    switch (method) {
        case SearchMethod::Binary:
            return "２分探索法";
        case SearchMethod::Hash:
            return "ハッシュ表探索";
        case SearchMethod::Linear:
            break;
    }
    return "線形探索法";
}

// The search a method's button runs, on the main window's table with nobody listening.
using Search = void (*)(SearchDisplay&);
Search SearchOf(SearchMethod method);

// A search of `table` on `display`, telling `listener`, if any, what each step did and why.
void RunSearch(SearchMethod method, SearchDisplay& display, SearchObserver* listener = nullptr,
               const SearchTable& table = SearchTable::Letters());

// The probes a search of `table` for `key` makes (the probe counter's last value), counted with
// no display and nobody listening.
int CountProbes(SearchMethod method, const SearchTable& table, std::string_view key);

}  // namespace quorvane
