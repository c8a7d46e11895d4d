/*
 * Composes the learning tools' sentences from their fixed words: the procedure's name and spoken
 * description, its variables on one line, a replay speed in seconds, and the step review's caption
 * and its summary of table changes. Each function builds a new string from its arguments alone.
 */
#include "tool_texts.h"

#include <string>

#include "text_style.h"

namespace quorvane::tool_texts {

std::string ProcedureName(SearchMethod method) {
    return std::string(MethodName(method)) + "の" + std::string(kProcedureCaption);
}

std::string VariablesListed(const ProcedureState& state) {
    std::string listed;
    // Pairs are joined by ", " in the order Variables() gives them, the first without a separator.
    for (const auto& [name, value] : state.Variables()) {
        listed += (listed.empty() ? "" : ", ") + name + " = " + value;
    }
    return listed;
}

std::string ProcedureDescription(std::string_view currentLine, std::string_view variables) {
    // An empty current line means no line is current; the variables are still appended after 。
    // when any are given.
    std::string text = currentLine.empty()
                           ? std::string(kSearchOver)
                           : std::string(kCurrentLine) + ": " + std::string(currentLine);
    if (!variables.empty()) {
        text += "。" + std::string(variables);
    }
    return text;
}

std::string Seconds(int milliseconds) {
    std::string text = std::to_string(milliseconds / 1000);
    // Only whole tenths are kept: 1500 gives 「1.5 秒」, 1250 gives 「1.2 秒」 and 2050 gives 「2 秒」.
    if (const int tenths = milliseconds % 1000 / 100; tenths != 0) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
        text += '.';
        text += std::to_string(tenths);
    }
    return text + " 秒";
}

std::string ReviewCaption(const StepHistory::Search& search, int probe) {
    const std::string step =
        probe == StepTag::kResultStep ? std::string("結果") : std::to_string(probe) + "回目";
    return "振り返り: " + std::string(MethodName(search.method)) + text_style::Quoted(search.key) +
           " " + step + "／" + std::to_string(search.probes) + "回";
}

std::string ReviewChanges(const TablePicture& from, const TablePicture& to) {
    std::string parts;
    for (const CellColor color : {CellColor::Red, CellColor::Green, CellColor::White}) {
        std::string addresses;
        // `from` may be another table's picture, with fewer rows.
        for (int address = kFirstAddress; address <= static_cast<int>(to.colors.size());
             ++address) {
            // An address is listed when `to` shows this colour there and `from` had no such row or
            // another colour, so a cell that stays red is not listed again.
            if (to.Color(address) == color &&
                (address > static_cast<int>(from.colors.size()) || from.Color(address) != color)) {
                addresses += (addresses.empty() ? "" : "・") + std::to_string(address);
            }
        }
        if (!addresses.empty()) {
            parts +=
                (parts.empty() ? "" : "、") + addresses + " が" + std::string(ColorWord(color));
        }
    }
    const std::string text = parts.empty() ? std::string("色の変化なし") : "アドレス " + parts;
    // The counter is always reported, as なし when `to` shows none.
    return text + "。探索回数 " + (to.counter.empty() ? std::string("なし") : to.counter);
}

}  // namespace quorvane::tool_texts
