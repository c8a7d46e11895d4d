/*
 * Turns each search's events into two records: Japanese sentences in lines_, for the record view,
 * and a Search per search in searches_, holding one row per probe for CSV export. SearchStarted
 * opens a Search, and the per-search events then add to it through Current(). Current() is null
 * before any search and after SearchFinished, so those events are ignored then. Scored and Remark
 * still reach the last search after it has finished. Every added line is tagged and reported
 * through changed_, and the prediction totals build up across all searches and maximum predictions
 * until Clear.
 */
#include "search_record.h"

#include <algorithm>

#include "csv.h"
#include "hash_search.h"
#include "messages.h"
#include "prediction_texts.h"
#include "search_methods.h"
#include "storage_table.h"
#include "table_terms.h"
#include "text_style.h"
#include "utf8.h"

namespace quorvane {
namespace {

using messages::Decimal;
using text_style::Hex;
using text_style::Quoted;

// The result cell of a search still running.
const std::string kStillSearching = "（探索中）";

// The key as the subject or object of a sentence.
std::string KeyWords(std::string_view key, const TableTerms& terms) {
    // An empty key would quote as nothing, so it is named instead, as 空の followed by the key's
    // name.
    return key.empty() ? "空の" + terms.KeyName() : Quoted(key);
}

std::string Range(AddressRange range) {
    return Decimal(range.low) + "〜" + Decimal(range.high);
}

std::string SignedDecimal(int number) {
    // The minus sign is built here, and Decimal is given only the magnitude: -25 becomes "-" +
    // "25".
    return number < 0 ? std::string(1, '-') + Decimal(-number) : Decimal(number);
}

std::string Heading(SearchMethod method, std::string_view key, const TableTerms& terms) {
    return std::string(MethodName(method)) + "　" + terms.KeyName() + Quoted(key);
}

std::string SentinelSet(std::string_view key, const TableTerms& terms) {
    return "アドレス " + Decimal(terms.Sentinel()) + " に番兵として" + KeyWords(key, terms) +
           "を置きます。";
}

// The character whose code the hash search takes: the key, or the first of its characters.
std::string CodedCharacter(std::string_view key) {
    // length is the byte length of the key's first character. A key with more bytes than that,
    // such as "あい", is named by its first character alone, because only that character's code is
    // hashed.
    const std::size_t length = FirstCharacter(key).length;
    return length < key.size() ? "最初の文字" + Quoted(key.substr(0, length)) : Quoted(key);
}

// 「シフトJISの文字コード: 「あ」は 33440 (0x82A0)。符号付き 16 ビットでは -32096。」
std::string CodeLine(std::string_view key, std::int16_t code) {
    std::string line = "シフトJISの文字コード: " + CodedCharacter(key);
    // The code is shown as its unsigned 16-bit value, with four hex digits above 0xFF and two
    // otherwise, so code 65 gives "65 (0x41)". The signed form is added only for a negative code.
    const auto code16 = static_cast<std::uint16_t>(code);
    line += "は " + Decimal(code16) + " (0x" + Hex(code16, code16 > 0xFF ? 4 : 2) + ")。";
    if (code < 0) {
        line += "符号付き 16 ビットでは " + SignedDecimal(code) + "。";
    }
    return line;
}

// Every figure of the search's own sums: 「ハッシュ値: (-32096 + 13) = -32083、26 で割ると商
// -1233、余り -25（余りは割られる数と同じ符号）、それに 1 を足して -24。」
std::string HashLine(const HashArithmetic& a, HashFunction function) {
    std::string line = "ハッシュ値: (" + SignedDecimal(a.code) + " + " + Decimal(function.offset) +
                       ") = " + SignedDecimal(a.sum) + "、" + Decimal(function.modulus) +
                       " で割ると商 " + SignedDecimal(a.quotient) + "、余り " +
                       SignedDecimal(a.remainder);
    // C++ % truncates toward zero, so a negative sum leaves a negative remainder. The note is
    // added only then, because that is when h can fall below the first address.
    if (a.remainder < 0) {
        line += "（余りは割られる数と同じ符号）";
    }
    return line + "、それに 1 を足して " + SignedDecimal(a.hash) + "。";
}

std::string NoAddressLine(NoAddress reason, std::string_view key, std::optional<int> hash,
                          const TableTerms& terms) {
    constexpr std::string_view kNothingProbed = "どのアドレスも調べません。";
    switch (reason) {
        case NoAddress::EmptyKey:
            return terms.KeyName() + "が空なので文字コードがなく、ハッシュ値を求められません。" +
                   std::string(kNothingProbed);
        case NoAddress::NotACharacter:
            return CodedCharacter(key) + "は文字として読めないので、ハッシュ値を求められません。" +
                   std::string(kNothingProbed);
        case NoAddress::NoCode:
            return CodedCharacter(key) +
                   "はシフトJIS（コードページ 932）にない文字なので、ハッシュ値を求められません。" +
                   std::string(kNothingProbed);
        case NoAddress::OutsideTable:
            break;
    }
    // OutsideTable is the only reason that falls through the switch. Its hash comes from an
    // earlier HashComputed, and "?" stands in where that event never came.
    return "ハッシュ値 " + (hash ? SignedDecimal(*hash) : std::string("?")) + " はアドレス " +
           Range({kFirstAddress, terms.size}) + " の外なので、" + std::string(kNothingProbed);
}

// The same reasons in a few words, for the decision cell of the CSV row of a search with no
// probes.
std::string NoAddressDecision(NoAddress reason, std::optional<int> hash, const TableTerms& terms) {
    switch (reason) {
        case NoAddress::EmptyKey:
            return terms.KeyName() + "が空";
        case NoAddress::NotACharacter:
            return "文字として読めない";
        case NoAddress::NoCode:
            return "コードページ 932 にない文字";
        case NoAddress::OutsideTable:
            break;
    }
    return "ハッシュ値 " + (hash ? SignedDecimal(*hash) : std::string("?")) + " は範囲外";
}

// Whether letters and keys compare as the alphabet's order: the key is one of "A" to "Z".
bool IsCapitalLetter(std::string_view key) {
    return key.size() == 1 && key.front() >= 'A' && key.front() <= 'Z';
}

// The character codes by which a text compares (UTF-8 compares in the order of code points),
// in decimal: "(77)", "(65 66)" for two characters; empty where the text has a byte that is no
// character.
std::string CodesOf(std::string_view text) {
    // Each character's code is given in decimal: "AB" gives "(65 66)". An empty text gives an
    // empty string, and so does any byte that is not a character, even after some codes have been
    // written.
    std::string codes;
    while (!text.empty()) {
        const Utf8Character character = FirstCharacter(text);
        if (!character.code) {
            return {};
        }
        codes += codes.empty() ? '(' : ' ';
        codes += Decimal(static_cast<int>(*character.code));
        text.remove_prefix(character.length);
    }
    return codes.empty() ? codes : codes + ")";
}

// 「「M」は「C」」, or with the codes that decide the order where the key is no capital letter:
// 「「M」(77) は「a」(97) 」.
std::string OrderedPair(std::string_view letter, std::string_view key, const TableTerms& terms) {
    const std::string letterCodes = CodesOf(letter);
    const std::string keyCodes = CodesOf(key);
    // A single capital letter against the alphabet's letters needs no codes to explain the order.
    // Where either side has no codes, as with an empty key, the plain wording is kept.
    if (IsCapitalLetter(key) || letterCodes.empty() || keyCodes.empty()) {
        return Quoted(letter) + "は" + KeyWords(key, terms);
    }
    return Quoted(letter) + letterCodes + " は" + Quoted(key) + keyCodes + " ";
}

// What the probe's comparison means for the search, as a sentence.
std::string ProbeLine(const Probe& p, std::string_view key, const TableTerms& terms) {
    // The linear search has three outcomes: no match, so it moves on; a match at the sentinel's
    // address, so the key is not stored; or a real match. A binary probe names its range and
    // middle, then the side from LetterGreater. It either narrows to p.next or, where p.next is
    // empty (low above high, such as 1〜0), says no range is left. The hash probe falls through the
    // switch to a single match or no-match sentence.
    std::string line = Decimal(p.number) + "回目: ";
    const std::string letter = Quoted(p.letter);
    const std::string is = letter + "は" + KeyWords(key, terms);
    switch (p.method) {
        case SearchMethod::Linear:
            if (p.comparison != Comparison::Equal) {
                return line + "アドレス " + Decimal(p.address) + " の" + is +
                       "と一致しないので、次へ進みます。";
            }
            if (p.address == terms.Sentinel()) {
                return line + "アドレス " + Decimal(p.address) + " は番兵" + letter +
                       "。番兵で止まったので、" + KeyWords(key, terms) + "は格納されていません。";
            }
            return line + "アドレス " + Decimal(p.address) + " の" + is + "と一致しました。";
        case SearchMethod::Binary: {
            line += "範囲 " + Range(p.range) + " の中央 " + Decimal(p.address) + letter + "。";
            if (p.comparison == Comparison::Equal) {
                return line + is + "と一致しました。";
            }
            line += OrderedPair(p.letter, key, terms) +
                    (p.comparison == Comparison::LetterGreater ? "より大きい" : "より小さい");
            return line + (p.next.low <= p.next.high
                               ? "ので、範囲を " + Range(p.next) + " に狭めます。"
                               : "ので、調べる範囲がなくなりました。");
        }
        case SearchMethod::Hash:
            break;
    }
    return line + "アドレス " + Decimal(p.address) + " の" + is +
           (p.comparison == Comparison::Equal ? "と一致しました。" : "と一致しません。");
}

// The same decision in a few words, for a CSV cell.
std::string ProbeDecision(const Probe& p, const TableTerms& terms) {
    // Stopping at the sentinel counts as Equal, so it is told apart by its address, and only for
    // the linear search. The linear and hash searches report any other outcome as plain no match.
    // Only a binary probe adds its side and the next range.
    if (p.comparison == Comparison::Equal) {
        return p.method == SearchMethod::Linear && p.address == terms.Sentinel() ? "番兵で停止"
                                                                                 : "一致";
    }
    if (p.method != SearchMethod::Binary) {
        return "不一致";
    }
    const std::string side = p.comparison == Comparison::LetterGreater ? "大きい" : "小さい";
    return side + (p.next.low <= p.next.high ? "（次は " + Range(p.next) + "）" : "（範囲なし）");
}

// 「予想: 5。不正解です。正しくは 6 です。」
std::string PredictionLine(const PredictionOutcome& o) {
    using namespace prediction_texts;
    // No prediction gives the "don't know" text with the correct answer. Otherwise the text is the
    // right remark, or the wrong one with the answer.
    if (!o.predicted) {
        return "予想: " + std::string(kDontKnow) + "。" + Correction(o.answer);
    }
    return "予想: " + Decimal(*o.predicted) + "。" +
           (o.Right() ? std::string(kRight) : Wrong(o.answer));
}

std::string PredictionCell(const PredictionOutcome& o) {
    if (!o.predicted) {
        return std::string(prediction_texts::kDontKnow);
    }
    return Decimal(*o.predicted) + (o.Right() ? " 正解" : " 不正解");
}

}  // namespace

// Each line is tagged with count_.Current() and the step given, then changed_ is called if it has
// been set. The step is the probe number for a probe, or kResultStep for a result.
void SearchRecord::Add(RecordLine::Kind kind, std::string text, int step) {
    lines_.push_back({kind, std::move(text), {count_.Current(), step}});
    if (changed_) {
        changed_();
    }
}

// Null before any search, after SearchFinished and after Clear, so the per-search events below
// drop anything that arrives then.
SearchRecord::Search* SearchRecord::Current() {
    return open_ && !searches_.empty() ? &searches_.back() : nullptr;
}

std::string SearchRecord::RunningScore() const {
    return prediction_texts::RunningScore(total_.asked, total_.right);
}

std::string SearchRecord::Text() const {
    std::string text;
    for (const RecordLine& line : lines_) {
        text += line.text + "\n";
    }
    return text;
}

// The header is followed, for each search, by one row with its reason where it made no probes, one
// row per probe, and a score row once it has been scored. The result is repeated on every row.
std::string SearchRecord::Csv() const {
    std::string rows = csv::Row({"探索法", "探索文字", "回", "アドレス", "格納文字", "下限", "上限",
                                 "判定", "予想", "結果"});
    for (const Search& search : searches_) {
        // A search saved while it runs says so, rather than read as one that found nothing.
        const bool running = open_ && &search == &searches_.back() && search.result.empty();
        const std::string& result = running ? kStillSearching : search.result;
        const std::string method(MethodName(search.method));
        const std::string key = Quoted(search.key, "", "");
        if (search.rows.empty()) {
            rows += csv::Row({method, key, "", "", "", "", "", search.reason, "", result});
        }
        for (const Row& row : search.rows) {
            // A prediction belongs to the probe of the address it asked for.
            const auto prediction =
                std::find_if(search.predictions.begin(), search.predictions.end(),
                             [&](const PredictionOutcome& o) { return o.answer == row.address; });
            rows +=
                csv::Row({method, key, Decimal(row.probe), Decimal(row.address),
                          Quoted(row.letter, "", ""), row.range ? Decimal(row.range->low) : "",
                          row.range ? Decimal(row.range->high) : "", row.decision,
                          prediction != search.predictions.end() ? PredictionCell(*prediction) : "",
                          result});
        }
        if (!search.score.empty()) {
            rows += csv::Row({method, key, "", "", "", "", "", "", search.score, result});
        }
    }
    return rows;
}

// maximumsOpen_ is reset too, so the next maximum prediction opens with its heading again.
void SearchRecord::Clear() {
    // Their room too: a clear gives the memory back.
    lines_ = std::vector<RecordLine>();
    searches_ = std::vector<Search>();
    total_ = {};
    open_ = false;
    maximumsOpen_ = false;
    if (changed_) {
        changed_();
    }
}

void SearchRecord::SearchStarted(SearchMethod method, std::string_view key) {
    // Only the method and key are set; the probe rows, predictions, hash, reason, result and score
    // start empty. The sentinel line follows the heading at once, because the linear search places
    // the sentinel before its first probe.
    searches_.push_back({method, std::string(key), {}, {}, {}, {}, {}, {}});
    open_ = true;
    Add(RecordLine::Kind::Heading, Heading(method, key, terms_));
    if (method == SearchMethod::Linear) {
        Add(RecordLine::Kind::Step, SentinelSet(key, terms_));
    }
}

void SearchRecord::Predicted(const PredictionOutcome& outcome) {
    if (Search* search = Current()) {
        search->predictions.push_back(outcome);
        Add(RecordLine::Kind::Prediction, PredictionLine(outcome));
    }
}

// Scoring arrives after SearchFinished has closed the search, so this uses the last search
// directly rather than Current(). The score also goes into the running totals.
void SearchRecord::Scored(const PredictionScore& score) {
    // The search is over by now; a clear since has left nothing to score.
    if (!searches_.empty()) {
        Search* search = &searches_.back();
        search->score = prediction_texts::Score(score.asked, score.right);
        total_.asked += score.asked;
        total_.right += score.right;
        Add(RecordLine::Kind::Score, search->score);
    }
}

// The heading is written once for each run of maximum predictions. ScoredMaximums ends the run,
// and the next prediction opens a new heading.
void SearchRecord::PredictedMaximum(const MaximumPrediction& outcome) {
    if (!maximumsOpen_) {
        maximumsOpen_ = true;
        Add(RecordLine::Kind::Heading, prediction_texts::MaximumHeading());
    }
    Add(RecordLine::Kind::Prediction, prediction_texts::MaximumLine(outcome));
}

void SearchRecord::ScoredMaximums(const PredictionScore& score) {
    maximumsOpen_ = false;
    // Maximum predictions count in the same totals as the per-search ones, so RunningScore covers
    // both.
    total_.asked += score.asked;
    total_.right += score.right;
    Add(RecordLine::Kind::Score, prediction_texts::Score(score.asked, score.right));
}

void SearchRecord::HashComputed(const HashArithmetic& arithmetic) {
    if (Search* search = Current()) {
        // The hash is kept so that a following NoAddressFound for OutsideTable can name it. The
        // code line comes before the arithmetic line.
        search->hash = arithmetic.hash;
        Add(RecordLine::Kind::Step, CodeLine(search->key, arithmetic.code));
        Add(RecordLine::Kind::Step, HashLine(arithmetic, terms_.hash));
    }
}

void SearchRecord::NoAddressFound(NoAddress reason) {
    if (Search* search = Current()) {
        // The reason fills the decision cell of the CSV row of a search that made no probes.
        search->reason = NoAddressDecision(reason, search->hash, terms_);
        Add(RecordLine::Kind::Step, NoAddressLine(reason, search->key, search->hash, terms_));
    }
}

void SearchRecord::Probed(const Probe& probe) {
    if (Search* search = Current()) {
        // The range is kept only for binary probes, so the bounds columns of the other methods
        // stay empty.
        search->rows.push_back(
            {probe.number, probe.address, probe.letter,
             probe.method == SearchMethod::Binary ? std::optional(probe.range) : std::nullopt,
             ProbeDecision(probe, terms_)});
        Add(RecordLine::Kind::Step, ProbeLine(probe, search->key, terms_), probe.number);
    }
}

void SearchRecord::ResultReached(std::string_view text) {
    if (Search* search = Current()) {
        search->result = text;
        Add(RecordLine::Kind::Result, std::string(text), StepTag::kResultStep);
    }
}

// Remark adds to the last search even after it has finished, and is dropped when no search has
// been recorded.
void SearchRecord::Remark(std::string text) {
    if (!searches_.empty()) {
        Add(RecordLine::Kind::Step, std::move(text));
    }
}

void SearchRecord::SearchFinished() {
    // Events that go through Current() are ignored from here until the next SearchStarted; Scored
    // and Remark still reach this search.
    open_ = false;
}

}  // namespace quorvane
