#pragma once

// The words beside the table that say, besides the colours, what a search shows in its cells:
// 下限, 上限 and 中央 for the binary search's range and middle, 調べる for the address the linear
// search looks at, 番兵 beside address 27 while the sentinel is set, ハッシュ値 beside the
// address the hash search computed. Taken from the searches' events, like every learning tool:
// each word comes with the event that shows its cell, before the step's prompt, and goes when
// the step is over (the next step's event, the end of the search); the result keeps the word of the
// cell where the key was found, which stays red while its prompt waits.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "search_observer.h"
#include "storage_table.h"
#include "table_terms.h"

namespace quorvane {

// What each address is to the step shown; 0 where no address is.
struct CueRoles {
    int low = 0;
    int high = 0;
    int middle = 0;
    int probed = 0;
    int hashed = 0;
    int sentinel = 0;
    friend bool operator==(const CueRoles&, const CueRoles&) = default;
};

// The words the roles put beside an address, joined by 「・」; empty where there are none.
std::string CueWords(const CueRoles& roles, int address);

class CellCues final : public SearchObserver {
public:
    // The sentinel's row is where `terms` puts it as each search starts.
    explicit CellCues(const TableTerms& terms = TableTerms::Letters()) : terms_(terms) {}

    // Called after every change of the words.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // The words beside an address now.
    [[nodiscard]] std::string Words(int address) const { return CueWords(roles_, address); }
    // What each address is to the step shown now, for a step review to show again.
    [[nodiscard]] const CueRoles& Current() const { return roles_; }

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void PredictionDue(const PredictionPoint& point) override;
    void Probed(const Probe& probe) override;
    void ResultReached(std::string_view text) override;
    void SearchFinished() override;

private:
    void Show(const CueRoles& roles);

    CueRoles roles_;
    bool matched_ = false;  // the last probe found the key
    const TableTerms& terms_;
    std::function<void()> changed_;
};

}  // namespace quorvane
