#pragma once

namespace quorvane {

class SearchDisplay;

// Binary search over the ascending letters at addresses 1 to 26, showing each range's bounds
// green and its middle red. The found address is left red, as the other searches leave it.
void BinarySearch(SearchDisplay& display);

}  // namespace quorvane
