#include "cell_cues.h"

#include <utility>

#include "prediction_texts.h"

namespace quorvane {

std::string CueWords(const CueRoles& roles, int address) {
    using namespace prediction_texts;
    std::string words;
    const auto add = [&](int role, std::string_view word) {
        if (role != 0 && role == address) {
            words += (words.empty() ? "" : "・") + std::string(word);
        }
    };
    add(roles.low, kCueLow);
    add(roles.high, kCueHigh);
    add(roles.middle, kCueMiddle);
    add(roles.sentinel, kCueSentinel);
    add(roles.probed, kCueProbed);
    add(roles.hashed, kCueHashed);
    return words;
}

void CellCues::Show(const CueRoles& roles) {
    roles_ = roles;
    if (changed_) {
        changed_();
    }
}

void CellCues::SearchStarted(SearchMethod method, std::string_view /*key*/) {
    // The linear search sets its sentinel right after it starts.
    matched_ = false;
    Show({.sentinel = method == SearchMethod::Linear ? terms_.Sentinel() : 0});
}

void CellCues::PredictionDue(const PredictionPoint& point) {
    if (point.method == SearchMethod::Binary) {
        // The bounds are green; the middle is not red yet, and is what the learner may predict.
        Show({.low = point.range.low, .high = point.range.high, .sentinel = roles_.sentinel});
    }
}

void CellCues::Probed(const Probe& probe) {
    matched_ = probe.comparison == Comparison::Equal;
    switch (probe.method) {
        case SearchMethod::Binary:
            Show({.low = probe.range.low,
                  .high = probe.range.high,
                  .middle = probe.address,
                  .sentinel = roles_.sentinel});
            return;
        case SearchMethod::Linear:
            Show({.probed = probe.address, .sentinel = roles_.sentinel});
            return;
        case SearchMethod::Hash:
            Show({.hashed = probe.address, .sentinel = roles_.sentinel});
            return;
    }
}

void CellCues::ResultReached(std::string_view /*text*/) {
    // The result shows the cell where the key was found still red: its word stays with it.
    Show({.middle = matched_ ? roles_.middle : 0,
          .probed = matched_ ? roles_.probed : 0,
          .hashed = matched_ ? roles_.hashed : 0,
          .sentinel = roles_.sentinel});
}

void CellCues::SearchFinished() {
    Show({});
}

}  // namespace quorvane
