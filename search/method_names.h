#pragma once

#include <string_view>

#include "search_observer.h"

namespace quorvane {

// A search method's name, as its button on the main window and the learning tools show it.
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

}  // namespace quorvane
