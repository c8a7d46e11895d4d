#pragma once

// The prediction mode in the データの大きさ tab: before each size's figures show, the learner
// predicts the binary search's most probes for that size, smallest size first. The answer is
// judged against the measured figure, explained in powers of two, and kept by the record with
// the other predictions; once every chosen size is answered, the round's score joins it too.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "predictor.h"

namespace quorvane {

class MaximumQuiz {
public:
    explicit MaximumQuiz(PredictionKeeper& keeper) : keeper_(keeper) {}

    // On, every size's figures wait for its answer, from a fresh round; off, all of them show,
    // and a round left unfinished is scored as far as it went.
    void SetOn(bool on);
    [[nodiscard]] bool On() const { return on_; }
    // The sizes chosen now. A size answered stays answered in this round.
    void Choose(std::vector<int> sizes);

    // Whether a size's figures may show.
    [[nodiscard]] bool Shows(int keys) const;
    // The size whose question is due: the smallest chosen size not yet answered.
    [[nodiscard]] std::optional<int> Due() const;
    // The answer to the due question (nothing for わからない), judged against the measured
    // most; returns the feedback to show.
    std::string Answer(std::optional<int> predicted, int most);

private:
    void Score();

    PredictionKeeper& keeper_;
    bool on_ = false;
    std::vector<int> chosen_;
    std::set<int> answered_;
    PredictionScore round_;
};

}  // namespace quorvane
