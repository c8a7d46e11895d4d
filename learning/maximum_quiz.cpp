/*
 * Runs the size quiz: while on, each chosen size's figures stay hidden until Due reaches that
 * size, smallest first, and Answer judges it. Each answer adds to round_ and is passed to the
 * keeper. When no size is left due, the round's score is appended to the feedback and kept.
 */
#include "maximum_quiz.h"

#include <algorithm>

#include "prediction_texts.h"

namespace quorvane {

void MaximumQuiz::SetOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    // Any change scores the round so far and clears the answers, so turning it on starts from
    // nothing.
    Score();
    answered_.clear();
}

void MaximumQuiz::Choose(std::vector<int> sizes) {
    // The classic algorithms, not std::ranges: emscripten 3.1.6's library has none.
    std::sort(sizes.begin(), sizes.end());
    chosen_ = std::move(sizes);
}

bool MaximumQuiz::Shows(int keys) const {
    return !on_ || answered_.contains(keys);
}

std::optional<int> MaximumQuiz::Due() const {
    if (!on_) {
        return std::nullopt;
    }
    const auto due =
        std::find_if(chosen_.begin(), chosen_.end(), [this](int keys) { return !Shows(keys); });
    return due == chosen_.end() ? std::nullopt : std::optional<int>(*due);
}

std::string MaximumQuiz::Answer(std::optional<int> predicted, int most) {
    const std::optional<int> keys = Due();
    if (!keys) {
        // With nothing due, no answer is recorded and the feedback is empty.
        return {};
    }
    const MaximumPrediction outcome{*keys, predicted, most};
    answered_.insert(*keys);
    ++round_.asked;
    round_.right += outcome.Right() ? 1 : 0;
    keeper_.PredictedMaximum(outcome);
    std::string feedback = prediction_texts::MaximumFeedback(outcome);
    // That was the last chosen size, so the feedback also carries the round's score, and round_ is
    // reset.
    if (!Due()) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
        feedback += '\n';
        feedback += prediction_texts::Score(round_.asked, round_.right);
        Score();
    }
    return feedback;
}

void MaximumQuiz::Score() {
    // A round with no answers is not kept.
    if (round_.asked > 0) {
        keeper_.ScoredMaximums(round_);
    }
    round_ = {};
}

}  // namespace quorvane
