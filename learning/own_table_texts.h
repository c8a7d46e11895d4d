#pragma once

// The words of a table of the learner's own (the window 自分の表で探索): how it compares, whether
// it is in order, what loading or sorting it did, and why a binary search on it may miss. The
// steps of its searches are told by the same texts as the main window's, naming its keys データ
// (table_terms.h).

#include <string>
#include <string_view>

#include "search_table.h"

namespace quorvane::own_table_texts {

inline constexpr std::string_view kByCharacterCode = "文字コードの順に比べます";
inline constexpr std::string_view kByNumber = "数の大きさの順に比べます";
inline constexpr std::string_view kAscending = "昇順に並んでいます";
inline constexpr std::string_view kNotAscending = "昇順に並んでいません";
inline constexpr std::string_view kUnsortedBinaryQuestion =
    "表が昇順に並んでいないので、二分探索では表にあるデータでも見つからないことがあります。"
    "このまま探索しますか？";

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
// 「「さとう」は表にありますが、表が並んでいないので二分探索では見つかりませんでした。」
std::string UnsortedMiss(std::string_view key);

}  // namespace quorvane::own_table_texts
