#include "search_methods.h"

#include "binary_search.h"
#include "hash_search.h"
#include "linear_search.h"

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
    return LinearSearch;
}

}  // namespace quorvane
