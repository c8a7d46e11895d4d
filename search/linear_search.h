#pragma once

namespace quorvane {

class SearchDisplay;

// Sequential search with a sentinel: the key is copied into row 27 so the scan needs no bound.
void LinearSearch(SearchDisplay& display);

}  // namespace quorvane
