#pragma once

// The record of the searches in words: it listens to every search run on the main window and
// writes each step as a short Japanese line (a heading per search, one line per probe with its
// decision, the hash arithmetic, the reason for a key without an address, one line per
// prediction, the result exactly as its prompt says it, and the score of the predictions), and
// keeps one CSV row per probe. The データの大きさ tab's predictions join it as lines of their
// own (a heading per round, a line per prediction, the round's score) and count in the running
// total; they are no search's probes, so the CSV leaves them out.
// The lines come from the searches' own events, told before each step's prompt, so a window
// that shows them shows every step while the learner looks at it. Qt-free; the record window
// only shows what is here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "predictor.h"
#include "search_observer.h"
#include "step_tag.h"
#include "table_terms.h"

namespace quorvane {

struct RecordLine {
    enum class Kind : std::uint8_t {
        Heading,     // the method and the key, at the start of each search
        Step,        // what the search did and why
        Prediction,  // a prediction and how it turned out
        Result,      // the search's result, as its prompt says it
        Score,       // the search's predictions counted, as the score prompt says it
    };
    Kind kind = Kind::Step;
    std::string text;
    // The search it belongs to, and the step it tells where it tells a probe or the result.
    StepTag step;
    friend bool operator==(const RecordLine&, const RecordLine&) = default;
};

class SearchRecord final : public SearchObserver, public PredictionKeeper {
public:
    // Searches are numbered by `count`, which the lesson moves on before each search starts.
    // The texts name the table as `terms` describes it, read at each event.
    explicit SearchRecord(const SearchCount& count, const TableTerms& terms = TableTerms::Letters())
        : count_(count), terms_(terms) {}

    // Called after every change: a line added, or the record cleared.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Oldest first.
    [[nodiscard]] const std::vector<RecordLine>& Lines() const { return lines_; }
    [[nodiscard]] bool Empty() const { return lines_.empty(); }
    // The lines as plain text, each ending in a line feed.
    [[nodiscard]] std::string Text() const;
    // A header row, then one row per probe (method, key, probe, address, letter, low, high,
    // decision, prediction, result), the result repeated on every row of its search; a search
    // that probes nothing has one row with the address empty; a search with predictions ends in
    // a row with its score in the prediction column; a search still running has （探索中） as its
    // result. Rows end in CR LF.
    [[nodiscard]] std::string Csv() const;
    // The predictions counted since start-up or the last clear: 「予想 通算 5 回中 3 回正解」.
    [[nodiscard]] std::string RunningScore() const;
    void Clear();
    // A line of the lesson's own about the search just ended (why it missed, say).
    void Remark(std::string text);

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void HashComputed(const HashArithmetic& arithmetic) override;
    void NoAddressFound(NoAddress reason) override;
    void Probed(const Probe& probe) override;
    void ResultReached(std::string_view text) override;
    void SearchFinished() override;

    // PredictionKeeper
    void Predicted(const PredictionOutcome& outcome) override;
    void Scored(const PredictionScore& score) override;
    void PredictedMaximum(const MaximumPrediction& outcome) override;
    void ScoredMaximums(const PredictionScore& score) override;

private:
    struct Row {
        int probe = 0;
        int address = 0;
        std::string letter;
        std::optional<AddressRange> range;  // the binary search's range
        std::string decision;
    };
    struct Search {
        SearchMethod method = SearchMethod::Linear;
        std::string key;
        std::optional<int> hash;
        std::string reason;  // why no address was looked at
        std::vector<Row> rows;
        std::vector<PredictionOutcome> predictions;
        std::string result;
        std::string score;
    };

    void Add(RecordLine::Kind kind, std::string text, int step = StepTag::kNoStep);
    // The search being told, if any: events after a clear, until the next search, have none.
    Search* Current();

    std::vector<RecordLine> lines_;
    std::vector<Search> searches_;
    PredictionScore total_;
    bool open_ = false;
    bool maximumsOpen_ = false;  // a round of the データの大きさ tab's predictions has begun
    const SearchCount& count_;
    const TableTerms& terms_;
    std::function<void()> changed_;
};

}  // namespace quorvane
