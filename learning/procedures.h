#pragma once

// The three searches written as the entrance examination writes algorithms (its program
// notation for 情報Ⅰ: `x = 式`, `÷` and `%`, `もし … ならば:`, `… の間，繰り返す:`, `表示する(…)`,
// a block marked at its left by │ and closed by ⎿), one home for each procedure's text. Each line
// that a search can be at while a learner looks carries the step it stands for; the tracker
// (procedure_tracker.h) says which step the search is at, from the search's own events, and
// never reads these texts.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search_observer.h"
#include "table_terms.h"

namespace quorvane {

// Where in its procedure a search can be when it tells an event.
enum class ProcedureStep : std::uint8_t {
    KeyRead,         // kagi = 【外部からの入力】
    SentinelSet,     // the linear search: Moji[27] = kagi
    Began,           // the variables set before the loop (the linear search: i = 1)
    CountSet,        // kaisu = …, before the loop
    LoopTest,        // the binary search: … の間，繰り返す:
    CountAdvanced,   // kaisu = kaisu + 1
    IndexAdvanced,   // the linear search: i = i + 1
    MiddleTaken,     // the binary search: aida = (hidari + migi) ÷ 2
    Compared,        // the line comparing Moji[…] with kagi
    FoundSet,        // the binary search: owari = 1
    LessTest,        // the binary search: そうでなくもし Moji[aida] < kagi ならば:
    WentUp,          // the binary search: hidari = aida + 1
    GreaterBranch,   // the binary search: the そうでなければ: inside the loop
    WentDown,        // the binary search: migi = aida - 1
    ScanEnded,       // the test after the loop (the linear search: i <= 26, the binary: owari)
    HashComputed,    // h = …, or where the key has no code
    HashOutside,     // the test of h against the table
    ShownFound,      // 表示する the found address
    ShownOutside,    // 表示する("該当無し") for a hash outside the table
    NotFoundBranch,  // the last そうでなければ:
    ShownNotFound,   // 表示する("該当無し")
};

struct ProcedureLine {
    std::string text;  // with its number: "(7) │ もし Moji[aida] == kagi ならば:"
    std::optional<ProcedureStep> step;
};

struct Procedure {
    std::vector<std::string> comments;  // "# …", above the lines
    std::vector<ProcedureLine> lines;
};

// The notation's pieces, shared by every procedure written in it (the hash table's with
// collisions too, collision_table.h): the block marks, a bar beside each line of a block and a
// corner beside its last; a text in double quotes; a line with its number, "(7) …".
inline constexpr std::string_view kBlockBar = "│ ";
inline constexpr std::string_view kBlockEnd = "⎿ ";
std::string NotationQuoted(std::string_view text);
std::string NumberedLine(std::size_t number, std::string_view text);
// The marks, then the text: Block({kBlockBar, kBlockEnd}, "i = i + 1").
std::string Block(std::initializer_list<std::string_view> marks, std::string_view text);

// Said once above the code of every procedure, so that Moji[…] reads as the table on screen.
inline constexpr std::string_view kIndexIsAddress =
    "Moji[i] の i（要素番号）は表のアドレスと同じです。";

// The procedure on the main window's table.
const Procedure& ProcedureOf(SearchMethod method);
// The procedure on the table `terms` describes; its lines are those of ProcedureOf(method), only
// the table's figures differ.
Procedure ProcedureFor(SearchMethod method, const TableTerms& terms);

// The index in ProcedureOf(method).lines of the line standing for the step; empty where the
// method has no such line.
std::optional<std::size_t> LineOf(SearchMethod method, ProcedureStep step);

// The comments and the lines, each ending in a line feed: what a teacher pastes.
std::string ProcedureText(SearchMethod method, const TableTerms& terms = TableTerms::Letters());

}  // namespace quorvane
