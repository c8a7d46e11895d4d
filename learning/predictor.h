#pragma once

// The prediction mode: before a probe is shown, the learner predicts its address.
//
// The predictor listens to the searches like every other learning tool. Where a search says a
// prediction is due, it has a question ready for the learner (the lesson pauses there and a
// front end asks it: the 予想 window, a page's dialog, scripted answers in the tests), and
// judges the answer at once, or, for the linear search, when the scan stops. The outcome goes
// to whoever keeps outcomes (the record) at once. The feedback, with why the answer is what it
// is, is ready when the search shows the answer: the binary search's middle red, the hash
// search's address computed, the linear scan's stopping address red. The explanation's figures
// are the ones the search told. After the search, the score goes to the keeper of outcomes,
// and is ready for the learner.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "search_observer.h"
#include "table_terms.h"

namespace quorvane {

// A prediction and how it turned out.
struct PredictionOutcome {
    SearchMethod method = SearchMethod::Linear;
    int probe = 0;
    std::optional<int> predicted;  // empty when the learner skipped the question
    int answer = 0;
    [[nodiscard]] bool Right() const { return predicted == answer; }
};

// A prediction of the binary search's most probes over a table of `keys` keys (the データの大きさ
// tab), and the measured answer.
struct MaximumPrediction {
    int keys = 0;
    std::optional<int> predicted;  // empty when the learner skipped the question
    int answer = 0;
    [[nodiscard]] bool Right() const { return predicted == answer; }
};

// A search's predictions, counted.
struct PredictionScore {
    int asked = 0;
    int right = 0;
};

// Whoever keeps the outcomes of predictions (the record).
class PredictionKeeper {
public:
    virtual ~PredictionKeeper() = default;

    // A prediction was judged.
    virtual void Predicted(const PredictionOutcome& outcome) = 0;
    // The predictions of the search just finished were counted.
    virtual void Scored(const PredictionScore& score) = 0;
    // A prediction of the most probes for a size was judged; the first of a round starts it.
    virtual void PredictedMaximum(const MaximumPrediction& outcome) = 0;
    // A round of those predictions was counted.
    virtual void ScoredMaximums(const PredictionScore& score) = 0;

protected:
    PredictionKeeper() = default;
    PredictionKeeper(const PredictionKeeper&) = default;
    PredictionKeeper& operator=(const PredictionKeeper&) = default;
};

// A question for the learner: its words, and the lowest address the answer can be, where a
// choice of address starts.
struct PredictionQuestion {
    std::string text;
    int first = 0;
};

class Predictor final : public SearchObserver {
public:
    // The questions and explanations use the figures of the table `terms` describes.
    explicit Predictor(PredictionKeeper& keeper, const TableTerms& terms = TableTerms::Letters())
        : keeper_(keeper), terms_(terms) {}

    // The question due, once; empty where none is.
    std::optional<PredictionQuestion> TakeQuestion() { return std::exchange(question_, {}); }
    // The learner's answer to the last question: an address, or nothing for わからない.
    void Answer(std::optional<int> address);
    // What the learner is to read now, once: the feedback on a prediction whose answer the
    // search has just shown, or the score of the search just finished.
    std::optional<std::string> TakeTelling() { return std::exchange(telling_, {}); }

    void SearchStarted(SearchMethod method, std::string_view key) override;
    void PredictionDue(const PredictionPoint& point) override;
    void HashComputed(const HashArithmetic& arithmetic) override;
    void Probed(const Probe& probe) override;
    void ScanStopped(int address) override;
    void SearchFinished() override;

private:
    void Judge(const PredictionOutcome& outcome);
    void GiveFeedback(std::string_view explanation);

    PredictionKeeper& keeper_;
    const TableTerms& terms_;
    std::string key_;
    std::optional<PredictionQuestion> question_;
    std::optional<std::string> telling_;
    // The prediction whose feedback is still to come, and the point it was asked at; its answer
    // is 0 while the search does not know it yet.
    std::optional<PredictionOutcome> pending_;
    PredictionPoint point_;
    std::optional<HashArithmetic> arithmetic_;
    int asked_ = 0;
    int right_ = 0;
};

}  // namespace quorvane
