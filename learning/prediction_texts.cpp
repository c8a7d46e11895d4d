#include "prediction_texts.h"

#include "messages.h"

namespace quorvane::prediction_texts {

using messages::Decimal;

std::string_view Question(SearchMethod method) {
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

std::string Correction(int answer) {
    return "正しくは " + Decimal(answer) + " です。";
}

std::string Wrong(int answer) {
    return std::string(kWrong) + Correction(answer);
}

std::string Score(int asked, int right) {
    return "予想 " + Decimal(asked) + " 回中 " + Decimal(right) + " 回正解";
}

}  // namespace quorvane::prediction_texts
