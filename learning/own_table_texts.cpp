/*
 * Builds the Japanese messages about the learner's table. These cover what its keys are compared
 * by, whether they are ascending, the duplicate count, and sorting. They also cover file reads,
 * refusals, examples and saves, plus the remark for a binary search that missed a stored key.
 * Summary joins the comparison, order and duplicate sentences, each ending in a full stop.
 */
#include "own_table_texts.h"

#include "messages.h"
#include "text_style.h"

namespace quorvane::own_table_texts {

using messages::Decimal;

std::string_view Comparing(const SearchTable& table) {
    return table.Order() == KeyOrder::Number ? kByNumber : kByCharacterCode;
}

std::string_view Order(const SearchTable& table) {
    return table.IsAscending() ? kAscending : kNotAscending;
}

std::string Duplicates(const SearchTable& table) {
    const int duplicates = table.Duplicates();
    // No duplicates gives an empty string, and Summary then leaves that sentence out.
    return duplicates == 0 ? std::string() : "同じデータが " + Decimal(duplicates) + " 個あります";
}

std::string Summary(const SearchTable& table) {
    std::string text = Decimal(table.Size()) + " 個のデータ。" + std::string(Comparing(table)) +
                       "。" + std::string(Order(table)) + "。";
    if (const std::string duplicates = Duplicates(table); !duplicates.empty()) {
        text += duplicates + "。";
    }
    return text;
}

std::string SortedWhat(const SearchTable& before) {
    // Takes the table as it was before sorting. An ascending one gets the text that nothing needed
    // moving; otherwise the sorted text, both naming how keys compare.
    const std::string how = before.Order() == KeyOrder::Number ? "数の大きさの" : "文字コードの";
    if (before.IsAscending()) {
        return Decimal(before.Size()) + " 個のデータは、もう" + how + "小さい順に並んでいます。";
    }
    return Decimal(before.Size()) + " 個のデータを" + how + "小さい順に並べ替えました。";
}

std::string FileRead(std::string_view name) {
    return std::string(name) + " を読みました。";
}

std::string FileRefused(std::string_view name, std::string_view refusal) {
    return std::string(name) + ": " + std::string(refusal);
}

std::string ExampleMade(std::string_view example) {
    return "例「" + std::string(example) + "」の表を作りました。";
}

std::string Saved(std::string_view name) {
    return std::string(name) + " に保存しました。";
}

std::string UnsortedMiss(std::string_view key) {
    // Quotes the key, then explains that it is in the table but the table's disorder kept binary
    // search from finding it.
    return text_style::Quoted(key) +
           "は表にありますが、表が並んでいないので二分探索では見つかりませんでした。";
}

}  // namespace quorvane::own_table_texts
