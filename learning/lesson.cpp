/*
 * Drives a search for every front end. Start runs the whole search at once into steps_. Each
 * Advance then shows and tells steps until at least one pause is queued, and hands back the front
 * pause. One step can queue several pauses: first the predictor's feedback or score, then the
 * unsorted-miss remark after the last step, then a prompt or question. pauses_ hands these out in
 * that order over later calls. running_, next_ and awaitingAnswer_ carry the walk between calls,
 * and the walk ends when Advance finds no step and no pause left.
 */
#include "lesson.h"

#include <algorithm>
#include <utility>

#include "messages.h"
#include "own_table_texts.h"
#include "search_display.h"
#include "search_methods.h"

namespace quorvane {

// Added in the order they must hear each event; the predictor is added per search in Start, so it
// always hears last.
Lesson::Lesson() {
    listeners_.Add(record_);
    listeners_.Add(lastKey_);
    listeners_.Add(cues_);
    listeners_.Add(procedure_);
    listeners_.Add(history_);
}

void Lesson::Start(SearchMethod method, std::string_view key, const SearchTable& table) {
    if (running_) {
        return;
    }
    // No listener is being told now: the last search's events have all been told.
    terms_ = TableTerms::Of(table);
    // Searches on the learner's tables are tagged with the current table number, so
    // OwnTableReplaced can tell their steps apart from later tables'.
    if (terms_.ownData) {
        terms_.table = ownTables_;
    }
    method_ = method;
    key_ = key;
    if (terms_.ownData) {
        ownTable_ = table;
        // The picture is rebuilt only when the address count differs, so colours left by earlier
        // searches of the same table stay.
        if (ownShown_.colors.size() != static_cast<std::size_t>(terms_.Sentinel())) {
            ownShown_ = {std::vector<CellColor>(static_cast<std::size_t>(terms_.Sentinel())), {}};
        }
    } else {
        ownTable_.reset();
    }
    // The mode is read once here: turning it on or off mid-walk only affects the next search.
    const bool questions = predicting_;
    steps_ = RunToSteps(method, key, table, questions);
    next_ = 0;
    pauses_.clear();
    awaitingAnswer_ = false;
    running_ = true;
    if (questions) {
        listeners_.Add(predictor_);
    }
}

std::optional<Pause> Lesson::Advance(SearchDisplay& display) {
    if (!running_) {
        return std::nullopt;
    }
    // A question still open when the walk goes on is answered with nothing, so the predictor
    // counts it as not known.
    if (awaitingAnswer_) {
        Answer(std::nullopt);
    }
    // Steps that queue no pause are shown and told within the same call, so one Advance can cover
    // many steps.
    while (pauses_.empty() && next_ < steps_.size()) {
        const SearchStep& step = steps_[next_++];
        Show(step, display);
        Tell(step);
        // Feedback comes with the step that shows the answer; the score after the search's end.
        QueueTelling(step.prompt || step.Question() != nullptr ? Pause::Kind::Feedback
                                                               : Pause::Kind::Score);
        // The unsorted-miss remark is queued after the last step's feedback or score.
        if (next_ == steps_.size()) {
            QueueUnsortedMiss();
        }
        if (step.prompt) {
            const std::optional<StepTag> shows = history_.Due();
            history_.Prompting(terms_.ownData ? ownShown_ : shown_, Beside());
            pauses_.push_back({Pause::Kind::Prompt, *step.prompt, 0, shows});
        } else if (std::optional<PredictionQuestion> question = predictor_.TakeQuestion()) {
            pauses_.push_back(
                {Pause::Kind::Question, std::move(question->text), question->first, std::nullopt});
        }
    }
    // Nothing left to pause at: the predictor is removed so a later search without prediction mode
    // asks nothing, and the finished steps are dropped.
    if (pauses_.empty()) {
        listeners_.Remove(predictor_);
        steps_.clear();
        running_ = false;
        return std::nullopt;
    }
    Pause pause = std::move(pauses_.front());
    pauses_.pop_front();
    // The learner sees the procedure where it is: what runs next belongs to the next pause.
    procedure_.Paused();
    awaitingAnswer_ = pause.kind == Pause::Kind::Question;
    return pause;
}

void Lesson::Answer(std::optional<int> address) {
    // Only an open question takes an answer; a second call, or one with no question open, does
    // nothing.
    if (awaitingAnswer_) {
        awaitingAnswer_ = false;
        predictor_.Answer(address);
    }
}

void Lesson::OwnTableReplaced() {
    // Ignored while walking, so the search in progress keeps the table number it started with.
    if (!running_) {
        ++ownTables_;
        ownShown_ = {{}, {}};
    }
}

bool Lesson::Clear() {
    if (running_) {
        return false;
    }
    record_.Clear();
    history_.Clear();
    procedure_.Clear();
    return true;
}

void Lesson::Show(const SearchStep& step, SearchDisplay& display) {
    MakeCalls(step, display);
    TablePicture& shown = terms_.ownData ? ownShown_ : shown_;
    for (const DisplayCall& call : step.calls) {
        // Only colours of addresses from kFirstAddress to the sentinel are kept in the picture;
        // other calls still reach the display.
        if (call.kind == DisplayCall::Kind::SetAddressColor && call.address >= kFirstAddress &&
            call.address <= terms_.Sentinel()) {
            shown.colors.at(static_cast<std::size_t>(call.address - kFirstAddress)) = call.color;
        } else if (call.kind == DisplayCall::Kind::SetProbeCount) {
            shown.counter = call.text;
        }
    }
}

void Lesson::QueueUnsortedMiss() {
    // Only a binary search of the learner's own table that is not ascending can miss a stored key
    // for this reason.
    if (!ownTable_ || method_ != SearchMethod::Binary || ownTable_->IsAscending()) {
        return;
    }
    // Missed means some step told a result whose text is the not-found message.
    const bool missed = std::any_of(steps_.begin(), steps_.end(), [](const SearchStep& step) {
        return std::any_of(step.events.begin(), step.events.end(), [](const SearchEvent& event) {
            const auto* result = std::get_if<events::Result>(&event);
            return result != nullptr && result->text == messages::kNotFound;
        });
    });
    // Whether the key is stored, as the linear search (which needs no order) finds it.
    const bool stored = CountProbes(SearchMethod::Linear, *ownTable_, key_) <= ownTable_->Size();
    if (missed && stored) {
        std::string text = own_table_texts::UnsortedMiss(key_);
        record_.Remark(text);
        pauses_.push_back({Pause::Kind::Feedback, std::move(text), 0, std::nullopt});
    }
}

StepHistory::Beside Lesson::Beside() const {
    // With no search tracked yet, search and state stay 0; otherwise they point at the last search
    // and its last state.
    StepHistory::Beside beside{cues_.Current(), 0, 0};
    if (const auto& searches = procedure_.Searches(); !searches.empty()) {
        beside.search = searches.size() - 1;
        beside.state = searches.back().states.size() - 1;
    }
    return beside;
}

void Lesson::Tell(const SearchStep& step) {
    for (const SearchEvent& event : step.events) {
        // The count moves on before the Started event is told, so every listener numbers the new
        // search the same way.
        if (std::holds_alternative<events::Started>(event)) {
            count_.Next();
        }
        quorvane::Tell(event, listeners_);
    }
}

void Lesson::QueueTelling(Pause::Kind kind) {
    // Nothing is queued when the predictor has nothing to tell.
    if (std::optional<std::string> text = predictor_.TakeTelling()) {
        pauses_.push_back({kind, std::move(*text), 0, std::nullopt});
    }
}

}  // namespace quorvane
