#pragma once

// The lesson: everything the learning tools know of the searches, in one place, for every
// front end (the desktop's windows, a page in a browser, the tests and the benchmarks).
//
// A search starts with Start: it runs to its end at once into its steps (search_steps.h),
// asking no one. The front end then walks it with Advance, one pause at a time: each call makes
// the step's display calls on the front end's display, tells the lesson's listeners what the
// search told up to that pause, and returns the pause for the front end to show — a search's
// prompt, a question of the prediction mode (answered with Answer), its feedback, or the
// score. A front end that can wait shows each pause modally and advances after it; one that
// cannot shows it and advances when the learner presses OK. Either way the listeners hear
// every event just before the pause that shows its step, as they would beside a search that
// waits, and the record grows while the learner looks.
//
// The listeners, in the order they hear each event:
//   1. the record (SearchRecord): every step in words; first, so that a view showing it is
//      up to date when any other tool reacts;
//   2. the last key (LastSearchKey), for the comparison's mark;
//   3. the words beside the table (CellCues), before the prediction mode, so that the words
//      are there when a question or its feedback shows;
//   4. the procedure (ProcedureTracker): its line and variables at every step;
//   5. the steps as shown (StepHistory), for review and replay;
//   6. the predictor, only while the prediction mode is on: it hears an event last, after
//      every tool has shown the step it is asked about.
// One count numbers the searches for all of them. Clear forgets the record, the steps and the
// procedure together: the steps kept are those of the searches in the record.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_cues.h"
#include "last_search_key.h"
#include "predictor.h"
#include "procedure_tracker.h"
#include "search_observer.h"
#include "search_record.h"
#include "search_steps.h"
#include "step_history.h"
#include "step_tag.h"
#include "table_terms.h"

namespace quorvane {

class SearchDisplay;

// Where a search waits for the learner.
struct Pause {
    enum class Kind : std::uint8_t {
        Prompt,    // a search's own prompt: `text`, OK
        Question,  // the prediction mode's question: `text`, an address from `first` on
        Feedback,  // how a prediction turned out, and why: `text`, OK
        Score,     // the search's predictions counted: `text`, OK
    };
    Kind kind = Kind::Prompt;
    std::string text;
    int first = 0;
    // For a search's prompt, the step it shows (a probe, or the result); empty for any other.
    std::optional<StepTag> step;
};

class Lesson {
public:
    Lesson();
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;
    Lesson(Lesson&&) = delete;
    Lesson& operator=(Lesson&&) = delete;
    ~Lesson() = default;

    [[nodiscard]] SearchRecord& Record() { return record_; }
    [[nodiscard]] const SearchRecord& Record() const { return record_; }
    [[nodiscard]] LastSearchKey& LastKey() { return lastKey_; }
    [[nodiscard]] CellCues& Cues() { return cues_; }
    [[nodiscard]] const CellCues& Cues() const { return cues_; }
    [[nodiscard]] ProcedureTracker& Procedure() { return procedure_; }
    [[nodiscard]] const ProcedureTracker& Procedure() const { return procedure_; }
    [[nodiscard]] const StepHistory& History() const { return history_; }

    // Whether the searches from the next one on ask predictions.
    void SetPredictionMode(bool on) { predicting_ = on; }
    [[nodiscard]] bool PredictionMode() const { return predicting_; }

    // Whether a search is being walked: started and not yet past its last pause.
    [[nodiscard]] bool Running() const { return running_; }
    // Runs a search of `table` for `key` to its end; nothing is shown or told until the front
    // end advances. Ignored while a search is being walked. Any table but the main window's
    // (SearchTable::Letters()) is a table of the learner's own: the texts call its keys データ.
    void Start(SearchMethod method, std::string_view key,
               const SearchTable& table = SearchTable::Letters());
    // The table of the search being walked, or of the last one, as the texts name it.
    [[nodiscard]] const TableTerms& Terms() const { return terms_; }
    // Walks on to the next pause (see above) and returns it; empty once the search is over, its
    // last calls made and its end told.
    std::optional<Pause> Advance(SearchDisplay& display);
    // The answer to the question just paused at: an address, or nothing for わからない. A
    // question left unanswered when the walk goes on counts as わからない.
    void Answer(std::optional<int> address);

    // What the main window's table shows as the steps walked so far left it.
    [[nodiscard]] const TablePicture& Shown() const { return shown_; }
    // The same for the table of the learner's own last searched.
    [[nodiscard]] const TablePicture& ShownOnOwnTable() const { return ownShown_; }
    // The learner's table has been replaced (loaded, typed, sorted): its picture starts white,
    // and the steps of its searches no longer fit it.
    void OwnTableReplaced();
    // Which table of the learner's is the one on screen: the steps of searches whose
    // TableTerms::table is this number were taken on it.
    [[nodiscard]] int OwnTableNumber() const { return ownTables_; }
    // The learner's table the latest search ran on; empty after a search of the main window's.
    [[nodiscard]] const std::optional<SearchTable>& OwnTable() const { return ownTable_; }
    // The number of searches started since start-up.
    [[nodiscard]] int Searches() const { return count_.Current(); }

    // Forgets the record, the steps kept for review and the procedure, together. Refused, and
    // false, while a search is being walked: its listeners are in the middle of telling it.
    bool Clear();

private:
    // Makes the step's calls on the display and on the picture kept of it.
    void Show(const SearchStep& step, SearchDisplay& display);
    void Tell(const SearchStep& step);
    // What the tools beside the table show now, for the step about to be filed.
    [[nodiscard]] StepHistory::Beside Beside() const;
    // Queues what the predictor has for the learner now.
    void QueueTelling(Pause::Kind kind);
    // After a binary search that missed a stored key of a table out of order: why, as feedback
    // and in the record.
    void QueueUnsortedMiss();

    SearchCount count_;
    TableTerms terms_;  // before the listeners, which read it
    SearchRecord record_{count_, terms_};
    LastSearchKey lastKey_;
    CellCues cues_{terms_};
    ProcedureTracker procedure_{terms_};
    StepHistory history_{count_, terms_};
    Predictor predictor_{record_, terms_};
    ObserverList listeners_;

    bool predicting_ = false;
    bool running_ = false;
    bool awaitingAnswer_ = false;
    std::vector<SearchStep> steps_;
    std::size_t next_ = 0;
    std::deque<Pause> pauses_;
    TablePicture shown_;
    TablePicture ownShown_;
    // The search being walked, for its remark at the end; the table only where it is the
    // learner's own.
    SearchMethod method_ = SearchMethod::Linear;
    std::string key_;
    std::optional<SearchTable> ownTable_;
    int ownTables_ = 1;
};

}  // namespace quorvane
