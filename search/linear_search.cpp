/*
 * Runs the sentinel linear search on the main window's table, with nobody listening.
 */
#include "linear_search.h"

#include "search_methods.h"

namespace quorvane {

void LinearSearch(SearchDisplay& display) {
    RunSearch(SearchMethod::Linear, display);
}

}  // namespace quorvane
