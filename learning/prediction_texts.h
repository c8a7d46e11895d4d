#pragma once

// Every text of the prediction mode: the questions, the feedback and the score, as the 予想
// window, the prompts and the record show them.

#include <string>
#include <string_view>

#include "search_observer.h"

namespace quorvane::prediction_texts {

inline constexpr std::string_view kPredictMiddle = "次に調べる中央のアドレスは？";
inline constexpr std::string_view kPredictHash = "ハッシュ値（調べるアドレス）は？";
inline constexpr std::string_view kPredictStop = "何番目のアドレスで止まりますか？";
inline constexpr std::string_view kRight = "正解です。";
inline constexpr std::string_view kWrong = "不正解です。";
// The answer of a learner who skips the question.
inline constexpr std::string_view kDontKnow = "わからない";

// The question a search's predictions ask.
std::string_view Question(SearchMethod method);
// 「正しくは 6 です。」
std::string Correction(int answer);
// 「不正解です。正しくは 6 です。」
std::string Wrong(int answer);
// 「予想 3 回中 1 回正解」
std::string Score(int asked, int right);

}  // namespace quorvane::prediction_texts
