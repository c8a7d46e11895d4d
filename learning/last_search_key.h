#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "search_observer.h"

namespace quorvane {

// Remembers the key of the last search started, so that a window opened later can mark it,
// and tells a listener each time a search starts.
class LastSearchKey final : public SearchObserver {
public:
    using Listener = std::function<void(const std::string& key)>;

    // Empty before the first search.
    [[nodiscard]] const std::optional<std::string>& Key() const { return key_; }
    // Replaces the listener; an empty one stops the telling.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    void SearchStarted(SearchMethod method, std::string_view key) override;

private:
    std::optional<std::string> key_;
    Listener listener_;
};

}  // namespace quorvane
