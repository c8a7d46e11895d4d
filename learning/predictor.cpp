#include "predictor.h"

#include <utility>

#include "prediction_texts.h"

namespace quorvane {

void Predictor::SearchStarted(SearchMethod /*method*/, std::string_view /*key*/) {
    pending_.reset();
    asked_ = 0;
    right_ = 0;
}

void Predictor::PredictionDue(const PredictionPoint& point) {
    ++asked_;
    PredictionOutcome outcome{point.method, point.probe,
                              asker_.Ask(prediction_texts::Question(point.method), point.range.low),
                              0};
    if (point.answer) {
        outcome.answer = *point.answer;
        Judge(outcome);
    } else {
        pending_ = outcome;
    }
}

void Predictor::ScanStopped(int address) {
    if (pending_) {
        pending_->answer = address;
        Judge(*std::exchange(pending_, std::nullopt));
    }
}

void Predictor::SearchFinished() {
    if (asked_ > 0) {
        asker_.Tell(prediction_texts::Score(asked_, right_));
    }
    asked_ = 0;
    right_ = 0;
}

void Predictor::Judge(const PredictionOutcome& outcome) {
    const bool right = outcome.Right();
    right_ += right ? 1 : 0;
    outcomes_.Predicted(outcome);
    // A skipped question gets no feedback.
    if (outcome.predicted) {
        asker_.Tell(right ? std::string(prediction_texts::kRight)
                          : prediction_texts::Wrong(outcome.answer));
    }
}

}  // namespace quorvane
