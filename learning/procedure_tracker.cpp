#include "procedure_tracker.h"

#include "hash_search.h"
#include "messages.h"
#include "storage_table.h"
#include "text_style.h"

namespace quorvane {
namespace {

using messages::Decimal;
using Row = std::pair<std::string, std::string>;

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

void ProcedureTracker::Next(const std::function<void(ProcedureState&)>& change) {
    if (!open_) {
        return;
    }
    std::vector<ProcedureState>& states = searches_.back().states;
    ProcedureState state = states.back();
    change(state);
    states.push_back(std::move(state));
    if (changed_) {
        changed_();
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
    ProcedureState start{method, ProcedureStep::KeyRead, {}};
    start.values.kagi = std::string(key);
    searches_.push_back({method, {start}});
    open_ = true;
    lastProbe_.reset();
    stoppedAt_.reset();
    if (changed_) {
        changed_();
    }
}

// A prediction asks about the next step before it is taken: the search stays where it is.
void ProcedureTracker::PredictionDue(const PredictionPoint& /*point*/) {
    Next([](ProcedureState&) {});
}

void ProcedureTracker::HashComputed(const HashArithmetic& arithmetic) {
    Next([&](ProcedureState& s) {
        s.step = ProcedureStep::HashComputed;
        s.values.kaisu = kHashProbeCount;
        s.values.code = arithmetic.code;
        s.values.h = arithmetic.hash;
    });
}

void ProcedureTracker::NoAddressFound(NoAddress reason) {
    Next([&](ProcedureState& s) {
        s.values.kaisu = kHashProbeCount;
        if (reason == NoAddress::OutsideTable) {
            s.step = ProcedureStep::HashOutside;
        } else {
            s.step = ProcedureStep::HashComputed;
            s.values.noCode = true;
        }
    });
}

void ProcedureTracker::Probed(const Probe& probe) {
    lastProbe_ = probe;
    Next([&](ProcedureState& s) {
        s.step = ProcedureStep::Compared;
        s.values.letter = probe.letter;
        s.values.kaisu = probe.number;
        switch (probe.method) {
            case SearchMethod::Linear:
                s.values.i = probe.address;
                break;
            case SearchMethod::Binary:
                s.values.hidari = probe.range.low;
                s.values.migi = probe.range.high;
                s.values.aida = probe.address;
                s.values.owari = 0;
                break;
            case SearchMethod::Hash:
                s.values.h = probe.address;
                break;
        }
    });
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
                s.step = stoppedAt_ && IsDataAddress(*stoppedAt_) ? ProcedureStep::ShownFound
                                                                  : ProcedureStep::ShownNotFound;
                return;
            case SearchMethod::Binary:
                s.values.owari = matched ? 1 : 0;
                if (lastProbe_ && !matched) {
                    s.values.hidari = lastProbe_->next.low;
                    s.values.migi = lastProbe_->next.high;
                }
                s.step = matched ? ProcedureStep::ShownFound : ProcedureStep::ShownNotFound;
                return;
            case SearchMethod::Hash:
                break;
        }
        if (s.step == ProcedureStep::HashOutside) {
            s.step = ProcedureStep::ShownOutside;
        } else if (lastProbe_) {
            s.step = matched ? ProcedureStep::ShownFound : ProcedureStep::ShownNotFound;
        }
        // A key without a code stays on the line that computes h.
    });
}

void ProcedureTracker::SearchFinished() {
    Next([](ProcedureState& s) { s.step.reset(); });
    open_ = false;
}

}  // namespace quorvane
