/*
 * Whitens the data rows from kFirstAddress to kLastDataAddress in ascending order; later rows keep
 * their colour.
 */
#include "search_display.h"

namespace quorvane {

void ClearAddressColors(SearchDisplay& display) {
    for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
        display.SetAddressColor(address, CellColor::White);
    }
}

}  // namespace quorvane
