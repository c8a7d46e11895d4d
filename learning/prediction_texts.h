#pragma once

// Every text of the prediction mode: the questions, the feedback with its explanation and the
// score, as the 予想 window, the prompts and the record show them; the 予想 window's own words;
// the words beside the table that show, besides the colours, what a search shows.
// Written as text_style.h says.

#include <optional>
#include <string>
#include <string_view>

#include "predictor.h"
#include "search_observer.h"
#include "table_terms.h"

namespace quorvane::prediction_texts {

inline constexpr std::string_view kPredictMiddle = "次に調べる中央のアドレスは？";
// The mode's name, as the 学習 menu and every tool that asks predictions show it.
inline constexpr std::string_view kModeItem = "予想モード";
inline constexpr std::string_view kPredictStop = "どのアドレスで止まりますか？";
inline constexpr std::string_view kRight = "正解です。";
inline constexpr std::string_view kWrong = "不正解です。";
// The answer of a learner who skips the question.
inline constexpr std::string_view kDontKnow = "わからない";

// The 予想 window.
inline constexpr std::string_view kCaption = "予想";
inline constexpr std::string_view kDecide = "決定";
inline constexpr std::string_view kHint = "表のアドレスか文字をクリックしても決定できます。";
inline constexpr std::string_view kSkipDescription = "予想しないで進みます";

// The words beside the table (学習 > 色以外でも示す), and the menu item.
inline constexpr std::string_view kCuesItem = "色以外でも示す";
inline constexpr std::string_view kCueLow = "下限";
inline constexpr std::string_view kCueHigh = "上限";
inline constexpr std::string_view kCueMiddle = "中央";
inline constexpr std::string_view kCueProbed = "調べる";
inline constexpr std::string_view kCueSentinel = "番兵";
inline constexpr std::string_view kCueHashed = "ハッシュ値";
// What a screen reader says of a word beside the table after it: 「アドレス 13」.
std::string CueDescription(int address);

// Why the 予想 window takes no answer from what was typed, in a table whose last address is
// `last` (27 on the main window).
// 「1〜27 のアドレスを入力して下さい。」
std::string TypeAnAddress(int last = kSentinelAddress);
// 「「2.5」は整数ではありません。1〜27 のアドレスを入力して下さい。」
std::string NotANumber(std::string_view typed, int last = kSentinelAddress);
// 「28 というアドレスはありません。1〜27 のアドレスを入力して下さい。」
std::string NotAnAddress(std::string_view number, int last = kSentinelAddress);

// The question a prediction asks: for the hash search, with the key's code and how the address
// follows from it (「「G」の文字コードは 71 です。ハッシュ値は … 調べるアドレスは？」).
std::string Question(SearchMethod method, std::string_view key, std::optional<int> code,
                     const TableTerms& terms = TableTerms::Letters());

// Why the answer is what it is.
// 「範囲 1〜26 の中央は (1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 の小数点以下を切り捨て）。」
std::string MiddleExplanation(AddressRange range, int middle);
// 「(71 + 13) を 26 で割った余りは 6、それに 1 を足して 7 です。」
std::string HashExplanation(const HashArithmetic& arithmetic, HashFunction function = {});
// 「「B」はアドレス 2 にあるので、そこで止まります。」, or for the sentinel's address
// 「「a」は表に無いので、番兵を置いたアドレス 27 で止まります。」; for a stored key predicted to
// stop at the sentinel, also why the scan does not get there.
std::string StopExplanation(std::string_view key, int address, std::optional<int> predicted,
                            const TableTerms& terms = TableTerms::Letters());

// 「正しくは 6 です。」
std::string Correction(int answer);
// 「不正解です。正しくは 6 です。」
std::string Wrong(int answer);
// The feedback: 「正解です。」 or 「不正解です。正しくは 6 です。」 followed by the explanation, or
// the explanation alone when the question was skipped.
std::string Feedback(const PredictionOutcome& outcome, std::string_view explanation);
// The データの大きさ tab's question, before each size's figures: the binary search's most probes.
// 「データが 1,000 個のとき、二分探索のいちばん多い回数は何回ですか？」
std::string MaximumQuestion(int keys);
// Why the binary search needs at most `most` probes for `keys` keys, in powers of two:
// 「2 を 20 回掛けると 1,048,576 で、1,000,000 以上になるので 20 回です。」; where `keys` is itself
// a power of two, 「2 を 11 回掛けると 2,048 で、1,024 より大きくなるので 11 回です。」.
std::string PowersOfTwo(int keys, int most);
// The feedback: 「正解です。」 or 「不正解です。正しくは 10 回です。」, then the powers of two; the
// powers of two alone when the question was skipped.
std::string MaximumFeedback(const MaximumPrediction& outcome);
// The record's lines: the heading of a round of these questions, and one line per question.
// 「データの大きさ　二分探索のいちばん多い回数」
std::string MaximumHeading();
// 「予想: 1,000 個のとき 9 回。不正解です。正しくは 10 回です。」
std::string MaximumLine(const MaximumPrediction& outcome);
// Why the box takes no answer: 「1 以上の回数を入力して下さい。」
std::string TypeACount();

// 「予想 3 回中 1 回正解」
std::string Score(int asked, int right);
// 「予想 通算 12 回中 7 回正解」
std::string RunningScore(int asked, int right);

}  // namespace quorvane::prediction_texts
