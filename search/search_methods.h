#pragma once

// The three methods: their order on the main window, their names, and the search each runs.

#include <array>
#include <cstddef>
#include <string_view>

#include "search_observer.h"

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

// The search a method's button runs.
using Search = void (*)(SearchDisplay&);
Search SearchOf(SearchMethod method);

}  // namespace quorvane
