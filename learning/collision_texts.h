#pragma once

// The words of 衝突と探査 (hashing with collisions over the learner's keys): its controls, the
// line that says which key goes in next, the counter and the load factor, for the desktop's tab
// and the page alike. The steps' own words are collision_table.h's.

#include <string>
#include <string_view>

#include "collision_table.h"

namespace quorvane::collision_texts {

inline constexpr std::string_view kCaption = "衝突と探査";
inline constexpr std::string_view kCellsLabel = "表の大きさ M:";
inline constexpr std::string_view kCellsDescription =
    "ハッシュ表のセルの数（2〜1000）。変えると表は空になります";
inline constexpr std::string_view kRuleLabel = "ハッシュ関数:";
inline constexpr std::string_view kRuleDescription =
    "文字列の文字コードは各文字のシフトJISコードの和、整数はその値です。変えると表は空になります";
inline constexpr std::string_view kCollisionLabel = "衝突の扱い:";
inline constexpr std::string_view kCollisionDescription = "変えると表は空になります";
inline constexpr std::string_view kInsert = "格納する";
inline constexpr std::string_view kEmpty = "空にする";
inline constexpr std::string_view kEmptyDescription =
    "ハッシュ表を空にして、最初のデータからやり直します";
inline constexpr std::string_view kKeyLabel = "探すデータ:";
inline constexpr std::string_view kSearch = "探索";
inline constexpr std::string_view kSearchDescription = "入力したデータをハッシュ表で探します";
inline constexpr std::string_view kDelete = "削除";
inline constexpr std::string_view kDeleteDescription = "入力したデータをハッシュ表から削除します";
inline constexpr std::string_view kTableName = "ハッシュ表";
inline constexpr std::string_view kRecordName = "記録";
inline constexpr std::string_view kEmptyWord = "空";
inline constexpr std::string_view kMarker = "▶ ";

// 「格納」, 「探索」 or 「削除」, as the record names an operation.
std::string_view OperationWord(Operation operation);
// 「次に格納するデータ: 「K」（2 個目 / 3 個）」, or 「3 個のデータをすべて格納しました。」 once
// `next` (from 0) has passed the last key.
std::string NextToInsert(std::string_view key, int next, int keys);
// 「調べた回数: 3」
std::string Counter(int probes);
// 「負荷率 α = n / M = 3 / 10 = 0.30」
std::string Load(int stored, int cells);
// A record's line of an operation's step: 「格納「K」 2: …」.
std::string RecordLine(Operation operation, std::string_view key, int step, std::string_view text);

}  // namespace quorvane::collision_texts
