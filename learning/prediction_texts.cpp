/*
 * Builds the Japanese texts of the prediction mode: the questions, the explanations of a middle, a
 * hash value and a stopping address, the verdicts that go before them, and the scores. Each
 * function only formats the figures it is given, through Decimal, Grouped and Quoted, so an
 * explanation shows exactly the numbers its caller took from the search. Feedback and
 * MaximumFeedback join a verdict to an explanation and leave the verdict out when the learner
 * skipped the question.
 */
#include "prediction_texts.h"

#include "hash_search.h"
#include "messages.h"
#include "storage_table.h"
#include "text_style.h"

namespace quorvane::prediction_texts {

using messages::Decimal;
using text_style::Grouped;
using text_style::Quoted;

namespace {

// 「10 回」
std::string Times(int count) {
    // Grouped puts separators in large counts, as 1,000 in the header's examples.
    return Grouped(std::int64_t{count}) + " 回";
}

}  // namespace

std::string Question(SearchMethod method, std::string_view key, std::optional<int> code,
                     const TableTerms& terms) {
    // Only the binary and hash searches ask for the next probe's address; the linear search leaves
    // the switch and gets the stopping question instead.
    switch (method) {
        case SearchMethod::Binary:
            return std::string(kPredictMiddle);
        case SearchMethod::Hash:
            // A key whose code is empty is shown with code 0 here. The offset and modulus come
            // from the caller's terms, so a table with other hash figures gets its own arithmetic
            // in the question.
            return text_style::QuotedFirstCharacter(key) + "の文字コードは " +
                   Decimal(code.value_or(0)) + " です。ハッシュ値は (文字コード + " +
                   Decimal(terms.hash.offset) + ") を " + Decimal(terms.hash.modulus) +
                   " で割った余りに 1 を足した数です。調べるアドレスは？";
        case SearchMethod::Linear:
            break;
    }
    return std::string(kPredictStop);
}

std::string CueDescription(int address) {
    return "アドレス " + Decimal(address);
}

std::string TypeAnAddress(int last) {
    return Decimal(kFirstAddress) + "〜" + Decimal(last) + " のアドレスを入力して下さい。";
}

std::string NotANumber(std::string_view typed, int last) {
    return Quoted(typed) + "は整数ではありません。" + TypeAnAddress(last);
}

std::string NotAnAddress(std::string_view number, int last) {
    return std::string(number) + " というアドレスはありません。" + TypeAnAddress(last);
}

std::string MiddleExplanation(AddressRange range, int middle) {
    const int sum = range.low + range.high;
    // 「÷」 is the notation's division that drops the fraction; the exact half, a fraction, is
    // written with 「/」.
    std::string text = "範囲 " + Decimal(range.low) + "〜" + Decimal(range.high) + " の中央は (" +
                       Decimal(range.low) + " + " + Decimal(range.high) +
                       ") ÷ 2 = " + Decimal(middle) + " です";
    // Only an odd sum has a half to drop. For 1〜26 the sum is 27, and 27 / 2 gives 13 in integer
    // division, so the note reads 13.5. For 1〜27 the sum is 28, and no note is added.
    if (sum % 2 != 0) {
        text += "（" + Decimal(sum) + " / 2 = " + Decimal(sum / 2) + ".5 の小数点以下を切り捨て）";
    }
    return text + "。";
}

std::string HashExplanation(const HashArithmetic& arithmetic, HashFunction function) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string text = "(";
    text += Decimal(arithmetic.code) + " + " + Decimal(function.offset) + ") を " +
            Decimal(function.modulus) + " で割った余りは " + Decimal(arithmetic.remainder) +
            "、それに 1 を足して " + Decimal(arithmetic.hash) + " です。";
    return text;
}

std::string StopExplanation(std::string_view key, int address, std::optional<int> predicted,
                            const TableTerms& terms) {
    // A stop at the sentinel's address means the key is absent, so this text replaces the
    // found-at-address text rather than adding to it.
    if (address == terms.Sentinel()) {
        return Quoted(key) + "は表に無いので、番兵を置いたアドレス " + Decimal(address) +
               " で止まります。";
    }
    std::string text =
        Quoted(key) + "はアドレス " + Decimal(address) + " にあるので、そこで止まります。";
    // The extra sentence goes only to a learner who guessed the sentinel for a stored key. An
    // empty prediction never equals an address, so a skipped question gets no extra sentence.
    if (predicted == terms.Sentinel()) {
        text += "番兵を置いたアドレス " + Decimal(terms.Sentinel()) +
                " まで進むのは、表に無いときだけです。";
    }
    return text;
}

std::string Correction(int answer) {
    return "正しくは " + Decimal(answer) + " です。";
}

std::string Wrong(int answer) {
    return std::string(kWrong) + Correction(answer);
}

std::string Feedback(const PredictionOutcome& outcome, std::string_view explanation) {
    std::string verdict;
    // When the question was skipped, predicted is empty and the verdict stays empty, so only the
    // explanation is returned.
    if (outcome.predicted) {
        verdict = outcome.Right() ? std::string(kRight) : Wrong(outcome.answer);
    }
    return verdict.append(explanation);
}

std::string MaximumQuestion(int keys) {
    return "データが " + Grouped(std::int64_t{keys}) +
           " 個のとき、二分探索のいちばん多い回数は何回ですか？";
}

std::string PowersOfTwo(int keys, int most) {
    // Each probe leaves less than half of the range: `most` probes cover keys below 2^most.
    const std::int64_t power = std::int64_t{1} << most;
    // Zero exactly when keys has a single bit set. Example: for 1,024 keys and 11 probes, 2,048 is
    // larger than 1,024; for 1,000 keys and 10 probes, 1,024 is at least 1,000.
    const bool exact = (keys & (keys - 1)) == 0;  // a power of two needs the next one
    return "2 を " + Decimal(most) + " 回掛けると " + Grouped(power) + " で、" +
           Grouped(std::int64_t{keys}) + (exact ? " より大きくなるので " : " 以上になるので ") +
           Times(most) + "です。";
}

std::string MaximumFeedback(const MaximumPrediction& outcome) {
    std::string verdict;
    if (outcome.predicted) {
        verdict = outcome.Right()
                      ? std::string(kRight)
                      : std::string(kWrong) + "正しくは " + Times(outcome.answer) + "です。";
    }
    // The powers of two explain the measured answer, not the learner's guess, so they follow the
    // verdict whether it was right, wrong or skipped.
    return verdict + PowersOfTwo(outcome.keys, outcome.answer);
}

std::string MaximumHeading() {
    return "データの大きさ　二分探索のいちばん多い回数";
}

std::string MaximumLine(const MaximumPrediction& outcome) {
    std::string line = "予想: " + Grouped(std::int64_t{outcome.keys}) + " 個のとき ";
    // A skipped question is recorded as わからない with the correct count, and with no 正解 or 不正解
    // verdict.
    if (!outcome.predicted) {
        return line + std::string(kDontKnow) + "。正しくは " + Times(outcome.answer) + "です。";
    }
    line += Times(*outcome.predicted) + "。";
    return line + (outcome.Right()
                       ? std::string(kRight)
                       : std::string(kWrong) + "正しくは " + Times(outcome.answer) + "です。");
}

std::string TypeACount() {
    return "1 以上の回数を入力して下さい。";
}

std::string Score(int asked, int right) {
    return "予想 " + Decimal(asked) + " 回中 " + Decimal(right) + " 回正解";
}

// Differs from Score only by 通算. The caller decides which totals it passes.
std::string RunningScore(int asked, int right) {
    return "予想 通算 " + Decimal(asked) + " 回中 " + Decimal(right) + " 回正解";
}

}  // namespace quorvane::prediction_texts
