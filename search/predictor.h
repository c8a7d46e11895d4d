#pragma once

// The prediction mode: before a probe is shown, the learner predicts its address.
//
// The predictor listens to the searches like every other learning tool. Where a search says a
// prediction is due, it asks the learner through a PredictionAsker (the 予想 window on screen,
// scripted answers in the tests) and judges the answer at once, or, for the linear search,
// when the scan stops. The outcome goes to every listener (so the record writes it down)
// before the feedback prompt; after the search, one more prompt gives the score.

#include <optional>
#include <string_view>

#include "search_display.h"
#include "search_observer.h"

namespace quorvane {

// Asks the learner which address comes next.
class PredictionAsker {
public:
    virtual ~PredictionAsker() = default;

    // Returns the address chosen, or nothing when the learner skipped the question. The choice
    // starts at `first`, the lowest address the answer can be.
    virtual std::optional<int> Ask(std::string_view question, int first) = 0;

protected:
    PredictionAsker() = default;
    PredictionAsker(const PredictionAsker&) = default;
    PredictionAsker& operator=(const PredictionAsker&) = default;
};

class Predictor final : public SearchObserver {
public:
    // Feedback and score are prompts on `display`; outcomes are told to `listeners`, which
    // may include this predictor.
    Predictor(SearchDisplay& display, PredictionAsker& asker, SearchObserver& listeners)
        : display_(display), asker_(asker), listeners_(listeners) {}

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void PredictionDue(const PredictionPoint& point) override;
    void ScanStopped(int address) override;
    void SearchFinished() override;

private:
    void Judge(const PredictionOutcome& outcome);

    SearchDisplay& display_;
    PredictionAsker& asker_;
    SearchObserver& listeners_;
    // A prediction whose answer the search does not know yet.
    std::optional<PredictionOutcome> pending_;
    int asked_ = 0;
    int right_ = 0;
};

}  // namespace quorvane
