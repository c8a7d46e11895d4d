#pragma once

// Which step of which search a record line tells and a stored picture shows: both take it from
// the same events, so that a line and its step cannot disagree.

namespace quorvane {

// How many searches have started since start-up, which is also the number of the one running
// or last run. The lesson counts; whoever numbers searches reads the same count, so that a
// record line and a stored step of the same search carry the same number.
class SearchCount {
public:
    [[nodiscard]] int Current() const { return started_; }
    void Next() { ++started_; }

private:
    int started_ = 0;
};

// Which search (counted from 1 since start-up, as the record counts them) and which of its
// prompts: a probe's number, kResultStep for the result, kNoStep for none.
struct StepTag {
    static constexpr int kNoStep = -1;
    static constexpr int kResultStep = 0;
    int search = 0;
    int probe = kNoStep;
    [[nodiscard]] bool IsStep() const { return search > 0 && probe != kNoStep; }
    friend constexpr bool operator==(StepTag, StepTag) = default;
};

}  // namespace quorvane
