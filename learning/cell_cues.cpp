#include "cell_cues.h"

#include <utility>

#include "prediction_texts.h"

namespace quorvane {

std::string CellCues::Words(int address) const {
    using namespace prediction_texts;
    std::string words;
    const auto add = [&](int role, std::string_view word) {
        if (role == address) {
            words += (words.empty() ? "" : "・") + std::string(word);
        }
    };
    add(roles_.low, kCueLow);
    add(roles_.high, kCueHigh);
    add(roles_.middle, kCueMiddle);
    add(roles_.sentinel, kCueSentinel);
    add(roles_.probed, kCueProbed);
    add(roles_.hashed, kCueHashed);
    return words;
}

void CellCues::Show(const Roles& roles) {
    roles_ = roles;
    if (changed_) {
        changed_();
    }
}

void CellCues::SearchStarted(SearchMethod method, std::string_view /*key*/) {
    // The linear search sets its sentinel right after it starts.
    Show({.sentinel = method == SearchMethod::Linear ? terms_.Sentinel() : 0});
}

void CellCues::PredictionDue(const PredictionPoint& point) {
    if (point.method == SearchMethod::Binary) {
        // The bounds are green; the middle is not red yet, and is what the learner may predict.
        Show({.low = point.range.low, .high = point.range.high, .sentinel = roles_.sentinel});
    }
}

void CellCues::Probed(const Probe& probe) {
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
    // The steps are over; the result prompt says where the key is in words.
    Show({.sentinel = roles_.sentinel});
}

void CellCues::SearchFinished() {
    Show({});
}

}  // namespace quorvane
