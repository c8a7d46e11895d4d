#include "messages.h"

namespace quorvane::messages {

std::string Decimal(int number) {
    return std::to_string(number);
}

std::string Found(int address, int probes) {
    return Decimal(address).append(kFoundAt).append(Decimal(probes)).append(kProbesTaken);
}

std::string HashValue(int hash) {
    return std::string(kHashValueIs).append(Decimal(hash)).append(kHashStepPause);
}

std::string HashFound(int address) {
    return Decimal(address).append(kHashFoundAt);
}

std::string_view PredictionQuestion(SearchMethod method) {
    switch (method) {
        case SearchMethod::Binary:
            return kPredictMiddle;
        case SearchMethod::Hash:
            return kPredictHash;
        case SearchMethod::Linear:
            break;
    }
    return kPredictStop;
}

std::string PredictionWrong(int answer) {
    return std::string(kPredictionWrong).append(Decimal(answer)).append(kPredictionWrongEnd);
}

std::string PredictionScore(int asked, int right) {
    return std::string(kScoreAsked)
        .append(Decimal(asked))
        .append(kScoreOf)
        .append(Decimal(right))
        .append(kScoreRight);
}

}  // namespace quorvane::messages
