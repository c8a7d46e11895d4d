/*
 * Turns search events into questions and feedback for the learner. PredictionDue stores the point
 * and prepares a question; Answer turns the learner's reply into a pending outcome. That outcome
 * is judged at once when the point already carries the answer; otherwise it is judged in
 * ScanStopped. Probed or ScanStopped then turns the outcome into feedback. SearchFinished passes
 * the counts to the keeper and prepares the score for the learner.
 */
#include "predictor.h"

#include <utility>

#include "prediction_texts.h"

namespace quorvane {

void Predictor::SearchStarted(SearchMethod /*method*/, std::string_view key) {
    key_ = key;
    // Dropping what is left from an earlier search keeps an untaken question or telling out of
    // this one.
    question_.reset();
    telling_.reset();
    pending_.reset();
    arithmetic_.reset();
    asked_ = 0;
    right_ = 0;
}

void Predictor::PredictionDue(const PredictionPoint& point) {
    ++asked_;
    point_ = point;
    question_ = {prediction_texts::Question(point.method, key_, point.code, terms_),
                 point.range.low};
}

void Predictor::Answer(std::optional<int> address) {
    pending_ = PredictionOutcome{point_.method, point_.probe, address, 0};
    // A point without an answer, as in the linear search, leaves the answer at 0 until ScanStopped
    // fills it in.
    if (point_.answer) {
        pending_->answer = *point_.answer;
        Judge(*pending_);
    }
}

void Predictor::HashComputed(const HashArithmetic& arithmetic) {
    arithmetic_ = arithmetic;
}

void Predictor::Probed(const Probe& probe) {
    // An answer of 0 is still waiting for the scan to stop. A probe with another number belongs to
    // a different step, and gets no feedback.
    if (!pending_ || pending_->answer == 0 || probe.number != pending_->probe) {
        return;
    }
    if (probe.method == SearchMethod::Binary) {
        GiveFeedback(prediction_texts::MiddleExplanation(point_.range, pending_->answer));
    } else if (probe.method == SearchMethod::Hash && arithmetic_) {
        GiveFeedback(prediction_texts::HashExplanation(*arithmetic_, terms_.hash));
    }
}

void Predictor::ScanStopped(int address) {
    if (pending_ && pending_->answer == 0) {
        pending_->answer = address;
        Judge(*pending_);
        GiveFeedback(prediction_texts::StopExplanation(key_, address, pending_->predicted, terms_));
    }
}

void Predictor::SearchFinished() {
    if (asked_ > 0) {
        // The keeper and the learner get a score only for a search in which a question was asked.
        keeper_.Scored({asked_, right_});
        telling_ = prediction_texts::Score(asked_, right_);
    }
    pending_.reset();
    asked_ = 0;
    right_ = 0;
}

void Predictor::Judge(const PredictionOutcome& outcome) {
    right_ += outcome.Right() ? 1 : 0;
    keeper_.Predicted(outcome);
}

void Predictor::GiveFeedback(std::string_view explanation) {
    // Clearing pending_ here means each prediction gets its feedback once, and later probes find
    // nothing pending.
    const PredictionOutcome outcome = *std::exchange(pending_, std::nullopt);
    telling_ = prediction_texts::Feedback(outcome, explanation);
}

}  // namespace quorvane
