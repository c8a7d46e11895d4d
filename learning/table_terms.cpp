/*
 * Builds the terms a search's texts use for a given table.
 */
#include "table_terms.h"

namespace quorvane {

const TableTerms& TableTerms::Letters() {
    static const TableTerms letters;
    return letters;
}

TableTerms TableTerms::Of(const SearchTable& table) {
    // Compared by address, so only the letters object itself yields the shared Letters() terms.
    if (&table == &SearchTable::Letters()) {
        return Letters();
    }
    return {table.Size(), table.Hash(), true};
}

}  // namespace quorvane
