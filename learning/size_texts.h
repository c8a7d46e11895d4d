#pragma once

// The データの大きさ tab's words, written from the measured figures as text_style.h says (counts
// grouped in threes): the sentences that read the figures, the table's headers and cells, the
// rows a spreadsheet reads, and why a typed size is refused.

#include <string>
#include <string_view>
#include <vector>

#include "size_figures.h"

namespace quorvane::size_texts {

inline constexpr std::string_view kCaption = "データの大きさ";
inline constexpr std::string_view kKeysHeader = "データの個数";
inline constexpr std::string_view kMost = "最大";
inline constexpr std::string_view kMean = "平均";
inline constexpr std::string_view kMissing = "無いキー";
inline constexpr std::string_view kSampled = "標本";
inline constexpr std::string_view kEveryKey = "全数";
inline constexpr std::string_view kTableName = "データの大きさと探索回数の表";
inline constexpr std::string_view kMeasuring = "測定中";
inline constexpr std::string_view kSentencesLabel = "わかること";

// A method as the sentences name it: 「線形探索」, 「二分探索」.
std::string_view SpokenName(SearchMethod method);

// 「1,000 個」
std::string Keys(int keys);

// A table cell: 「1,000」, 「500.5」, and for a figure of a sample 「500,000.5 標本」.
std::string MostCell(const MethodFigures& figures);
std::string MeanCell(const MethodFigures& figures);
std::string MissingCell(const MethodFigures& figures);

// 「データが 1,000 個のとき、いちばん多い比較の回数は線形探索で 1,000 回、二分探索で 10 回です。」;
// a figure of a sample is followed by （標本）.
std::string MostSentence(const SizeFigures& figures);
// From a size to a whole multiple of it: 「データが 2 倍になっても、二分探索のいちばん多い回数は
// 1 回しか増えません（1,000 個で 10 回、2,000 個で 11 回）。」; empty where `larger` is no whole
// multiple of `smaller`.
std::string GrowthSentence(const SizeFigures& smaller, const SizeFigures& larger);
// Which figures come from a sample, and of how many keys; empty where none does.
std::string SampleSentence(const std::vector<SizeFigures>& sizes);
// How the hash search's column is measured: 「ハッシュ表探索は、乱数の整数 N 個を負荷率 0.5 の
// ハッシュ表（M = N ÷ 0.5 個のセル、線形探査法）に入れて測っています。」
std::string HashSentence(double loadFactor);
// Every sentence the figures give, smallest size first: each size's most probes, then how the
// binary search's grew from the size before it where that is a whole multiple, then the sample,
// then how the hash search's were measured.
std::vector<std::string> Sentences(const std::vector<SizeFigures>& sizes);

// The figures for a spreadsheet, a header row first: plain numbers, the mean to one decimal
// place, and per method whether every key was measured (全数) or a sample (標本).
std::vector<std::vector<std::string>> Rows(const std::vector<SizeFigures>& sizes);
// Those rows as CSV, each ending in CR LF, and as tab-separated lines for the clipboard.
std::string Csv(const std::vector<SizeFigures>& sizes);
std::string Tabbed(const std::vector<SizeFigures>& sizes);

// Why a typed size is not taken: 「1〜1,000,000 の整数を入力して下さい。」, after
// 「「abc」は整数ではありません。」 or 「0 は範囲の外です。」.
std::string TypeASize();
std::string NotASize(std::string_view typed, bool number);

}  // namespace quorvane::size_texts
