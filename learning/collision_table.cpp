/*
 * Models a hash table of M cells that resolves collisions either by linear probing or by chaining,
 * and records each cell or list place that a search, insert or delete looks at. CollisionTable's
 * operations fill an OperationRun. CollisionSteps later turns its looks into steps, pairing each
 * look with a sentence from LookText, cell colours, variable values and a line of the pseudo-code
 * procedure that WriteProcedure builds; LineOfLook and IndexOf link looks to lines. QuestionFor
 * and Feedback derive a prediction question and its explanation from the same run. The rest
 * measures average probe counts on randomly filled tables and sets them beside closed-form
 * formulas.
 */
#include "collision_table.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <tuple>

#include "hash_search.h"
#include "key_code.h"
#include "messages.h"
#include "prediction_texts.h"
#include "procedures.h"
#include "search_table.h"
#include "text_style.h"
#include "utf8.h"

namespace quorvane {
namespace {

using messages::Decimal;
using text_style::Quoted;
using Saw = Look::Saw;
using Outcome = OperationRun::Outcome;

// The first function's offset: the main window's, so that M = 26 gives its addresses.
constexpr int kOffset = kHashOffset;

std::string NoCode(std::string_view key) {
    return Quoted(key) + "には文字コードがないので、ハッシュ値を求められません。";
}

std::string HashSaid(const OperationRun& run) {
    return Quoted(run.key) + "のハッシュ値は " + Decimal(run.hash) + " です。";
}

std::string Number(std::int64_t number) {
    return std::to_string(number);
}

// Each character's code, read unsigned; empty where one has none.
std::optional<std::vector<std::int64_t>> CharacterCodes(std::string_view key) {
    std::vector<std::int64_t> codes;
    while (!key.empty()) {
        const Utf8Character character = FirstCharacter(key);
        if (!character.code) {
            return std::nullopt;
        }
        // KeyCode is given just this character's bytes; its signed 16-bit result is read through
        // std::uint16_t, so a code stored as -1 sums as 65535.
        const std::optional<std::int16_t> code = KeyCode(key.substr(0, character.length));
        if (!code) {
            return std::nullopt;
        }
        codes.push_back(static_cast<std::uint16_t>(*code));
        key.remove_prefix(character.length);
    }
    // An empty key has no code either, so no hash value is ever computed for it.
    if (codes.empty()) {
        return std::nullopt;
    }
    return codes;
}

// probe is true: this look compared the key or met an empty or deleted cell, and ProbesOf counts
// it.
Look At(int address, Saw saw, std::string seen = {}, int position = 0) {
    return Look{address, position, saw, std::move(seen), true};
}

// A look at a list as a whole (empty, its end, the room at its end): no key compared.
Look AtList(int address, Saw saw, std::string seen = {}, int position = 0) {
    return Look{address, position, saw, std::move(seen), false};
}

OperationRun Begin(Operation operation, std::string_view key) {
    OperationRun run;
    run.operation = operation;
    run.key = key;
    return run;
}

bool SameKey(std::string_view stored, std::string_view key, bool wholeNumbers) {
    return CompareKeys(stored, key, wholeNumbers ? KeyOrder::Number : KeyOrder::CharacterCode) ==
           Comparison::Equal;
}

// Keys in stored order joined by arrows; an empty list gives an empty text, which CellText then
// shows for an empty cell.
std::string Chain(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        if (!text.empty()) {
            text += " → ";
        }
        text += text_style::Shown(key);
    }
    return text;
}

}  // namespace

// The rule's name in words, with the offset spelled out only for Offset13, matching HashOf.
std::string RuleName(HashRule rule) {
    const std::string rest = " を M で割った余り + 1";
    return rule == HashRule::Offset13 ? "(文字コード + " + Decimal(kOffset) + ")" + rest
                                      : "文字コード" + rest;
}

std::string_view CollisionName(Collision collision) {
    return collision == Collision::LinearProbing ? "線形探査法" : "チェイン法";
}

// A key that WholeNumber reads is its own code when wholeNumbers is set; any other key falls back
// to the sum of its character codes, e.g. codes 65 and 66 give 131, so keys with the same sum
// always share a hash value.
std::optional<std::int64_t> CodeOf(std::string_view key, bool wholeNumbers) {
    if (wholeNumbers) {
        if (const std::optional<std::int64_t> number = WholeNumber(key)) {
            return number;
        }
    }
    const auto codes = CharacterCodes(key);
    if (!codes) {
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (const std::int64_t code : *codes) {
        sum += code;
    }
    return sum;
}

int HashOf(std::int64_t code, const HashSettings& settings) {
    // The remainder never negative, so that a negative whole number has an address too.
    const std::int64_t dividend = code + (settings.rule == HashRule::Offset13 ? kOffset : 0);
    // C++ % keeps the dividend's sign, so adding cells and taking % again moves the remainder into
    // 0 to cells − 1. With 26 cells and a dividend of −3, −3 % 26 is −3 and then 23, giving
    // address 24.
    const std::int64_t remainder = ((dividend % settings.cells) + settings.cells) % settings.cells;
    return static_cast<int>(remainder) + 1;
}

std::string HashWorking(std::string_view key, bool wholeNumbers, const HashSettings& settings) {
    const std::optional<std::int64_t> code = CodeOf(key, wholeNumbers);
    if (!code) {
        return NoCode(key);
    }
    std::string text;
    if (wholeNumbers && WholeNumber(key)) {
        text = Quoted(key) + "は整数なので、その値 " + Number(*code) + " を文字コードとします。";
    } else {
        // value() holds: a code was found and the key is not being read as a whole number, so
        // CodeOf took it from CharacterCodes.
        const auto codes = CharacterCodes(key).value();
        text = Quoted(key) + "の文字コードは ";
        for (std::size_t i = 0; i < codes.size(); ++i) {
            text += (i == 0 ? "" : " + ") + Number(codes[i]);
        }
        text += (codes.size() > 1 ? " = " + Number(*code) : std::string()) + " です。";
    }
    const bool offset = settings.rule == HashRule::Offset13;
    const std::int64_t dividend = *code + (offset ? kOffset : 0);
    // The remainder comes from HashOf itself, so the working always agrees with the table's hash.
    const int remainder = HashOf(*code, settings) - 1;
    text += (offset ? "(" + Number(*code) + " + " + Decimal(kOffset) + ")" : Number(*code)) +
            " を " + Decimal(settings.cells) + " で割った余りは " + Decimal(remainder);
    // Only a negative dividend can make HashOf's correction change the remainder, so the note is
    // added only then.
    if (dividend < 0) {
        text += "（余りは 0 以上にとります）";
    }
    return text + " なので、ハッシュ値は " + Decimal(remainder) +
           " + 1 = " + Decimal(remainder + 1) + " です。";
}

// Only looks that compared the key or met a cell count; list-level looks add nothing, so a search
// in an empty chain costs 0.
int ProbesOf(const OperationRun& run) {
    return static_cast<int>(std::count_if(run.looks.begin(), run.looks.end(),
                                          [](const Look& look) { return look.probe; }));
}

CollisionTable::CollisionTable(HashSettings settings, bool wholeNumbers)
    : settings_(settings),
      wholeNumbers_(wholeNumbers),
      cells_(static_cast<std::size_t>(std::max(settings.cells, 1))) {
    // The vector holds at least one cell, so an M of 0 or below still gives a table. This line
    // keeps settings_.cells equal to the real count, so HashOf on the table's settings never
    // divides by zero.
    settings_.cells = static_cast<int>(cells_.size());
}

const HashCell& CollisionTable::Cell(int address) const {
    return cells_.at(static_cast<std::size_t>(address - 1));
}

// stored_ divided by M; with chaining it may exceed 1, since lists grow without bound.
double CollisionTable::LoadFactor() const {
    return static_cast<double>(stored_) / settings_.cells;
}

// Fills run.looks from run.hash on, and sets outcome and address only on a match.
void CollisionTable::Find(OperationRun& run) const {
    const bool chaining = settings_.collision == Collision::Chaining;
    int address = run.hash;
    if (chaining) {
        const std::vector<std::string>& list = Cell(address).keys;
        if (list.empty()) {
            run.looks.push_back(AtList(address, Saw::Empty));
            return;
        }
        // Keys are compared in list order; a match records its 1-based place as position, which
        // Delete uses to erase that element.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool match = SameKey(list[i], run.key, wholeNumbers_);
            run.looks.push_back(
                At(address, match ? Saw::Match : Saw::Other, list[i], static_cast<int>(i + 1)));
            if (match) {
                run.outcome = Outcome::Found;
                run.address = address;
                return;
            }
        }
        // The end of the list is recorded at place size + 1, with no key compared.
        run.looks.push_back(AtList(address, Saw::ListEnd, {}, static_cast<int>(list.size() + 1)));
        return;
    }
    // Every cell once at most: a table with no empty cell ends the search after M looks.
    for (int looked = 0; looked < settings_.cells; ++looked, address = Next(address)) {
        const HashCell& cell = Cell(address);
        if (cell.Empty()) {
            run.looks.push_back(At(address, Saw::Empty));
            return;
        }
        // A deleted cell is passed without a comparison, but At still makes it a probe, so it
        // counts toward kaisu.
        if (cell.deleted) {
            run.looks.push_back(At(address, Saw::Deleted));
            continue;
        }
        const bool match = SameKey(cell.keys.front(), run.key, wholeNumbers_);
        run.looks.push_back(At(address, match ? Saw::Match : Saw::Other, cell.keys.front()));
        if (match) {
            run.outcome = Outcome::Found;
            run.address = address;
            return;
        }
    }
}

// A key without a code gets outcome NoCode and run.hash is not set, so each caller checks NoCode
// before using run.hash.
OperationRun CollisionTable::Hashed(Operation operation, std::string_view key) const {
    OperationRun run = Begin(operation, key);
    if (const std::optional<std::int64_t> code = CodeOf(key, wholeNumbers_)) {
        run.hash = HashOf(*code, settings_);
    } else {
        run.outcome = Outcome::NoCode;
    }
    return run;
}

OperationRun CollisionTable::Search(std::string_view key) const {
    OperationRun run = Hashed(Operation::Search, key);
    if (run.outcome != Outcome::NoCode) {
        Find(run);
    }
    return run;
}

OperationRun CollisionTable::Insert(std::string_view key) {
    OperationRun run = Hashed(Operation::Insert, key);
    if (run.outcome == Outcome::NoCode) {
        return run;
    }
    int address = run.hash;
    if (settings_.collision == Collision::Chaining) {
        std::vector<std::string>& list = cells_.at(static_cast<std::size_t>(address - 1)).keys;
        // The whole list is checked for the key before anything changes. Otherwise the Room look
        // records the list as it was, which LookText quotes, and the key is appended.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (SameKey(list[i], key, wholeNumbers_)) {
                run.looks.push_back(At(address, Saw::Match, list[i], static_cast<int>(i + 1)));
                run.outcome = Outcome::AlreadyStored;
                run.address = address;
                return run;
            }
        }
        run.looks.push_back(
            AtList(address, Saw::Room, Chain(list), static_cast<int>(list.size() + 1)));
        list.emplace_back(key);
    } else {
        // Refused before any look: nothing changes, nothing is lost.
        if (stored_ == settings_.cells) {
            run.outcome = Outcome::Full;
            return run;
        }
        // The first empty or 削除済み cell from the hash value on; one exists, since n < M.
        for (;; address = Next(address)) {
            HashCell& cell = cells_.at(static_cast<std::size_t>(address - 1));
            // An empty key list covers both never-used and deleted cells, so a deleted cell is
            // reused and its mark is cleared in the same assignment.
            if (cell.keys.empty()) {
                run.looks.push_back(
                    At(address, Saw::Room, cell.deleted ? std::string(kDeletedWord) : ""));
                cell = HashCell{{std::string(key)}, false};
                break;
            }
            const bool match = SameKey(cell.keys.front(), key, wholeNumbers_);
            run.looks.push_back(At(address, match ? Saw::Match : Saw::Other, cell.keys.front()));
            if (match) {
                run.outcome = Outcome::AlreadyStored;
                run.address = address;
                return run;
            }
        }
    }
    // Both ways reach here only after storing the key, so stored_ counts the keys held.
    ++stored_;
    run.outcome = Outcome::Stored;
    run.address = address;
    return run;
}

OperationRun CollisionTable::Delete(std::string_view key) {
    // Deletion reuses Search's looks, so its steps trace the same path as a search; only the
    // operation is relabelled.
    OperationRun run = Search(key);
    run.operation = Operation::Delete;
    if (run.outcome != Outcome::Found) {
        return run;
    }
    HashCell& cell = cells_.at(static_cast<std::size_t>(run.address - 1));
    if (settings_.collision == Collision::Chaining) {
        // The last look is the Match, and its 1-based position picks the element to erase.
        cell.keys.erase(cell.keys.begin() + (run.looks.back().position - 1));
    } else {
        // Marked, not emptied: a search for a key stored past this cell must go on past it.
        cell = HashCell{{}, true};
        // Only the first probing delete of a table sets explainsDeletion, which CollisionSteps
        // reads to explain the mark once.
        run.explainsDeletion = !deletedOnce_;
        deletedOnce_ = true;
    }
    --stored_;
    run.outcome = Outcome::Deleted;
    return run;
}

// A deleted cell shows kDeletedWord; any other cell shows its keys chained, which is one key under
// probing and empty text for an empty cell.
std::string CellText(const HashCell& cell) {
    if (cell.deleted) {
        return std::string(kDeletedWord);
    }
    return Chain(cell.keys);
}

namespace {

// What one look says, as a sentence of its step.
std::string LookText(const OperationRun& run, const Look& look, bool last, int probes, int cells) {
    const std::string key = Quoted(run.key);
    const std::string at = "アドレス " + Decimal(look.address);
    // The address after look.address is look.address % cells + 1, so with 26 cells address 26 is
    // followed by 1, the one case where wrap is added.
    const std::string next = "次のアドレス " + Decimal(look.address % cells + 1);
    const std::string wrap =
        look.address == cells ? "（" + Decimal(cells) + " の次は 1 に戻ります）" : "";
    // ends marks the final look of an unsuccessful run; an Other or Deleted look there means all M
    // cells were looked at without finding the key or an empty cell.
    const bool ends = last && run.outcome == Outcome::NotFound;
    const std::string missing =
        key + "は表にありません（" + Decimal(probes) + " 回調べました）。" +
        (run.operation == Operation::Delete ? "削除するものはありません。" : "");
    const std::string found = key + "がありました。" + Decimal(probes) + " 回で見つかりました。";
    switch (look.saw) {
        case Saw::Empty:
            return at + (look.probe ? " は空なので、" : " のリストは空なので、") + missing;
        case Saw::Deleted:
            if (ends) {
                return at + " は" + std::string(kDeletedWord) + "です。" + Decimal(cells) +
                       " 個のセルをすべて調べたので、" + missing;
            }
            return at + " は" + std::string(kDeletedWord) + "です。" + std::string(kDeletedWord) +
                   "のセルでは止まらずに、" + next + " を調べます" + wrap + "。";
        case Saw::Other:
            if (look.position > 0) {
                return "リストの " + Decimal(look.position) + " 番目" + Quoted(look.seen) + "は" +
                       key + "ではないので、次へ進みます。";
            }
            if (run.operation == Operation::Insert) {
                return at + " は" + Quoted(look.seen) + "が使っているので、" + next +
                       " を調べます" + wrap + "。";
            }
            if (ends) {
                return at + " の" + Quoted(look.seen) + "も" + key + "ではありません。" +
                       Decimal(cells) + " 個のセルをすべて調べたので、" + missing;
            }
            return at + " の" + Quoted(look.seen) + "は" + key + "ではないので、" + next +
                   " を調べます" + wrap + "。";
        case Saw::Match:
            if (run.operation == Operation::Insert) {
                return at + " に" + key + "がもう格納されているので、格納しません。";
            }
            return (look.position > 0 ? "リストの " + Decimal(look.position) + " 番目に"
                                      : at + " に") +
                   found;
        case Saw::ListEnd:
            return "リストの最後まで調べたので、" + missing;
        case Saw::Room:
            if (look.position > 0) {
                return look.position == 1
                           ? at + " のリストは空なので、" + key + "だけのリストにします。"
                           : at + " のリスト「" + look.seen + "」の最後に" + key + "をつなぎます。";
            }
            return at +
                   (look.seen.empty() ? " は空いているので、"
                                      : " は" + std::string(kDeletedWord) + "なので、") +
                   key + "を" + at + " に格納します。";
    }
    return {};
}

}  // namespace

namespace {

constexpr std::string_view kBar = kBlockBar;
constexpr std::string_view kEnd = kBlockEnd;

// Where each kind of step stands in its procedure: an index into its lines.
enum class Line : std::uint8_t {
    // A procedure may lack a tag; IndexOf then gives nothing, and the step has no highlighted
    // line.
    Full,
    Stores,
    InsertLoop,  // linear probing's insert
    SearchLoop,
    ShownFound,
    ShownNotFound,  // linear probing's search
    Appends,        // chaining's insert
    Compares,       // chaining's search, besides the two shown
    MatchTest,      // linear probing's delete: the key met
    Removes,        // a delete's change
};

// The hash line names its result into, h for chaining and i for probing, and shows the offset only
// for Offset13, matching HashOf.
std::string HashLine(const HashSettings& settings, std::string_view into) {
    return std::string(into) + " = " +
           (settings.rule == HashRule::Offset13 ? "(文字コード(kagi) + " + Decimal(kOffset) + ")"
                                                : std::string("文字コード(kagi)")) +
           " % M + 1";
}

// A pseudo-code line with the Line it stands for, if any; the implicit constructor lets a bare
// string be an entry of a brace list.
struct Body {
    // NOLINTNEXTLINE(google-explicit-constructor): a line is written as its text alone
    Body(std::string text, std::optional<Line> line = std::nullopt)
        : text(std::move(text)), line(line) {}
    std::string text;
    std::optional<Line> line;
};

struct Written {
    CollisionProcedure procedure;
    std::vector<std::optional<Line>> lines;  // what each line stands for
};

// Lines are numbered from 1 in their text, while lines keeps their tags at 0-based positions, so
// an index from IndexOf addresses both.
Written Write(std::vector<std::string> comments, const std::vector<Body>& bodies) {
    Written written{{std::move(comments), {}}, {}};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        written.procedure.lines.push_back(NumberedLine(i + 1, bodies[i].text));
        written.lines.push_back(bodies[i].line);
    }
    return written;
}

// Search is the procedure for any operation other than Insert or Delete; the texts read only the
// collision way and the rule from settings.
Written WriteProcedure(Operation operation, const HashSettings& settings) {
    const std::string read = "kagi = 【外部からの入力】";
    const std::string deleted = NotationQuoted(kDeletedWord);
    const std::string found = "表示する(i, " + NotationQuoted(messages::kFoundAt) + ", kaisu, " +
                              NotationQuoted(messages::kProbesTaken) + ")";
    const std::string notFound = "表示する(" + NotationQuoted(messages::kNotFound) + ")";
    const std::string code =
        "# 文字コード(kagi) は kagi が整数ならその値、文字列なら各文字のシフトJISの文字コードの和";
    if (settings.collision == Collision::Chaining) {
        const std::vector<std::string> comments{
            "# T[1]〜T[M] はそれぞれリスト。T[h][j] は T[h] の j 番目、要素数(T[h]) はその個数",
            code};
        if (operation == Operation::Insert) {
            return Write(comments, {{read},
                                    {HashLine(settings, "h")},
                                    {"T[h] の最後に kagi をつなぐ", Line::Appends},
                                    {"n = n + 1"}});
        }
        if (operation == Operation::Delete) {
            return Write(comments,
                         {{read},
                          {HashLine(settings, "h")},
                          {"j = 1, kaisu = 0, owari = 0"},
                          {"j <= 要素数(T[h]) and owari == 0 の間，繰り返す:"},
                          {Block({kBar}, "kaisu = kaisu + 1")},
                          {Block({kBar}, "もし T[h][j] == kagi ならば:"), Line::Compares},
                          {Block({kBar, kBar}, "T[h] から j 番目を取り除く"), Line::Removes},
                          {Block({kBar, kBar}, "n = n - 1")},
                          {Block({kBar, kBar}, "owari = 1")},
                          {Block({kBar}, "そうでなければ:")},
                          {Block({kEnd, kEnd}, "j = j + 1")},
                          {"もし owari == 0 ならば:"},
                          {Block({kEnd}, notFound), Line::ShownNotFound}});
        }
        return Write(
            comments,
            {{read},
             {HashLine(settings, "h")},
             {"j = 1, kaisu = 0, owari = 0"},
             {"j <= 要素数(T[h]) and owari == 0 の間，繰り返す:"},
             {Block({kBar}, "kaisu = kaisu + 1")},
             {Block({kBar}, "もし T[h][j] == kagi ならば:"), Line::Compares},
             {Block({kBar, kBar}, "owari = 1")},
             {Block({kBar}, "そうでなければ:")},
             {Block({kEnd, kEnd}, "j = j + 1")},
             {"もし owari == 1 ならば:"},
             {Block({kBar}, "表示する(j, " + NotationQuoted(" 番目に存在( ") + ", kaisu, " +
                                NotationQuoted(messages::kProbesTaken) + ")"),
              Line::ShownFound},
             {"そうでなければ:"},
             {Block({kEnd}, notFound), Line::ShownNotFound}});
    }
    const std::vector<std::string> comments{
        "# T[1]〜T[M] はハッシュ表。空のセルは \"\"、削除したセルは " + deleted +
            "（空にすると後の探索がそこで止まってしまう）",
        code, "# i % M + 1 は i の次のアドレス（M の次は 1）"};
    if (operation == Operation::Insert) {
        return Write(
            comments,
            {{read},
             {"もし n == M ならば:"},
             {Block({kBar}, "表示する(" + NotationQuoted("表がいっぱいです") + ")"), Line::Full},
             {"そうでなければ:"},
             {Block({kBar}, HashLine(settings, "i"))},
             {Block({kBar}, "T[i] != \"\" and T[i] != " + deleted + " の間，繰り返す:"),
              Line::InsertLoop},
             {Block({kBar, kEnd}, "i = i % M + 1")},
             {Block({kBar}, "T[i] = kagi"), Line::Stores},
             {Block({kEnd}, "n = n + 1")}});
    }
    if (operation == Operation::Delete) {
        // Marked, not emptied: a later search must go on past the cell.
        return Write(comments, {{read},
                                {HashLine(settings, "i")},
                                {"kaisu = 1"},
                                {"T[i] != \"\" and T[i] != kagi and kaisu < M の間，繰り返す:",
                                 Line::SearchLoop},
                                {Block({kBar}, "i = i % M + 1")},
                                {Block({kEnd}, "kaisu = kaisu + 1")},
                                {"もし T[i] == kagi ならば:", Line::MatchTest},
                                {Block({kBar}, "T[i] = " + deleted), Line::Removes},
                                {Block({kBar}, "n = n - 1")},
                                {"そうでなければ:"},
                                {Block({kEnd}, notFound), Line::ShownNotFound}});
    }
    return Write(comments,
                 {{read},
                  {HashLine(settings, "i")},
                  {"kaisu = 1"},
                  {"T[i] != \"\" and T[i] != kagi and kaisu < M の間，繰り返す:", Line::SearchLoop},
                  {Block({kBar}, "i = i % M + 1")},
                  {Block({kEnd}, "kaisu = kaisu + 1")},
                  {"もし T[i] == kagi ならば:"},
                  {Block({kBar}, found), Line::ShownFound},
                  {"そうでなければ:"},
                  {Block({kEnd}, notFound), Line::ShownNotFound}});
}

const Written& WrittenFor(Operation operation, const HashSettings& settings) {
    // Written once for each operation, way and function; M appears in them only as M.
    static std::map<std::tuple<Operation, Collision, HashRule>, Written> written;
    const auto key = std::make_tuple(operation, settings.collision, settings.rule);
    auto found = written.find(key);
    if (found == written.end()) {
        found = written.emplace(key, WriteProcedure(operation, settings)).first;
    }
    return found->second;
}

// The first line tagged with line, as a 0-based index into the procedure's lines.
std::optional<std::size_t> IndexOf(const Written& written, Line line) {
    const auto found = std::find(written.lines.begin(), written.lines.end(), line);
    if (found == written.lines.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - written.lines.begin());
}

// The line a look stands at.
std::optional<Line> LineOfLook(const OperationRun& run, const Look& look, bool last) {
    const bool insert = run.operation == Operation::Insert;
    switch (look.saw) {
        // A Room look at a list place is chaining's append; one without a place is probing's
        // store.
        case Saw::Room:
            return look.position > 0 ? Line::Appends : Line::Stores;
        case Saw::Match:
            if (insert) {
                // A duplicate in a chain stands at the append line, and a duplicate in a probed
                // table stands at the insert loop's test.
                return look.position > 0 ? Line::Appends : Line::InsertLoop;
            }
            if (run.operation == Operation::Delete) {
                return look.position > 0 ? Line::Compares : Line::MatchTest;
            }
            return Line::ShownFound;
        case Saw::Empty:
        case Saw::ListEnd:
            return Line::ShownNotFound;
        case Saw::Other:
        case Saw::Deleted:
            if (insert) {
                return Line::InsertLoop;
            }
            if (look.position > 0) {
                return Line::Compares;
            }
            // Only the final look of a failed probing search stands at the not-found display;
            // earlier looks stand at the loop test.
            return last && run.outcome == Outcome::NotFound ? Line::ShownNotFound
                                                            : Line::SearchLoop;
    }
    return std::nullopt;
}

}  // namespace

const CollisionProcedure& ProcedureFor(Operation operation, const HashSettings& settings) {
    return WrittenFor(operation, settings).procedure;
}

// Comment lines come first, then the numbered lines, each ended by a newline.
std::string CollisionProcedureText(Operation operation, const HashSettings& settings) {
    const CollisionProcedure& procedure = ProcedureFor(operation, settings);
    std::string text;
    for (const std::string& comment : procedure.comments) {
        text += comment + "\n";
    }
    for (const std::string& line : procedure.lines) {
        text += line + "\n";
    }
    return text;
}

std::string StoredTogether(int keys) {
    return "残りの " + Decimal(keys) + " 個のデータをまとめて格納しました。";
}

// Gives one step per look plus, for a delete, a closing step; working and HashSaid lead only the
// first step, since lead is cleared once used. A NoCode run gives a single step with no line, and
// a Full run gives one step at the Full line.
std::vector<CollisionStep> CollisionSteps(const OperationRun& run, const HashSettings& settings,
                                          std::string_view working) {
    std::vector<CollisionStep> steps;
    std::string lead(working);
    if (run.outcome == Outcome::NoCode) {
        CollisionStep step;
        step.text = NoCode(run.key);
        steps.push_back(std::move(step));
        return steps;
    }
    lead += HashSaid(run);
    if (run.outcome == Outcome::Full) {
        CollisionStep step;
        step.line = IndexOf(WrittenFor(run.operation, settings), Line::Full);
        // n is shown equal to M because the table is full.
        step.variables = {{"kagi", NotationQuoted(text_style::Shown(run.key))},
                          {"n", Decimal(settings.cells)},
                          {"M", Decimal(settings.cells)}};
        step.text = lead + "表の " + Decimal(settings.cells) +
                    " 個のセルはすべて使われているので、" + Quoted(run.key) +
                    "は格納できません。表は変わりません。";
        step.colors = {{run.hash, CellColor::Green}};
        steps.push_back(std::move(step));
        return steps;
    }
    int probes = 0;
    for (std::size_t i = 0; i < run.looks.size(); ++i) {
        const Look& look = run.looks[i];
        probes += look.probe ? 1 : 0;
        CollisionStep step;
        step.probes = probes;
        // The hash's own cell stays green while a later cell is red; at the hash cell itself, red
        // alone shows.
        if (look.address != run.hash) {
            step.colors.emplace_back(run.hash, CellColor::Green);
        }
        step.colors.emplace_back(look.address, CellColor::Red);
        step.text = lead;
        lead.clear();
        // The note on walking a list from its head opens the first chaining step, unless the list
        // is empty or the look is the room at its end.
        if (i == 0 && settings.collision == Collision::Chaining && look.saw != Saw::Empty &&
            look.saw != Saw::Room) {
            step.text += "アドレス " + Decimal(look.address) + " のリストを先頭からたどります。";
        }
        step.text += LookText(run, look, i + 1 == run.looks.size(), probes, settings.cells);
        // Only a Room look changes the table among the looks; a delete's change comes with its
        // closing step.
        step.changed = look.saw == Saw::Room;
        const Written& written = WrittenFor(run.operation, settings);
        if (const auto line = LineOfLook(run, look, i + 1 == run.looks.size())) {
            step.line = IndexOf(written, *line);
        }
        step.variables = {{"kagi", NotationQuoted(text_style::Shown(run.key))},
                          {"M", Decimal(settings.cells)}};
        if (settings.collision == Collision::Chaining) {
            step.variables.emplace_back("h", Decimal(run.hash));
            // Inserts show no j; a ListEnd look has a place but no key, so only j is shown, at
            // list size + 1.
            if (look.position > 0 && run.operation != Operation::Insert) {
                step.variables.emplace_back("j", Decimal(look.position));
                if (!look.seen.empty()) {
                    step.variables.emplace_back("T[h][j]",
                                                NotationQuoted(text_style::Shown(look.seen)));
                }
            }
        } else {
            step.variables.emplace_back("i", Decimal(look.address));
            // A deleted cell's seen is empty, so T[i] shows kDeletedWord instead.
            const std::string held =
                look.saw == Saw::Deleted ? std::string(kDeletedWord) : look.seen;
            step.variables.emplace_back("T[i]", NotationQuoted(text_style::Shown(held)));
        }
        // Insert procedures have no kaisu, so their steps leave it out.
        if (run.operation != Operation::Insert) {
            step.variables.emplace_back("kaisu", Decimal(probes));
        }
        steps.push_back(std::move(step));
    }
    // The closing delete step stands at the Removes line, shows the cell red and marks the table
    // changed.
    if (run.outcome == Outcome::Deleted) {
        CollisionStep step;
        step.text = Quoted(run.key) + "を削除します。";
        step.colors = {{run.address, CellColor::Red}};
        step.probes = probes;
        step.changed = true;
        step.line = IndexOf(WrittenFor(run.operation, settings), Line::Removes);
        step.variables = {
            {"kagi", NotationQuoted(text_style::Shown(run.key))},
            {"M", Decimal(settings.cells)},
            {settings.collision == Collision::Chaining ? "h" : "i", Decimal(run.address)},
            {"kaisu", Decimal(probes)}};
        if (settings.collision == Collision::Chaining) {
            step.text += "アドレス " + Decimal(run.address) + " のリストから外します。";
        } else {
            step.text += "アドレス " + Decimal(run.address) + " は空ではなく" +
                         std::string(kDeletedWord) + "になります。";
            // The reason for marking rather than emptying the cell follows only where
            // explainsDeletion is set.
            if (run.explainsDeletion) {
                step.text +=
                    "空にすると、後の探索がこのセルで止まってしまい、衝突してこの先に格納された"
                    "データが見つからなくなるからです。探索は" +
                    std::string(kDeletedWord) + "のセルを通り過ぎて続けます。";
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// An insert is asked only when it stored the key, with its address as the answer; any other run
// except NoCode is asked for its probe count. The third value is 1 for the address question and 0
// for the count.
std::optional<CollisionQuestion> QuestionFor(const OperationRun& run) {
    const std::string key = Quoted(run.key);
    if (run.operation == Operation::Insert) {
        if (run.outcome != Outcome::Stored) {
            return std::nullopt;
        }
        return CollisionQuestion{HashSaid(run) + "どのアドレスに入りますか？", run.address, 1};
    }
    if (run.outcome == Outcome::NoCode) {
        return std::nullopt;
    }
    return CollisionQuestion{HashSaid(run) + key + "を探すとき、何回調べますか？", ProbesOf(run),
                             0};
}

std::string Feedback(const OperationRun& run, std::optional<int> predicted) {
    const std::optional<CollisionQuestion> question = QuestionFor(run);
    if (!question) {
        return {};
    }
    // kRight when the prediction equals the answer, Wrong when another number was predicted, and
    // Correction when none was.
    std::string text = predicted == question->answer ? std::string(prediction_texts::kRight)
                       : predicted                   ? prediction_texts::Wrong(question->answer)
                                   : prediction_texts::Correction(question->answer);
    const std::string key = Quoted(run.key);
    // The addresses or list places looked at, in order: the why.
    std::string passed;
    int listed = 0;
    // listed counts compared list places; passed collects, in order, the address of every look
    // without a list place.
    for (const Look& look : run.looks) {
        if (look.position > 0 && look.probe) {
            ++listed;
        } else if (look.position == 0) {
            passed += (passed.empty() ? "" : "、") + Decimal(look.address);
        }
    }
    if (run.operation == Operation::Insert) {
        // A single look is a store at the hash address; a place above 1 means the key joined a
        // nonempty list.
        if (run.looks.size() == 1) {
            return text + "ハッシュ値のアドレス " + Decimal(run.hash) + " に入ります" +
                   (run.looks.front().position > 1 ? "（リストの最後につなぎます）。" : "。");
        }
        return text + "アドレス " + passed + " の順に調べ、最初の空いたセル " +
               Decimal(run.address) + " に入ります。";
    }
    const int probes = question->answer;
    // The chain wording is used when list places were compared, or when the only look compared
    // nothing (an empty list), which gives 0 places and 0 probes.
    if (listed > 0 || (run.looks.size() == 1 && !run.looks.front().probe)) {
        return text + "アドレス " + Decimal(run.hash) + " のリストを先頭から " + Decimal(listed) +
               " 個たどるので " + Decimal(probes) + " 回です。";
    }
    return text + "アドレス " + passed + " を調べるので " + Decimal(probes) + " 回です" +
           (run.outcome == Outcome::NotFound && !run.looks.empty() &&
                    run.looks.back().saw == Saw::Empty
                ? "（最後の空のセルも数えます）。"
                : "。");
}

std::vector<double> MeasuredLoadFactors(Collision collision) {
    std::vector<double> alphas;
    // α runs in tenths up to 1.0 for chaining but only to 0.9 for probing, whose formulas divide
    // by 1 − α.
    const int last = collision == Collision::Chaining ? 10 : 9;
    for (int tenths = 1; tenths <= last; ++tenths) {
        alphas.push_back(tenths / 10.0);
    }
    return alphas;
}

// Expected probes for a stored key; at α 0.5 these give 1.25 with chains and 1.5 with probing.
double StoredFormula(Collision collision, double alpha) {
    if (collision == Collision::Chaining) {
        return 1 + alpha / 2;
    }
    return (1 + 1 / (1 - alpha)) / 2;
}

// Expected probes for a missing key; at α 0.5 these give 0.5 with chains and 2.5 with probing.
double MissingFormula(Collision collision, double alpha) {
    if (collision == Collision::Chaining) {
        return alpha;
    }
    return (1 + 1 / ((1 - alpha) * (1 - alpha))) / 2;
}

// Inserts decimal texts of random numbers until the table holds keys keys, drawing again whenever
// an insert is not Stored. stop is polled whenever the added count is a multiple of 1024, before
// the first insert too, and stopping returns empty. stored runs after each new key.
std::optional<std::vector<std::string>> FillRandomly(CollisionTable& table, int keys,
                                                     std::mt19937& random,
                                                     const std::function<bool()>& stop,
                                                     const std::function<void()>& stored) {
    std::vector<std::string> added;
    added.reserve(static_cast<std::size_t>(std::max(keys - table.Stored(), 0)));
    while (table.Stored() < keys) {
        if (stop && added.size() % 1024 == 0 && stop()) {
            return std::nullopt;
        }
        std::string key = std::to_string(random());
        if (table.Insert(key).outcome == Outcome::Stored) {
            added.push_back(std::move(key));
            if (stored) {
                stored();
            }
        }
    }
    return added;
}

AverageProbes MeasureAverage(Collision collision, double alpha) {
    std::mt19937 random(kMeasureSeed);
    const HashSettings settings{kMeasuredCells, HashRule::Plain, collision};
    // A fixed seed draws the same tables on every run; keys is α × kMeasuredCells rounded to the
    // nearest integer. The tables read keys as whole numbers.
    const int keys = static_cast<int>(std::lround(alpha * kMeasuredCells));
    long long storedProbes = 0;
    long long missingProbes = 0;
    for (int t = 0; t < kMeasureTables; ++t) {
        CollisionTable table(settings, true);
        // value() holds: no stop function is passed, so FillRandomly cannot return empty.
        const std::vector<std::string> stored = FillRandomly(table, keys, random).value();
        for (const std::string& key : stored) {
            storedProbes += ProbesOf(table.Search(key));
        }
        for (int missing = 0; missing < kMissingPerTable;) {
            // Draws that happen to be stored are retried, so each table adds exactly
            // kMissingPerTable misses to the average.
            const OperationRun run = table.Search(std::to_string(random()));
            if (run.outcome == Outcome::NotFound) {
                missingProbes += ProbesOf(run);
                ++missing;
            }
        }
    }
    // Stored probes are averaged over every key of every table, and missing ones over
    // kMissingPerTable per table, each beside its formula value.
    return {alpha, static_cast<double>(storedProbes) / (static_cast<double>(keys) * kMeasureTables),
            static_cast<double>(missingProbes) / (kMissingPerTable * kMeasureTables),
            StoredFormula(collision, alpha), MissingFormula(collision, alpha)};
}

// One measurement per load factor, in MeasuredLoadFactors' order; each reseeds its generator, so
// every α starts from the same draws.
std::vector<AverageProbes> MeasureAverages(Collision collision) {
    std::vector<AverageProbes> averages;
    for (const double alpha : MeasuredLoadFactors(collision)) {
        averages.push_back(MeasureAverage(collision, alpha));
    }
    return averages;
}

std::string FormulaText(Collision collision) {
    return collision == Collision::Chaining
               ? "破線は教科書の式: 見つかるとき 1 + α/2、見つからないとき α"
               : "破線は教科書の式: 見つかるとき ½(1 + 1/(1 − α))、見つからないとき ½(1 + 1/(1 − "
                 "α)²)";
}

std::string ProbeCountText(Collision collision) {
    const std::string what =
        collision == Collision::Chaining
            ? "回数はリストのデータと比べた回数です（空のリストは 0 回）。"
            : "回数は調べたセルの数です（見つからないときは最後の空のセルも数えます）。";
    // The sentence is built from the same constants MeasureAverage uses, so it follows any change
    // to them.
    return what + "M = " + text_style::Grouped(std::int64_t{kMeasuredCells}) + " の表 " +
           Decimal(kMeasureTables) + " 個に乱数（種 " + Number(kMeasureSeed) +
           "）の整数を入れ、格納したデータすべてと、ない整数 " +
           text_style::Grouped(std::int64_t{kMissingPerTable}) + " 個ずつを探して測りました。";
}

}  // namespace quorvane
