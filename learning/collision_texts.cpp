/*
 * Builds the words shown for the collision tab: each operation's name, the next-key line, the
 * probe counter, the load factor and the record's lines.
 */
#include "collision_texts.h"

#include <cstdio>

#include "messages.h"
#include "text_style.h"

namespace quorvane::collision_texts {

using messages::Decimal;

// Search breaks out of the switch to the final return, so any value not listed also reads 「探索」.
std::string_view OperationWord(Operation operation) {
    switch (operation) {
        case Operation::Insert:
            return "格納";
        case Operation::Delete:
            return "削除";
        case Operation::Search:
            break;
    }
    return "探索";
}

std::string NextToInsert(std::string_view key, int next, int keys) {
    // `next` counts from 0, so next 1 of 3 shows 「2 個目 / 3 個」; once next reaches keys, all are
    // stored.
    if (next < keys) {
        return "次に格納するデータ: " + text_style::Quoted(key) + "（" + Decimal(next + 1) +
               " 個目 / " + Decimal(keys) + " 個）";
    }
    return Decimal(keys) + " 個のデータをすべて格納しました。";
}

std::string Counter(int probes) {
    return "調べた回数: " + Decimal(probes);
}

std::string Load(int stored, int cells) {
    char alpha[32];
    // With no cells α prints 0.00 instead of dividing by zero; 3 of 10 prints 0.30.
    std::snprintf(alpha, sizeof alpha, "%.2f",
                  cells > 0 ? static_cast<double>(stored) / cells : 0.0);
    return "負荷率 α = n / M = " + Decimal(stored) + " / " + Decimal(cells) + " = " + alpha;
}

std::string RecordLine(Operation operation, std::string_view key, int step, std::string_view text) {
    return std::string(OperationWord(operation)) + text_style::Quoted(key) + " " + Decimal(step) +
           ": " + std::string(text);
}

}  // namespace quorvane::collision_texts
