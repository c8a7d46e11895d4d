#pragma once

// Which line of its procedure (procedures.h) each search is at and what its variables hold,
// step by step, learnt from the search's own events only: the key from its start, the index,
// range, middle, letter and count from each probe, the code and hash from the hash arithmetic,
// where the linear scan stopped, and whether the last probe matched. It runs no search and
// reads no procedure text. A state is kept for every event of every search, so that any step
// can be shown again later. Qt-free; the procedure view only shows what is here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "procedures.h"
#include "search_observer.h"
#include "table_terms.h"

namespace quorvane {

// The variables as the procedure names them; empty until the search has set them.
struct ProcedureValues {
    std::optional<std::string> kagi;
    std::optional<int> i;
    std::optional<int> hidari;
    std::optional<int> migi;
    std::optional<int> aida;
    std::optional<int> owari;
    std::optional<std::int16_t> code;  // 文字コード(kagi)
    bool noCode = false;               // the key has no code: 文字コード(kagi) has no value
    std::optional<int> h;
    std::optional<std::string> letter;  // Moji[i], Moji[aida] or Moji[h]
    std::optional<int> kaisu;
    friend bool operator==(const ProcedureValues&, const ProcedureValues&) = default;
};

struct ProcedureState {
    SearchMethod method = SearchMethod::Linear;
    // The step the search is at: the last line run; empty once it has finished.
    std::optional<ProcedureStep> step;
    ProcedureValues values;
    // The lines run since the learner last saw a state (ProcedureTracker::Paused), in order,
    // indices in ProcedureOf(method).lines; the last is Line().
    std::vector<std::size_t> run;
    friend bool operator==(const ProcedureState&, const ProcedureState&) = default;

    // The index of the highlighted line in ProcedureOf(method).lines.
    [[nodiscard]] std::optional<std::size_t> Line() const;
    // Every variable set so far, in the procedure's order, name and value as the procedure
    // writes them: {"hidari", "1"}, {"Moji[aida]", "\"M\""}.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Variables() const;
};

class ProcedureTracker final : public SearchObserver {
public:
    struct Search {
        SearchMethod method = SearchMethod::Linear;
        // The table it searched, for the procedure's figures.
        TableTerms terms;
        // The state after each event the search told, in order: states[0] after its start,
        // the last after its end.
        std::vector<ProcedureState> states;
    };

    // Reads the table's figures from `terms` as each search starts.
    explicit ProcedureTracker(const TableTerms& terms = TableTerms::Letters()) : terms_(terms) {}

    // Called after every state added, and after a clear.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Forgets every search, as the record does when it is cleared, so that the searches kept
    // here are the record's.
    void Clear();

    // The latest state was shown to the learner: the lines run from now on belong to the next.
    void Paused() { paused_ = true; }

    // Oldest first.
    [[nodiscard]] const std::vector<Search>& Searches() const { return searches_; }
    // The latest state of the latest search; null before the first search.
    [[nodiscard]] const ProcedureState* Latest() const;
    // The state after event `event` (0: the start) of search `search`; null where there is none.
    [[nodiscard]] const ProcedureState* StateAfter(std::size_t search, std::size_t event) const;

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void PredictionDue(const PredictionPoint& point) override;
    void HashComputed(const HashArithmetic& arithmetic) override;
    void NoAddressFound(NoAddress reason) override;
    void Probed(const Probe& probe) override;
    void ScanStopped(int address) override;
    void ResultReached(std::string_view text) override;
    void SearchFinished() override;

private:
    // A copy of the latest state, changed by `change`, added as the next state; nothing where
    // no search is being told.
    void Next(const std::function<void(ProcedureState&)>& change);
    // The lines of `steps` run, in order.
    static void Run(ProcedureState& state, std::initializer_list<ProcedureStep> steps);
    // The binary search's way into probe `number` over `range`: the branch the last comparison
    // took, the loop's test and the count; once per probe, whether a question comes first.
    void EnterLoop(ProcedureState& state, int number, AddressRange range);
    // The branch the binary search's last comparison took, where it did not find the key.
    void Branch(ProcedureState& state) const;
    // The lines before the linear search's loop or the hash search's h, once.
    void Begin(ProcedureState& state);

    std::vector<Search> searches_;
    bool open_ = false;
    // What the search's last probe found, and where a linear scan stopped: the result's branch.
    std::optional<Probe> lastProbe_;
    std::optional<int> stoppedAt_;
    bool paused_ = false;
    bool begun_ = false;
    int entered_ = 0;  // the binary search's probe whose way into the loop has run
    std::function<void()> changed_;
    const TableTerms& terms_;
};

}  // namespace quorvane
