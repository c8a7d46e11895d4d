/*
 * Stores the key first, then hands that stored copy to the listener.
 */
#include "last_search_key.h"

namespace quorvane {

void LastSearchKey::SearchStarted(SearchMethod /*method*/, std::string_view key) {
    key_ = key;
    if (listener_) {
        listener_(*key_);
    }
}

}  // namespace quorvane
