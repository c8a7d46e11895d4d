#pragma once

// The prediction mode: before a probe is shown, the learner predicts its address.
//
// The predictor listens to the searches like every other learning tool. Where a search says a
// prediction is due, it asks the learner through a PredictionAsker (the 予想 window and a
// prompt on screen, scripted answers in the tests) and judges the answer at once, or, for the
// linear search, when the scan stops. The outcome goes to whoever keeps track of outcomes (the
// record) at once. The feedback, with why the answer is what it is, waits until the search
// shows the answer: the binary search's middle red, the hash search's address computed, the
// linear scan's stopping address red. The explanation's figures are the ones the search told.
// After the search, the score goes to the keeper of outcomes, then to the learner.

#include <optional>
#include <string>
#include <string_view>

#include "search_observer.h"

namespace quorvane {

// The one way the predictor reaches the learner: it asks which address comes next, and tells
// how the answer turned out.
class PredictionAsker {
public:
    virtual ~PredictionAsker() = default;

    // Returns the address chosen, or nothing when the learner skipped the question. The choice
    // starts at `first`, the lowest address the answer can be.
    virtual std::optional<int> Ask(std::string_view question, int first) = 0;
    // Feedback or the score; returns when the learner has read it.
    virtual void Tell(std::string_view text) = 0;

protected:
    PredictionAsker() = default;
    PredictionAsker(const PredictionAsker&) = default;
    PredictionAsker& operator=(const PredictionAsker&) = default;
};

class Predictor final : public SearchObserver {
public:
    // Outcomes are told to `outcomes`.
    Predictor(PredictionAsker& asker, SearchObserver& outcomes)
        : asker_(asker), outcomes_(outcomes) {}

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void PredictionDue(const PredictionPoint& point) override;
    void HashComputed(const HashArithmetic& arithmetic) override;
    void Probed(const Probe& probe) override;
    void ScanStopped(int address) override;
    void SearchFinished() override;

private:
    void Judge(const PredictionOutcome& outcome);
    void GiveFeedback(std::string_view explanation);

    PredictionAsker& asker_;
    SearchObserver& outcomes_;
    std::string key_;
    // The prediction whose feedback is still to come, and the point it was asked at; its answer
    // is 0 while the search does not know it yet.
    std::optional<PredictionOutcome> pending_;
    PredictionPoint point_;
    std::optional<HashArithmetic> arithmetic_;
    int asked_ = 0;
    int right_ = 0;
};

}  // namespace quorvane
