#pragma once

// The words of a table of the learner's own (the window 自分の表で探索): how it compares, whether
// it is in order, what loading or sorting it did, and why a binary search on it may miss. The
// steps of its searches are told by the same texts as the main window's, naming its keys データ
// (table_terms.h).

#include <string>
#include <string_view>

#include "search_table.h"

namespace quorvane::own_table_texts {

// The window's own words: its caption, its controls (with their mnemonics) and what they say.
inline constexpr std::string_view kCaption = "自分の表で探索";
inline constexpr std::string_view kSearchTab = "探索";
inline constexpr std::string_view kKeysLabel = "データ（1 行に 1 個）(&D)";
inline constexpr std::string_view kKeysDescription =
    "1 行に 1 個、20 文字までの文字列か整数。1〜1000 個";
inline constexpr std::string_view kMake = "表にする(&M)";
inline constexpr std::string_view kMakeDescription = "左のデータで表を作り直します";
inline constexpr std::string_view kOpen = "開く...(&O)";
inline constexpr std::string_view kOpenDescription =
    "テキストか CSV のファイルからデータを読みます";
inline constexpr std::string_view kSave = "保存...(&S)";
inline constexpr std::string_view kSaveDescription = "表のデータを UTF-8 のテキストで保存します";
inline constexpr std::string_view kSaveFileName = "データ.txt";
inline constexpr std::string_view kSort = "並べ替える(&R)";
inline constexpr std::string_view kSortDescription = "表を昇順に並べ替えます";
inline constexpr std::string_view kExamplesLabel = "例:";
inline constexpr std::string_view kExampleDescription = "この例のデータで表を作ります";
inline constexpr std::string_view kKeyLabel = "探索データ(&K)";
inline constexpr std::string_view kCountLabel = "探索回数";
inline constexpr std::string_view kTableName = "表";
inline constexpr std::string_view kMade = "表を作りました。";

inline constexpr std::string_view kByCharacterCode = "文字コードの順に比べます";
inline constexpr std::string_view kByNumber = "数の大きさの順に比べます";
inline constexpr std::string_view kAscending = "昇順に並んでいます";
inline constexpr std::string_view kNotAscending = "昇順に並んでいません";
inline constexpr std::string_view kUnsortedBinaryQuestion =
    "表が昇順に並んでいないので、二分探索では表にあるデータでも見つからないことがあります。"
    "このまま探索しますか？";
// The question's answers where the toolkit gives none (the page).
inline constexpr std::string_view kYes = "はい";
inline constexpr std::string_view kNo = "いいえ";

// 「文字コードの順に比べます」 or 「数の大きさの順に比べます」.
std::string_view Comparing(const SearchTable& table);
// 「昇順に並んでいます」 or 「昇順に並んでいません」.
std::string_view Order(const SearchTable& table);
// 「同じデータが 2 個あります」; empty where no key repeats.
std::string Duplicates(const SearchTable& table);
// 「10 個のデータ。文字コードの順に比べます。昇順に並んでいません。同じデータが 2 個あります。」
std::string Summary(const SearchTable& table);
// What 並べ替える did: 「10 個のデータを文字コードの順に小さい順に並べ替えました。」, or that they
// were in order already.
std::string SortedWhat(const SearchTable& before);
// 「名前.csv を読みました。」, or the file's name before why it was refused.
std::string FileRead(std::string_view name);
std::string FileRefused(std::string_view name, std::string_view refusal);
// 「例「名前」の表を作りました。」
std::string ExampleMade(std::string_view example);
// 「データ.txt に保存しました。」
std::string Saved(std::string_view name);
// 「「さとう」は表にありますが、表が並んでいないので二分探索では見つかりませんでした。」
std::string UnsortedMiss(std::string_view key);

}  // namespace quorvane::own_table_texts
