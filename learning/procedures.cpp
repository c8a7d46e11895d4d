/*
 * Builds each search's procedure in the exam notation as numbered lines, each paired with the
 * ProcedureStep it stands for. Linear, Binary and Hash first list their bodies, each a text with
 * no number plus its step, filling in the table's figures from TableTerms. Numbered then adds the
 * numbers. ProcedureOf builds the three procedures for the letters table once and keeps them.
 * ProcedureFor builds them again only for a table of the learner's own data. LineOf finds a step's
 * line in the kept procedures, and ProcedureText joins the comments and lines into text.
 */
#include "procedures.h"

#include <array>
#include <utility>

#include "hash_search.h"
#include "messages.h"
#include "search_methods.h"
#include "storage_table.h"
#include "table_terms.h"

namespace quorvane {
namespace {

using messages::Decimal;
using Step = ProcedureStep;

constexpr std::string_view kBar = kBlockBar;
constexpr std::string_view kEnd = kBlockEnd;

// One line of a procedure before it is numbered: its text, and the step a search can be at there.
struct Body {
    std::string text;
    std::optional<Step> step;
};

std::string Quoted(std::string_view text) {
    return NotationQuoted(text);
}

// 「Moji[1]〜Moji[26] に "A"〜"Z" が入っている」; for a table of the learner's own, 「Moji[1]〜
// Moji[10] に 10 個のデータが入っている」.
std::string Stored(std::string_view order, const TableTerms& terms) {
    // A table of the learner's own is named by its count, such as "10 個のデータ". The letters table is
    // named by the first and last data letters, quoted and joined by 〜. The end address is
    // terms.size either way.
    const std::string what = terms.ownData ? Decimal(terms.size) + " 個のデータ"
                                           : Quoted(InitialLetter(kFirstAddress)) + "〜" +
                                                 Quoted(InitialLetter(kLastDataAddress));
    return "# Moji[" + Decimal(kFirstAddress) + "]〜Moji[" + Decimal(terms.size) + "] に " + what +
           " が" + std::string(order) + "入っている（アドレスは表と同じく " +
           Decimal(kFirstAddress) + " から）";
}

const std::string kKeyRead = "kagi = 【外部からの入力】";
const std::string kShowNotFound = "表示する(" + Quoted(messages::kNotFound) + ")";

// 表示する(i, " 番目に存在( ", kaisu, " 回で探索しました)")
std::string ShowFound(std::string_view address) {
    return "表示する(" + std::string(address) + ", " + Quoted(messages::kFoundAt) + ", kaisu, " +
           Quoted(messages::kProbesTaken) + ")";
}

// The numbers start at 1, so bodies[0] becomes "(1) …". The steps are copied as given, in the same
// order, so a body's index is its line's index.
Procedure Numbered(std::vector<std::string> comments, std::vector<Body> bodies) {
    Procedure procedure{std::move(comments), {}};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        procedure.lines.push_back({NumberedLine(i + 1, bodies[i].text), bodies[i].step});
    }
    return procedure;
}

Procedure Linear(const TableTerms& terms) {
    // The comment and the body line use this same text, so the sentinel address they show always
    // agrees.
    const std::string sentinel = "Moji[" + Decimal(terms.Sentinel()) + "]";
    // Lines inside the loop carry kBar, and the loop's last line carries kEnd, which closes the
    // block.
    return Numbered({Stored("", terms) + "。" + sentinel + " には番兵を置く"},
                    {{kKeyRead, Step::KeyRead},
                     {sentinel + " = kagi", Step::SentinelSet},
                     {"i = " + Decimal(kFirstAddress), Step::Began},
                     {"kaisu = 1", Step::CountSet},
                     {"Moji[i] != kagi の間，繰り返す:", Step::Compared},
                     {Block({kBar}, "i = i + 1"), Step::IndexAdvanced},
                     {Block({kEnd}, "kaisu = kaisu + 1"), Step::CountAdvanced},
                     {"もし i <= " + Decimal(terms.size) + " ならば:", Step::ScanEnded},
                     {Block({kBar}, ShowFound("i")), Step::ShownFound},
                     {"そうでなければ:", Step::NotFoundBranch},
                     {Block({kEnd}, kShowNotFound), Step::ShownNotFound}});
}

Procedure Binary(const TableTerms& terms) {
    // The inner そうでなければ block's only line carries two kEnd marks, because it closes that block and
    // the loop at once.
    return Numbered(
        {Stored("小さい順に", terms)},
        {{kKeyRead, Step::KeyRead},
         {"hidari = " + Decimal(kFirstAddress) + ", migi = " + Decimal(terms.size), Step::Began},
         {"kaisu = 0, owari = 0", Step::CountSet},
         {"hidari <= migi and owari == 0 の間，繰り返す:", Step::LoopTest},
         {Block({kBar}, "kaisu = kaisu + 1"), Step::CountAdvanced},
         {Block({kBar}, "aida = (hidari + migi) ÷ 2"), Step::MiddleTaken},
         {Block({kBar}, "もし Moji[aida] == kagi ならば:"), Step::Compared},
         {Block({kBar, kBar}, "owari = 1"), Step::FoundSet},
         {Block({kBar}, "そうでなくもし Moji[aida] < kagi ならば:"), Step::LessTest},
         {Block({kBar, kBar}, "hidari = aida + 1"), Step::WentUp},
         {Block({kBar}, "そうでなければ:"), Step::GreaterBranch},
         {Block({kEnd, kEnd}, "migi = aida - 1"), Step::WentDown},
         {"もし owari == 1 ならば:", Step::ScanEnded},
         {Block({kBar}, ShowFound("aida")), Step::ShownFound},
         {"そうでなければ:", Step::NotFoundBranch},
         {Block({kEnd}, kShowNotFound), Step::ShownNotFound}});
}

Procedure Hash(const TableTerms& terms) {
    constexpr std::int16_t kExampleCode = -32096;  // 「あ」
    const HashFunction function = terms.hash;
    // The example is worked with the same function that writes h, so the remainder in the comment
    // below matches this table's offset and modulus.
    const HashArithmetic example = HashOf(kExampleCode, function);
    std::vector<Body> bodies{
        {kKeyRead, Step::KeyRead},
        {"kaisu = " + Decimal(kHashProbeCount), Step::CountSet},
        {"h = (文字コード(kagi) + " + Decimal(function.offset) + ") % " +
             Decimal(function.modulus) + " + 1",
         Step::HashComputed},
        {"もし h < " + Decimal(kFirstAddress) + " ならば:", Step::HashOutside},
        {Block({kBar}, kShowNotFound), Step::ShownOutside},
        {"そうでなくもし Moji[h] == kagi ならば:", Step::Compared},
        {Block({kBar}, "表示する(h, " + Quoted(messages::kHashFoundAt) + ")"), Step::ShownFound},
        {"そうでなければ:", Step::NotFoundBranch},
        {Block({kEnd}, kShowNotFound), Step::ShownNotFound}};
    // A key without a code ends on the line that computes h.
    int hashLine = 0;
    // Post-increment leaves hashLine one past the index it stopped at, which is the 1-based number
    // the line is shown with. For example, KeyRead is at index 0, CountSet at 1 and HashComputed
    // at 2. The loop tests 0, 1 and 2 and stops with hashLine = 3, matching "(3)".
    while (bodies.at(static_cast<std::size_t>(hashLine++)).step != Step::HashComputed) {
    }
    return Numbered(
        {Stored("", terms),
         "# 文字コード(kagi) は kagi のシフトJISの文字コードを 16 ビットの符号付き整数として返す"
         "（kagi が空のときやシフトJISにない文字のときは値がなく、(" +
             Decimal(hashLine) + ") で探索を終えて " + kShowNotFound + "）",
         "# % の余りは割られる数と同じ符号になる（例: (" + Decimal(kExampleCode) + " + " +
             Decimal(function.offset) + ") % " + Decimal(function.modulus) + " は " +
             Decimal(example.remainder) + "）"},
        std::move(bodies));
}

}  // namespace

std::string NotationQuoted(std::string_view text) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string NumberedLine(std::size_t number, std::string_view text) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + string.
    std::string line(1, '(');
    line += Decimal(static_cast<int>(number)) + ") ";
    line += text;
    return line;
}

// The marks go first and in order, so the number of marks is how deep the line sits in nested
// blocks.
std::string Block(std::initializer_list<std::string_view> marks, std::string_view text) {
    std::string line;
    for (const std::string_view mark : marks) {
        line += mark;
    }
    return line + std::string(text);
}

const Procedure& ProcedureOf(SearchMethod method) {
    // The array is built on the first call and then reused, so LineOf and every later call search
    // the same lines. Its order, linear then binary then hash, must match MethodIndex.
    static const std::array procedures{Linear(TableTerms::Letters()), Binary(TableTerms::Letters()),
                                       Hash(TableTerms::Letters())};
    return procedures.at(MethodIndex(method));
}

Procedure ProcedureFor(SearchMethod method, const TableTerms& terms) {
    // The letters table gets a copy of the kept procedure. Only a table of the learner's own data
    // is built again, with its own size and hash figures.
    if (!terms.ownData) {
        return ProcedureOf(method);
    }
    switch (method) {
        case SearchMethod::Binary:
            return Binary(terms);
        case SearchMethod::Hash:
            return Hash(terms);
        case SearchMethod::Linear:
            break;
    }
    return Linear(terms);
}

std::optional<std::size_t> LineOf(SearchMethod method, ProcedureStep step) {
    // This looks only at the letters procedures. The index still fits ProcedureFor's procedure for
    // the same method, because every table gets the same bodies in the same order. It returns the
    // first match, and it returns nothing for a step the method lacks, such as IndexAdvanced in
    // the hash search.
    const std::vector<ProcedureLine>& lines = ProcedureOf(method).lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].step == step) {
            return i;
        }
    }
    return std::nullopt;
}

std::string ProcedureText(SearchMethod method, const TableTerms& terms) {
    const Procedure procedure = ProcedureFor(method, terms);
    std::string text;
    for (const std::string& comment : procedure.comments) {
        text += comment + "\n";
    }
    for (const ProcedureLine& line : procedure.lines) {
        text += line.text + "\n";
    }
    return text;
}

}  // namespace quorvane
