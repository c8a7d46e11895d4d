#pragma once

// The learner's own keys, read from what was typed or pasted, or from a file: one key per line,
// or the first column of a CSV file; UTF-8 with or without a byte order mark, or Shift_JIS
// (code page 932, read back from the table the hash search's codes come from). Empty lines are
// skipped. A key is up to 20 characters; a table holds 1 to 1,000 of them. Where every key is
// a whole number the table compares them as numbers, otherwise by character code. Whatever is
// refused is refused whole, with the line and the reason, so that the table already there is
// kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search_table.h"

namespace quorvane {

inline constexpr int kMostOwnKeys = 1000;
inline constexpr int kLongestOwnKey = 20;                  // characters
inline constexpr std::size_t kMostKeyFileBytes = 1 << 20;  // far more than 1,000 keys need
inline constexpr std::size_t kLongestKeyLine = 4096;       // bytes, CSV columns included

struct KeysRead {
    std::optional<SearchTable> table;  // empty where refused
    std::string refusal;               // why, in Japanese, where refused
};

// The table of the learner's keys, in the order given: numbers where every key is a whole
// number, texts otherwise; the hash function ((code + 13) mod N) + 1 for N keys.
SearchTable OwnTable(std::vector<std::string> keys);

// Keys typed or pasted: UTF-8 text, one per line.
KeysRead KeysFromText(std::string_view text);
// Keys from a file's bytes: UTF-8 (a byte order mark is skipped) or Shift_JIS, one per line or
// in the first column of CSV.
KeysRead KeysFromFile(std::string_view bytes);

// The examples to start from: their names as their buttons show them, and their keys.
struct OwnExample {
    std::string_view name;
    std::string_view keys;  // one per line
};
// The 26 letters, 10 attendance numbers, 10 names in hiragana.
const std::vector<OwnExample>& OwnExamples();

// The table's keys one per line, UTF-8, each line ending in a line feed: what 保存 writes.
std::string KeysText(const SearchTable& table);

}  // namespace quorvane
