#include "predictor.h"

#include <utility>

#include "prediction_texts.h"

namespace quorvane {

void Predictor::SearchStarted(SearchMethod /*method*/, std::string_view key) {
    key_ = key;
    pending_.reset();
    arithmetic_.reset();
    asked_ = 0;
    right_ = 0;
}

void Predictor::PredictionDue(const PredictionPoint& point) {
    ++asked_;
    point_ = point;
    pending_ = PredictionOutcome{
        point.method, point.probe,
        asker_.Ask(prediction_texts::Question(point.method, key_, point.code), point.range.low), 0};
    if (point.answer) {
        pending_->answer = *point.answer;
        Judge(*pending_);
    }
}

void Predictor::HashComputed(const HashArithmetic& arithmetic) {
    arithmetic_ = arithmetic;
}

void Predictor::Probed(const Probe& probe) {
    if (!pending_ || pending_->answer == 0 || probe.number != pending_->probe) {
        return;
    }
    if (probe.method == SearchMethod::Binary) {
        GiveFeedback(prediction_texts::MiddleExplanation(point_.range, pending_->answer));
    } else if (probe.method == SearchMethod::Hash && arithmetic_) {
        GiveFeedback(prediction_texts::HashExplanation(*arithmetic_));
    }
}

void Predictor::ScanStopped(int address) {
    if (pending_ && pending_->answer == 0) {
        pending_->answer = address;
        Judge(*pending_);
        GiveFeedback(prediction_texts::StopExplanation(key_, address));
    }
}

void Predictor::SearchFinished() {
    if (asked_ > 0) {
        outcomes_.Scored({asked_, right_});
        asker_.Tell(prediction_texts::Score(asked_, right_));
    }
    pending_.reset();
    asked_ = 0;
    right_ = 0;
}

void Predictor::Judge(const PredictionOutcome& outcome) {
    right_ += outcome.Right() ? 1 : 0;
    outcomes_.Predicted(outcome);
}

void Predictor::GiveFeedback(std::string_view explanation) {
    const PredictionOutcome outcome = *std::exchange(pending_, std::nullopt);
    asker_.Tell(prediction_texts::Feedback(outcome, explanation));
}

}  // namespace quorvane
