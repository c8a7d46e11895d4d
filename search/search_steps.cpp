/*
 * Runs a search once on a recording display and returns the steps a front end can replay one pause
 * at a time. StepKeeper is both the display and the observer the search runs on: each display call
 * and each told event is appended to the last step, and a prompt (or, with questions on, a
 * prediction point) closes that step and opens the next. RunToSteps drives the run and hands back
 * the steps. MakeCalls and Tell replay a step's calls and events on a real display and listener.
 */
#include "search_steps.h"

#include "search_display.h"
#include "search_methods.h"

namespace quorvane {
namespace {

// Merges several lambdas into one visitor, so std::visit can pick the lambda whose parameter
// matches the variant's alternative.
template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Lets Overloaded{lambda, ...} deduce its bases from the lambdas given.
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// The display a search runs on to be kept: the table's letters in rows of its own, every call
// and event written down, a new step at each pause.
class StepKeeper final : public SearchDisplay, public SearchObserver {
public:
    // Copies the table's keys into letters_, so the search reads and writes a copy and the table
    // is left untouched. The reserve is exact: N data rows plus the sentinel's, e.g. 26 + 1 = 27
    // for the main window's table.
    StepKeeper(const SearchTable& table, std::string_view key, bool questions)
        : key_(key), questions_(questions) {
        letters_.reserve(static_cast<std::size_t>(table.SentinelAddress()));
        for (int address = kFirstAddress; address <= table.Size(); ++address) {
            letters_.push_back(table.Key(address));
        }
        letters_.push_back(table.SentinelLetter());
        // Opens the first step, so steps_ is never empty and back() is always valid for calls made
        // before any pause.
        steps_.emplace_back();
    }

    // Rvalue-qualified, so the steps can only be moved out of a keeper that is done with, as
    // RunToSteps does.
    std::vector<SearchStep> Steps() && { return std::move(steps_); }

    void SetAddressColor(int address, CellColor color) override {
        Call({DisplayCall::Kind::SetAddressColor, address, color, {}});
    }
    // The read is recorded as well, so a replay makes the same call. at() throws for any address
    // outside 1 to N + 1.
    [[nodiscard]] std::string GetLetter(int address) const override {
        Call({DisplayCall::Kind::GetLetter, address, CellColor::White, {}});
        return letters_.at(static_cast<std::size_t>(address - kFirstAddress));
    }
    // Writing the copy lets a later GetLetter return what the search wrote, such as a key placed
    // in the sentinel's row.
    void SetLetter(int address, std::string_view letter) override {
        Call({DisplayCall::Kind::SetLetter, address, CellColor::White, std::string(letter)});
        letters_.at(static_cast<std::size_t>(address - kFirstAddress)) = letter;
    }
    void SetProbeCount(std::string_view count) override {
        Call({DisplayCall::Kind::SetProbeCount, 0, CellColor::White, std::string(count)});
    }
    // Returns the key given to the constructor; nothing is asked of a user.
    [[nodiscard]] std::string GetSearchKey() const override {
        Call({DisplayCall::Kind::GetSearchKey, 0, CellColor::White, {}});
        return key_;
    }
    // The prompt ends the current step and a fresh one takes what follows, so the final step,
    // having no prompt, holds the search's end.
    void Prompt(std::string_view text) override {
        steps_.back().prompt = std::string(text);
        steps_.emplace_back();
    }

    void SearchStarted(SearchMethod method, std::string_view key) override {
        Keep(events::Started{method, std::string(key)});
    }
    // The point is kept before the cut, so it is the last event of its step, which is what
    // SearchStep::Question looks for.
    void PredictionDue(const PredictionPoint& point) override {
        Keep(point);
        if (questions_) {
            steps_.emplace_back();
        }
    }
    void HashComputed(const HashArithmetic& arithmetic) override { Keep(arithmetic); }
    void NoAddressFound(NoAddress reason) override { Keep(reason); }
    void Probed(const Probe& probe) override { Keep(probe); }
    void ScanStopped(int address) override { Keep(events::ScanStopped{address}); }
    void ResultReached(std::string_view text) override { Keep(events::Result{std::string(text)}); }
    void SearchFinished() override { Keep(events::Finished{}); }

private:
    // The search reads through const calls too; they are kept all the same.
    void Call(DisplayCall call) const { steps_.back().calls.push_back(std::move(call)); }
    void Keep(SearchEvent event) { steps_.back().events.push_back(std::move(event)); }

    std::string key_;
    bool questions_;
    std::vector<std::string> letters_;  // by address - 1, the sentinel's row last
    mutable std::vector<SearchStep> steps_;
};

}  // namespace

// The inverse of StepKeeper's Keep calls: each alternative is unpacked back into the arguments of
// its observer method.
void Tell(const SearchEvent& event, SearchObserver& listener) {
    std::visit(Overloaded{
                   [&](const events::Started& e) { listener.SearchStarted(e.method, e.key); },
                   [&](const PredictionPoint& e) { listener.PredictionDue(e); },
                   [&](const HashArithmetic& e) { listener.HashComputed(e); },
                   [&](NoAddress e) { listener.NoAddressFound(e); },
                   [&](const Probe& e) { listener.Probed(e); },
                   [&](const events::ScanStopped& e) { listener.ScanStopped(e.address); },
                   [&](const events::Result& e) { listener.ResultReached(e.text); },
                   [&](const events::Finished&) { listener.SearchFinished(); },
               },
               event);
}

// Parsed as (prompt || events.empty()) ? nullptr : get_if. A step with a prompt or no events gives
// null, and get_if gives null when the last event is not a PredictionPoint.
const PredictionPoint* SearchStep::Question() const {
    return prompt || events.empty() ? nullptr : std::get_if<PredictionPoint>(&events.back());
}

std::vector<SearchStep> RunToSteps(SearchMethod method, std::string_view key,
                                   const SearchTable& table, bool questions) {
    StepKeeper keeper(table, key, questions);
    // The keeper is both the display and the observer, so calls and events land in the same steps
    // in the order they happen.
    RunSearch(method, keeper, &keeper, table);
    // std::move selects the rvalue-qualified Steps().
    return std::move(keeper).Steps();
}

// Getter results are discarded: only the calls themselves are made again, in their recorded order.
void MakeCalls(const SearchStep& step, SearchDisplay& display) {
    for (const DisplayCall& call : step.calls) {
        switch (call.kind) {
            case DisplayCall::Kind::SetAddressColor:
                display.SetAddressColor(call.address, call.color);
                break;
            case DisplayCall::Kind::GetLetter:
                static_cast<void>(display.GetLetter(call.address));
                break;
            case DisplayCall::Kind::SetLetter:
                display.SetLetter(call.address, call.text);
                break;
            case DisplayCall::Kind::SetProbeCount:
                display.SetProbeCount(call.text);
                break;
            case DisplayCall::Kind::GetSearchKey:
                static_cast<void>(display.GetSearchKey());
                break;
        }
    }
}

}  // namespace quorvane
