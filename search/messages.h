#pragma once

#include <string>
#include <string_view>

#include "search_observer.h"

// Every text a search and the prediction mode show through Prompt, and how the result messages
// are put together.
// The blanks at either end of the pieces are part of the texts.
namespace quorvane::messages {

inline constexpr std::string_view kStepPause = "確認したらOKを押して下さい。";
inline constexpr std::string_view kNotFound = "該当無し";
inline constexpr std::string_view kFoundAt = " 番目に存在( ";
inline constexpr std::string_view kProbesTaken = " 回で探索しました)";
inline constexpr std::string_view kHashValueIs = "ハッシュ値は ";
inline constexpr std::string_view kHashStepPause = " です。確認したらOKを押して下さい。";
inline constexpr std::string_view kHashFoundAt = " 番目に存在";

// The prediction mode's questions, feedback and score.
inline constexpr std::string_view kPredictMiddle = "次に調べる中央のアドレスは？";
inline constexpr std::string_view kPredictHash = "ハッシュ値（調べるアドレス）は？";
inline constexpr std::string_view kPredictStop = "何番目のアドレスで止まりますか？";
inline constexpr std::string_view kPredictionRight = "正解です。";
inline constexpr std::string_view kPredictionWrong = "不正解です。正しくは ";
inline constexpr std::string_view kPredictionWrongEnd = " です。";
inline constexpr std::string_view kScoreAsked = "予想 ";
inline constexpr std::string_view kScoreOf = " 回中 ";
inline constexpr std::string_view kScoreRight = " 回正解";

// Plain decimal: no sign, no leading zeros or blanks, no separators.
std::string Decimal(int number);

// 「3 番目に存在( 3 回で探索しました)」
std::string Found(int address, int probes);
// 「ハッシュ値は 7 です。確認したらOKを押して下さい。」
std::string HashValue(int hash);
// 「7 番目に存在」
std::string HashFound(int address);

// The question a search's predictions ask.
std::string_view PredictionQuestion(SearchMethod method);
// 「不正解です。正しくは 6 です。」
std::string PredictionWrong(int answer);
// 「予想 3 回中 1 回正解」
std::string PredictionScore(int asked, int right);

}  // namespace quorvane::messages
