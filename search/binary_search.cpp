/*
 * Runs the shared search routine with the binary method on the given display.
 */
#include "binary_search.h"

#include "search_methods.h"

namespace quorvane {

void BinarySearch(SearchDisplay& display) {
    RunSearch(SearchMethod::Binary, display);
}

}  // namespace quorvane
