/*
 * Follows a search's events so its procedure can be shown line by line. Each event copies the
 * latest ProcedureState, changes it and appends the copy, so every search keeps one state per
 * event for StateAfter to look up. Run records the lines a state passes through and sets its
 * current step. Begin and EnterLoop add the steps before a probe only once per search or loop
 * round, whichever event reaches them first. States are added only between SearchStarted and
 * SearchFinished; Clear drops them all, and changed_ is called after each change.
 */
#include "procedure_tracker.h"

#include "hash_search.h"
#include "messages.h"
#include "storage_table.h"
#include "text_style.h"

namespace quorvane {
namespace {

using messages::Decimal;
using Row = std::pair<std::string, std::string>;

// A value not set yet gives no row, so a variable appears only once the procedure has assigned it.
void Add(std::vector<Row>& rows, std::string name, const std::optional<int>& value) {
    if (value) {
        rows.emplace_back(std::move(name), Decimal(*value));
    }
}

void Add(std::vector<Row>& rows, std::string name, const std::optional<std::string>& value) {
    if (value) {
        rows.emplace_back(std::move(name), text_style::Quoted(*value, "\"", "\""));
    }
}

}  // namespace

// A state with no step, such as the one SearchFinished leaves, has no line.
std::optional<std::size_t> ProcedureState::Line() const {
    return step ? LineOf(method, *step) : std::nullopt;
}

std::vector<Row> ProcedureState::Variables() const {
    const ProcedureValues& v = values;
    std::vector<Row> rows;
    Add(rows, "kagi", v.kagi);
    switch (method) {
        case SearchMethod::Linear:
            Add(rows, "i", v.i);
            Add(rows, "Moji[i]", v.letter);
            Add(rows, "kaisu", v.kaisu);
            break;
        case SearchMethod::Binary:
            Add(rows, "hidari", v.hidari);
            Add(rows, "migi", v.migi);
            Add(rows, "aida", v.aida);
            Add(rows, "Moji[aida]", v.letter);
            Add(rows, "kaisu", v.kaisu);
            Add(rows, "owari", v.owari);
            break;
        case SearchMethod::Hash:
            Add(rows, "kaisu", v.kaisu);
            // A key without a character code shows the code row with 値なし instead of a number.
            if (v.noCode) {
                rows.emplace_back("文字コード(kagi)", "（値なし）");
            }
            Add(rows, "文字コード(kagi)", v.code ? std::optional<int>(*v.code) : std::nullopt);
            Add(rows, "h", v.h);
            Add(rows, "Moji[h]", v.letter);
            break;
    }
    return rows;
}

const ProcedureState* ProcedureTracker::Latest() const {
    return searches_.empty() || searches_.back().states.empty() ? nullptr
                                                                : &searches_.back().states.back();
}

const ProcedureState* ProcedureTracker::StateAfter(std::size_t search, std::size_t event) const {
    if (search >= searches_.size() || event >= searches_[search].states.size()) {
        return nullptr;
    }
    return &searches_[search].states[event];
}

// Each new state starts as a copy of the last, so values carry forward. Its run list keeps growing
// unless paused_ was set, which empties it once.
void ProcedureTracker::Next(const std::function<void(ProcedureState&)>& change) {
    if (!open_) {
        return;
    }
    std::vector<ProcedureState>& states = searches_.back().states;
    ProcedureState state = states.back();
    if (std::exchange(paused_, false)) {
        state.run.clear();
    }
    change(state);
    states.push_back(std::move(state));
    if (changed_) {
        changed_();
    }
}

// A step that has no line in this method still becomes the current step; the last step of the list
// is where the state ends up.
void ProcedureTracker::Run(ProcedureState& state, std::initializer_list<ProcedureStep> steps) {
    for (const ProcedureStep step : steps) {
        if (const std::optional<std::size_t> line = LineOf(state.method, step)) {
            state.run.push_back(*line);
        }
        state.step = step;
    }
}

void ProcedureTracker::Branch(ProcedureState& state) const {
    // With no earlier probe, or after a match, there is no branch to show. LetterLess takes the
    // first branch; any other unequal comparison runs the less test and then the greater branch.
    if (!lastProbe_ || lastProbe_->comparison == Comparison::Equal) {
        return;
    }
    if (lastProbe_->comparison == Comparison::LetterLess) {
        Run(state, {ProcedureStep::LessTest, ProcedureStep::WentUp});
    } else {
        Run(state,
            {ProcedureStep::LessTest, ProcedureStep::GreaterBranch, ProcedureStep::WentDown});
    }
}

void ProcedureTracker::EnterLoop(ProcedureState& state, int number, AddressRange range) {
    // entered_ keeps each round from being entered twice when both PredictionDue and Probed arrive
    // for the same probe number. Round 1 runs the start steps; later rounds first run the branch
    // the previous probe took.
    if (entered_ >= number) {
        return;
    }
    entered_ = number;
    if (number == 1) {
        Run(state, {ProcedureStep::Began, ProcedureStep::CountSet});
    } else {
        Branch(state);
    }
    Run(state, {ProcedureStep::LoopTest, ProcedureStep::CountAdvanced});
    state.values.hidari = range.low;
    state.values.migi = range.high;
    state.values.owari = 0;
    state.values.kaisu = number;
}

void ProcedureTracker::Begin(ProcedureState& state) {
    // Only the first of a prediction, hash, no-address or probe event in a search runs the opening
    // steps.
    if (std::exchange(begun_, true)) {
        return;
    }
    if (state.method == SearchMethod::Linear) {
        Run(state, {ProcedureStep::SentinelSet, ProcedureStep::Began, ProcedureStep::CountSet});
        state.values.i = kFirstAddress;
        state.values.kaisu = 1;
    } else {
        Run(state, {ProcedureStep::CountSet});
        state.values.kaisu = kHashProbeCount;
    }
}

void ProcedureTracker::Clear() {
    searches_ = std::vector<Search>();  // its room too: a clear gives the memory back
    open_ = false;
    lastProbe_.reset();
    stoppedAt_.reset();
    if (changed_) {
        changed_();
    }
}

void ProcedureTracker::SearchStarted(SearchMethod method, std::string_view key) {
    ProcedureState start{method, ProcedureStep::KeyRead, {}, {}};
    start.values.kagi = std::string(key);
    Run(start, {ProcedureStep::KeyRead});
    // Each search appends its own record with its start state; earlier searches stay until Clear.
    searches_.push_back({method, terms_, {start}});
    open_ = true;
    paused_ = false;
    begun_ = false;
    entered_ = 0;
    lastProbe_.reset();
    stoppedAt_.reset();
    if (changed_) {
        changed_();
    }
}

// A prediction asks about the next step before it is taken: the search has run up to it.
void ProcedureTracker::PredictionDue(const PredictionPoint& point) {
    Next([&](ProcedureState& s) {
        if (point.method == SearchMethod::Binary) {
            // A binary prediction for probe n enters round n before that probe arrives; the other
            // methods only need the opening steps.
            EnterLoop(s, point.probe, point.range);
        } else {
            Begin(s);
        }
    });
}

void ProcedureTracker::HashComputed(const HashArithmetic& arithmetic) {
    Next([&](ProcedureState& s) {
        Begin(s);
        Run(s, {ProcedureStep::HashComputed});
        s.values.code = arithmetic.code;
        s.values.h = arithmetic.hash;
    });
}

void ProcedureTracker::NoAddressFound(NoAddress reason) {
    Next([&](ProcedureState& s) {
        Begin(s);
        // Any other reason means the key has no code: the state stays on the line that computes h
        // and is marked noCode.
        if (reason == NoAddress::OutsideTable) {
            Run(s, {ProcedureStep::HashOutside});
        } else {
            Run(s, {ProcedureStep::HashComputed});
            s.values.noCode = true;
        }
    });
}

void ProcedureTracker::Probed(const Probe& probe) {
    Next([&](ProcedureState& s) {
        switch (probe.method) {
            case SearchMethod::Linear:
                Begin(s);
                if (probe.number > 1) {
                    Run(s, {ProcedureStep::IndexAdvanced, ProcedureStep::CountAdvanced});
                }
                Run(s, {ProcedureStep::Compared});
                s.values.i = probe.address;
                s.values.letter = probe.letter;
                s.values.kaisu = probe.number;
                break;
            case SearchMethod::Binary:
                EnterLoop(s, probe.number, probe.range);
                Run(s, {ProcedureStep::MiddleTaken, ProcedureStep::Compared});
                s.values.aida = probe.address;
                s.values.letter = probe.letter;
                break;
            case SearchMethod::Hash:
                // Its prompt shows h; the comparison comes with the result, which colours Moji[h].
                s.values.h = probe.address;
                break;
        }
    });
    // Set after Next, so the Branch that EnterLoop runs for this probe still sees the previous
    // probe's comparison.
    lastProbe_ = probe;
}

void ProcedureTracker::ScanStopped(int address) {
    // Told with the last probe, while its prompt is still to come: the search is at that
    // comparison until the result.
    stoppedAt_ = address;
    Next([](ProcedureState& /*unchanged*/) {});
}

void ProcedureTracker::ResultReached(std::string_view /*text*/) {
    const bool matched = lastProbe_ && lastProbe_->comparison == Comparison::Equal;
    Next([&](ProcedureState& s) {
        switch (s.method) {
            case SearchMethod::Linear:
                Run(s, {ProcedureStep::ScanEnded});
                // The linear search found the key exactly when the scan stopped at a data address;
                // a stop at the sentinel means not found.
                if (stoppedAt_ && terms_.IsDataAddress(*stoppedAt_)) {
                    Run(s, {ProcedureStep::ShownFound});
                } else {
                    Run(s, {ProcedureStep::NotFoundBranch, ProcedureStep::ShownNotFound});
                }
                return;
            case SearchMethod::Binary:
                s.values.owari = matched ? 1 : 0;
                if (matched) {
                    Run(s, {ProcedureStep::FoundSet});
                } else {
                    Branch(s);
                    if (lastProbe_) {
                        // On a miss, hidari and migi take the range the last comparison left, as
                        // the loop test sees it before ending.
                        s.values.hidari = lastProbe_->next.low;
                        s.values.migi = lastProbe_->next.high;
                    }
                }
                Run(s, {ProcedureStep::LoopTest, ProcedureStep::ScanEnded});
                if (matched) {
                    Run(s, {ProcedureStep::ShownFound});
                } else {
                    Run(s, {ProcedureStep::NotFoundBranch, ProcedureStep::ShownNotFound});
                }
                return;
            case SearchMethod::Hash:
                break;
        }
        // If HashOutside is already the step, the address was outside the table. Otherwise a probe
        // passed that test and was compared, so HashOutside runs before Compared.
        if (s.step == ProcedureStep::HashOutside) {
            Run(s, {ProcedureStep::ShownOutside});
        } else if (lastProbe_) {
            s.values.letter = lastProbe_->letter;
            Run(s, {ProcedureStep::HashOutside, ProcedureStep::Compared});
            if (matched) {
                Run(s, {ProcedureStep::ShownFound});
            } else {
                Run(s, {ProcedureStep::NotFoundBranch, ProcedureStep::ShownNotFound});
            }
        }
        // A key without a code stays on the line that computes h.
    });
}

void ProcedureTracker::SearchFinished() {
    // The last state keeps its values for display but has no step or run, so no line is marked;
    // open_ then blocks further states.
    Next([](ProcedureState& s) {
        s.step.reset();
        s.run.clear();
    });
    open_ = false;
}

}  // namespace quorvane
