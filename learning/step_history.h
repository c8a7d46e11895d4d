#pragma once

// The steps of the searches as the learner saw them, to go back over later.
//
// The lesson knows what the table shows (the colour of each address cell and the probe
// counter) from the calls of the steps it walks. At each prompt of a search it hands that
// picture to StepHistory, which files it under the search and the probe the prompt shows. The
// history learns which probe that is from the searches' own events, numbered as the record
// numbers its lines (StepTag), so a record line and its step come from the same event.
// Nothing here repeats a search: a step is only what the searches themselves drew.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_cues.h"
#include "search_display.h"
#include "search_observer.h"
#include "step_tag.h"
#include "storage_table.h"
#include "table_terms.h"

namespace quorvane {

// What the table shows that a search draws: every address cell's colour and the counter. Rows
// 1 to 27 for the main window's table, 1 to N + 1 for a table of N keys.
struct TablePicture {
    std::vector<CellColor> colors = std::vector<CellColor>(kRowCount);  // index address - 1
    std::string counter;

    [[nodiscard]] CellColor Color(int address) const { return colors.at(address - kFirstAddress); }
    friend bool operator==(const TablePicture&, const TablePicture&) = default;
};

// Draws `picture` on `display`, touching only what differs from `shown`, what the display
// shows now.
void Paint(const TablePicture& picture, const TablePicture& shown, SearchDisplay& display);

class StepHistory final : public SearchObserver {
public:
    // Searches are numbered by `count`, which the lesson moves on before each search starts.
    // The table searched is the one `terms` describes as each search starts.
    explicit StepHistory(const SearchCount& count, const TableTerms& terms = TableTerms::Letters())
        : count_(count), terms_(terms) {}

    // What the other tools showed at the prompt: the words beside the table, and the
    // procedure's state (ProcedureTracker::StateAfter(search, state)).
    struct Beside {
        CueRoles cues;
        std::size_t search = 0;
        std::size_t state = 0;
    };
    // One prompt's picture, packed: two bits per address cell, the first 32 cells (every cell of
    // the main window's table) in place, the rest of a larger table in `more`; and what was
    // shown beside it.
    struct Step {
        std::uint64_t colors = 0;
        std::vector<std::uint64_t> more;
        std::string counter;
        int probe = StepTag::kNoStep;
        Beside beside;
    };
    struct Search {
        int number = 0;
        SearchMethod method = SearchMethod::Linear;
        std::string key;
        int probes = 0;        // probe prompts, the result not counted
        int rows = kRowCount;  // the rows of the table it searched, the sentinel's included
        int table = 0;         // which table it searched (TableTerms::table)
        bool finished = false;
        std::vector<Step> steps;  // in the order shown
    };

    // The search with that number, while it is kept.
    [[nodiscard]] const Search* Find(int number) const;
    // The picture of a step, if the search is kept and has it.
    [[nodiscard]] std::optional<TablePicture> Picture(StepTag tag) const;
    // What was shown beside the table at that step, if the search is kept and has it.
    [[nodiscard]] std::optional<Beside> BesideAt(StepTag tag) const;
    // The step's place among its search's steps.
    [[nodiscard]] std::optional<std::size_t> IndexOf(StepTag tag) const;
    [[nodiscard]] const std::vector<Search>& Searches() const { return searches_; }
    // Forgets every search; numbering goes on.
    void Clear();
    // The heap and object bytes the kept searches take.
    [[nodiscard]] std::size_t Bytes() const;

    // Whether the prompt about to be shown is a step of a search: a probe or the result.
    [[nodiscard]] std::optional<StepTag> Due() const;
    // The prompt about to be shown shows `picture`, and `beside` it; files them when a step is
    // due.
    void Prompting(const TablePicture& picture, const Beside& beside);

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void Probed(const Probe& probe) override;
    void ResultReached(std::string_view text) override;
    void SearchFinished() override;

private:
    Search* Open();

    std::vector<Search> searches_;
    const SearchCount& count_;
    const TableTerms& terms_;
    std::optional<int> due_;  // the probe (or kResultStep) the next prompt shows
};

}  // namespace quorvane
