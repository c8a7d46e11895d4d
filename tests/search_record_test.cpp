// The record of the searches, against the recording display: its lines, when they arrive, its
// CSV, and for a wide sweep of keys every line checked against what the display shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "binary_search.h"
#include "hash_search.h"
#include "key_code.h"
#include "lesson_walk.h"
#include "linear_search.h"
#include "predictor.h"
#include "recording_display.h"
#include "search_methods.h"
#include "search_record.h"
#include "text_style.h"
#include "utf8.h"

namespace quorvane {
namespace {

using testing::RecordingDisplay;
using Lines = std::vector<std::string>;
using Search = quorvane::Search;

// As a signed 16-bit code this key is negative, so its hash misses the table: -32096 + 13 =
// -32083, whose remainder by 26 is -25, and adding 1 gives -24, outside addresses 1 to 26.
const std::string kHiraganaA = "\xE3\x81\x82";  // あ, 0x82A0: hash -24
// Its hash lands inside the table on a letter that is not the key: -30017 + 13 = -30004, which
// leaves remainder 0, so the hash is 1, and address 1 holds A.
const std::string kKan = "\xE6\xBC\xA2";        // 漢, 0x8ABF: hash 1
// KeyCode gives no value for this key, so the hash search stops before any arithmetic line or
// probe.
const std::string kHangul = "\xED\x95\x9C";     // 한, not in code page 932
// The pause text that the binary and linear searches show after each probe; Auditor::Check tells
// step prompts from the others by matching this text exactly.
const std::string kStepPause = "確認したらOKを押して下さい。";

// Keeps only each line's text, in record order, so that whole records compare against plain string
// lists; line kinds are checked separately.
std::vector<std::string> Texts(const SearchRecord& record) {
    std::vector<std::string> texts;
    for (const RecordLine& line : record.Lines()) {
        texts.push_back(line.text);
    }
    return texts;
}

// Finds the SearchMethod whose SearchOf gives this search by scanning kSearchMethods; a search
// matching none of them runs as Linear.
SearchMethod MethodOf(Search search) {
    for (const SearchMethod method : kSearchMethods) {
        if (SearchOf(method) == search) {
            return method;
        }
    }
    return SearchMethod::Linear;
}

// Runs one search for the key in the lesson, answering its questions from `answers` (the
// prediction mode is on where there are any).
void Record(Search search, const std::string& key, Lesson& lesson,
            std::deque<std::optional<int>> answers = {}) {
    // The display lives only for this one search, while the record belongs to the lesson, so
    // calling Record again on the same lesson appends to the same record.
    RecordingDisplay display(key);
    testing::WalkLesson(lesson, MethodOf(search), display, std::move(answers));
}

// The full record of a linear search for a key not in the A to Z table: heading, sentinel placed
// at 27, 26 mismatches, the stop at the sentinel, then the result line.
Lines LinearToSentinel(const std::string& key) {
    Lines lines{"線形探索法　探索文字「" + key + "」",
                "アドレス 27 に番兵として「" + key + "」を置きます。"};
    // Address i holds letter 'A' + i - 1; for example, i = 3 gives address 3 holding C.
    for (int i = 1; i <= 26; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back(n + "回目: アドレス " + n + " の「" + std::string(1, char('A' + i - 1)) +
                        "」は「" + key + "」と一致しないので、次へ進みます。");
    }
    // The 27th probe reaches the sentinel's address, so a missing key always costs 27 probes in
    // this table.
    lines.push_back("27回目: アドレス 27 は番兵「" + key + "」。番兵で止まったので、「" + key +
                    "」は格納されていません。");
    lines.emplace_back("該当無し");
    return lines;
}

// One parameterised case: a name used both as the test's name and by PrintTo, the search to run,
// its key, and every line text expected in order.
struct RecordCase {
    const char* name;
    Search search;
    std::string key;
    Lines lines;
};

// gtest prints a parameter with this when a case fails; only the name is printed, keeping the long
// expected line lists out of the output.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordLines : public ::testing::TestWithParam<RecordCase> {};

// Besides the texts, the first line must be a Heading and the last a Result, since later code
// tells lines apart by kind.
TEST_P(RecordLines, SayEveryStepInWords) {
    Lesson lesson;
    // The reference is taken before the search runs; the record is owned by the lesson and fills
    // during Record.
    SearchRecord& record = lesson.Record();
    Record(GetParam().search, GetParam().key, lesson);
    EXPECT_EQ(Texts(record), GetParam().lines);
    EXPECT_EQ(record.Lines().front().kind, RecordLine::Kind::Heading);
    EXPECT_EQ(record.Lines().back().kind, RecordLine::Kind::Result);
}

// Binary midpoints come from (low + high) / 2: for C, (1 + 26) / 2 = 13 gives M, then (1 + 12) / 2
// = 6 gives F, then (1 + 5) / 2 = 3 gives C, found in 3 probes. The final lambda turns each case's
// name into its test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Searches, RecordLines,
    ::testing::Values(
        RecordCase{"BinaryForC",
                   BinarySearch,
                   "C",
                   {"２分探索法　探索文字「C」",
                    "1回目: 範囲 1〜26 の中央 13「M」。「M」は「C」より大きいので、範囲を 1〜12 "
                    "に狭めます。",
                    "2回目: 範囲 1〜12 の中央 6「F」。「F」は「C」より大きいので、範囲を 1〜5 "
                    "に狭めます。",
                    "3回目: 範囲 1〜5 の中央 3「C」。「C」は「C」と一致しました。",
                    "3 番目に存在( 3 回で探索しました)"}},
        // A key that is no capital letter: the codes say why one is smaller.
        RecordCase{
            "BinaryForALowerCaseLetter",
            BinarySearch,
            "a",
            {"２分探索法　探索文字「a」",
             "1回目: 範囲 1〜26 の中央 13「M」。「M」(77) は「a」(97) より小さいので、範囲を "
             "14〜26 に狭めます。",
             "2回目: 範囲 14〜26 の中央 20「T」。「T」(84) は「a」(97) より小さいので、範囲を "
             "21〜26 に狭めます。",
             "3回目: 範囲 21〜26 の中央 23「W」。「W」(87) は「a」(97) より小さいので、範囲を "
             "24〜26 に狭めます。",
             "4回目: 範囲 24〜26 の中央 25「Y」。「Y」(89) は「a」(97) より小さいので、範囲を "
             "26〜26 に狭めます。",
             "5回目: 範囲 26〜26 の中央 26「Z」。「Z」(90) は「a」(97) より小さいので、"
             "調べる範囲がなくなりました。",
             "該当無し"}},
        RecordCase{"BinaryForTheEmptyKey",
                   BinarySearch,
                   "",
                   {"２分探索法　探索文字（空）",
                    "1回目: 範囲 1〜26 の中央 13「M」。「M」は空の探索文字より大きいので、範囲を "
                    "1〜12 に狭めます。",
                    "2回目: 範囲 1〜12 の中央 6「F」。「F」は空の探索文字より大きいので、範囲を "
                    "1〜5 に狭めます。",
                    "3回目: 範囲 1〜5 の中央 3「C」。「C」は空の探索文字より大きいので、範囲を "
                    "1〜2 に狭めます。",
                    "4回目: 範囲 1〜2 の中央 1「A」。「A」は空の探索文字より大きいので、"
                    "調べる範囲がなくなりました。",
                    "該当無し"}},
        RecordCase{"LinearFindingB",
                   LinearSearch,
                   "B",
                   {"線形探索法　探索文字「B」", "アドレス 27 に番兵として「B」を置きます。",
                    "1回目: アドレス 1 の「A」は「B」と一致しないので、次へ進みます。",
                    "2回目: アドレス 2 の「B」は「B」と一致しました。",
                    "2 番目に存在( 2 回で探索しました)"}},
        RecordCase{"LinearReachingTheSentinel", LinearSearch, "a", LinearToSentinel("a")},
        RecordCase{"HashForAStoredLetter",
                   HashSearch,
                   "G",
                   {"ハッシュ表探索　探索文字「G」", "シフトJISの文字コード: 「G」は 71 (0x47)。",
                    "ハッシュ値: (71 + 13) = 84、26 で割ると商 3、余り 6、それに 1 を足して 7。",
                    "1回目: アドレス 7 の「G」は「G」と一致しました。", "7 番目に存在"}},
        RecordCase{
            "HashDoubleByteOutsideTheTable",
            HashSearch,
            kHiraganaA,
            {"ハッシュ表探索　探索文字「あ」",
             "シフトJISの文字コード: 「あ」は 33440 (0x82A0)。符号付き 16 ビットでは -32096。",
             "ハッシュ値: (-32096 + 13) = -32083、26 で割ると商 -1233、余り -25"
             "（余りは割られる数と同じ符号）、それに 1 を足して -24。",
             "ハッシュ値 -24 はアドレス 1〜26 の外なので、どのアドレスも調べません。", "該当無し"}},
        RecordCase{"HashDoubleByteInsideTheTable",
                   HashSearch,
                   kKan,
                   {"ハッシュ表探索　探索文字「漢」",
                    "シフトJISの文字コード: 「漢」は 35519 (0x8ABF)。符号付き 16 ビットでは "
                    "-30017。",
                    "ハッシュ値: (-30017 + 13) = -30004、26 で割ると商 -1154、余り 0、"
                    "それに 1 を足して 1。",
                    "1回目: アドレス 1 の「A」は「漢」と一致しません。", "該当無し"}},
        RecordCase{"HashForTheEmptyKey",
                   HashSearch,
                   "",
                   {"ハッシュ表探索　探索文字（空）",
                    "探索文字が空なので文字コードがなく、ハッシュ値を求められません。"
                    "どのアドレスも調べません。",
                    "該当無し"}},
        RecordCase{"HashWithoutACodePage932Code",
                   HashSearch,
                   kHangul,
                   {"ハッシュ表探索　探索文字「한」",
                    "「한」はシフトJIS（コードページ 932）にない文字なので、ハッシュ値を求められ"
                    "ません。どのアドレスも調べません。",
                    "該当無し"}},
        RecordCase{"HashForMalformedText",
                   HashSearch,
                   "\xFF",
                   {"ハッシュ表探索　探索文字「\\xFF」",
                    "「\\xFF」は文字として読めないので、ハッシュ値を求められません。"
                    "どのアドレスも調べません。",
                    "該当無し"}},
        // A line break in the key would break the line: it is shown by its code point.
        RecordCase{"HashForALineFeed",
                   HashSearch,
                   "\n",
                   {"ハッシュ表探索　探索文字「U+000A」",
                    "シフトJISの文字コード: 「U+000A」は 10 (0x0A)。",
                    "ハッシュ値: (10 + 13) = 23、26 で割ると商 0、余り 23、それに 1 を足して 24。",
                    "1回目: アドレス 24 の「X」は「U+000A」と一致しません。", "該当無し"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each step's line is there before its prompt: with a window showing the record, the learner
// reads the step while its prompt waits.
TEST(SearchRecord, TellsEachStepBeforeItsPrompt) {
    // In order, "+" stands for each record change and "[text]" for each prompt. Binary C, for
    // example, makes two changes (heading and first step) before the first pause. Hash G makes
    // four changes (heading, code, hash, probe) before its hash prompt.
    const struct {
        Search search;
        std::string key;
        Lines order;  // lines as "+", prompts as "[text]"
    } cases[] = {
        {BinarySearch,
         "C",
         {"+", "+", "[" + kStepPause + "]", "+", "[" + kStepPause + "]", "+",
          "[" + kStepPause + "]", "+", "[3 番目に存在( 3 回で探索しました)]"}},
        {HashSearch,
         "G",
         {"+", "+", "+", "+", "[ハッシュ値は 7 です。確認したらOKを押して下さい。]", "+",
          "[7 番目に存在]"}},
        {HashSearch, kHiraganaA, {"+", "+", "+", "+", "+", "[該当無し]"}},
    };
    // Each case gets its own display and lesson, so no changes or calls carry over between cases.
    for (const auto& c : cases) {
        RecordingDisplay display(c.key);
        Lesson lesson;
        SearchRecord& record = lesson.Record();
        // The change callback writes "+" into the same call log as the prompts, so the log shows
        // how many record changes came before each prompt.
        record.SetChanged([&] { display.Note("+"); });
        testing::WalkLesson(lesson, MethodOf(c.search), display);

        Lines order;
        // Only the "+" notes and the bracketed prompt calls are kept; colour, letter and counter
        // calls are dropped from the comparison.
        for (const std::string& call : display.Calls()) {
            if (call == "+" || call.front() == '[') {
                order.push_back(call);
            }
        }
        EXPECT_EQ(order, c.order) << c.key;
    }
}

// Binary C takes three answers: 13 is correct, 5 is wrong (the midpoint was 6), and nullopt means
// "don't know", which gives 1 correct out of 3. Linear B takes one wrong answer, 3, where 2 was
// right.
TEST(SearchRecord, WritesEachPredictionOnALineAndInItsProbesRowAndTheScoreAfterTheResult) {
    Lesson lesson;
    SearchRecord& record = lesson.Record();
    // The binary search asks its prediction before each probe, so each prediction line comes just
    // before the step line it predicts.
    Record(BinarySearch, "C", lesson, {13, 5, std::nullopt});
    Record(LinearSearch, "B", lesson, {3});

    EXPECT_EQ(Texts(record),
              (Lines{"２分探索法　探索文字「C」", "予想: 13。正解です。",
                     "1回目: 範囲 1〜26 の中央 13「M」。「M」は「C」より大きいので、範囲を 1〜12 "
                     "に狭めます。",
                     "予想: 5。不正解です。正しくは 6 です。",
                     "2回目: 範囲 1〜12 の中央 6「F」。「F」は「C」より大きいので、範囲を 1〜5 "
                     "に狭めます。",
                     "予想: わからない。正しくは 3 です。",
                     "3回目: 範囲 1〜5 の中央 3「C」。「C」は「C」と一致しました。",
                     "3 番目に存在( 3 回で探索しました)", "予想 3 回中 1 回正解",
                     "線形探索法　探索文字「B」", "アドレス 27 に番兵として「B」を置きます。",
                     "1回目: アドレス 1 の「A」は「B」と一致しないので、次へ進みます。",
                     "2回目: アドレス 2 の「B」は「B」と一致しました。",
                     "予想: 3。不正解です。正しくは 2 です。", "2 番目に存在( 2 回で探索しました)",
                     "予想 1 回中 0 回正解"}));
    // Index 1 is the first prediction; the step lines, predictions and result fill indexes 2 to 7,
    // so index 8 is binary's score line, right after its result.
    EXPECT_EQ(record.Lines()[1].kind, RecordLine::Kind::Prediction);
    EXPECT_EQ(record.Lines()[8].kind, RecordLine::Kind::Score);

    // Every CSV row of a search ends with that search's result text, including the rows for probes
    // made before the result was known.
    const std::string found3 = "3 番目に存在( 3 回で探索しました)";
    const std::string found2 = "2 番目に存在( 2 回で探索しました)";
    // The CSV has one row per probe, with the prediction in its own column, plus a score row whose
    // step columns are empty. Every row ends with CRLF. Linear rows leave the range bounds empty,
    // and linear's prediction sits on the row of probe 2, where it was made.
    EXPECT_EQ(record.Csv(),
              "探索法,探索文字,回,アドレス,格納文字,下限,上限,判定,予想,結果\r\n"
              "２分探索法,C,1,13,M,1,26,大きい（次は 1〜12）,13 正解," +
                  found3 +
                  "\r\n"
                  "２分探索法,C,2,6,F,1,12,大きい（次は 1〜5）,5 不正解," +
                  found3 +
                  "\r\n"
                  "２分探索法,C,3,3,C,1,5,一致,わからない," +
                  found3 +
                  "\r\n"
                  "２分探索法,C,,,,,,,予想 3 回中 1 回正解," +
                  found3 +
                  "\r\n"
                  "線形探索法,B,1,1,A,,,不一致,," +
                  found2 +
                  "\r\n"
                  "線形探索法,B,2,2,B,,,一致,3 不正解," +
                  found2 +
                  "\r\n"
                  "線形探索法,B,,,,,,,予想 1 回中 0 回正解," +
                  found2 + "\r\n");
}

// The running total counts every prediction since start-up or the last clear; searches without
// predictions add nothing.
TEST(SearchRecord, KeepsARunningTotalOfPredictionsUntilCleared) {
    // The running score lives on the record, and a fresh record starts at 0 of 0.
    Lesson lesson;
    SearchRecord& record = lesson.Record();
    EXPECT_EQ(record.RunningScore(), "予想 通算 0 回中 0 回正解");
    // Answers 13, 6 and 3 are binary C's true midpoints, so all 3 are correct. Hash G with no
    // answers adds nothing, and answer 8 for hash G (true hash 7) is wrong, which gives 4
    // questions with 3 correct.
    Record(BinarySearch, "C", lesson, {13, 6, 3});
    Record(HashSearch, "G", lesson);
    Record(HashSearch, "G", lesson, {8});
    EXPECT_EQ(record.RunningScore(), "予想 通算 4 回中 3 回正解");

    // Clearing resets the running total as well as the lines.
    record.Clear();
    EXPECT_EQ(record.RunningScore(), "予想 通算 0 回中 0 回正解");
    // Linear a ends at the sentinel on probe 27, so the answer 27 is correct, giving 1 of 1.
    Record(LinearSearch, "a", lesson, {27});
    EXPECT_EQ(record.RunningScore(), "予想 通算 1 回中 1 回正解");
    // The per-search score line is distinct from the running total text checked just above.
    EXPECT_EQ(record.Lines().back().text, "予想 1 回中 1 回正解");
}

// A search that never probes still gets one row, with the reason in the judgement column.
TEST(SearchRecord, CsvHasARowPerProbeAndOneForASearchWithoutProbes) {
    Lesson lesson;
    SearchRecord& record = lesson.Record();
    Record(BinarySearch, "C", lesson);
    // あ's hash is -24, so its single row carries the out-of-range reason and no address.
    Record(HashSearch, kHiraganaA, lesson);
    // The empty key is written as （空） in the key column.
    Record(HashSearch, "", lesson);
    // The comma is wrapped in quotes as a CSV field; its hash is 44 + 13 = 57, remainder 5, plus 1
    // gives 6, the address of F.
    Record(HashSearch, ",", lesson);   // code 44: hash 6
    // A quote character is doubled inside a quoted field, giving four quote characters; its hash
    // is 34 + 13 = 47, remainder 21, plus 1 gives 22, the address of V.
    Record(HashSearch, "\"", lesson);  // code 34: hash 22
    // '[' is not among A to Z, so the search writes 26 mismatch rows and then a sentinel row at 27
    // marked as stopped.
    Record(LinearSearch, "[", lesson);

    const std::string found = "3 番目に存在( 3 回で探索しました)";
    std::string linear;
    // The 26 mismatch rows of the linear search for '[', one per address with the letter stored
    // there.
    for (int i = 1; i <= 26; ++i) {
        linear += "線形探索法,[," + std::to_string(i) + "," + std::to_string(i) + "," +
                  std::string(1, char('A' + i - 1)) + ",,,不一致,,該当無し\r\n";
    }
    EXPECT_EQ(record.Csv(),
              "探索法,探索文字,回,アドレス,格納文字,下限,上限,判定,予想,結果\r\n"
              "２分探索法,C,1,13,M,1,26,大きい（次は 1〜12）,," +
                  found +
                  "\r\n"
                  "２分探索法,C,2,6,F,1,12,大きい（次は 1〜5）,," +
                  found +
                  "\r\n"
                  "２分探索法,C,3,3,C,1,5,一致,," +
                  found +
                  "\r\n"
                  "ハッシュ表探索,あ,,,,,,ハッシュ値 -24 は範囲外,,該当無し\r\n"
                  "ハッシュ表探索,（空）,,,,,,探索文字が空,,該当無し\r\n"
                  "ハッシュ表探索,\",\",1,6,F,,,不一致,,該当無し\r\n"
                  "ハッシュ表探索,\"\"\"\",1,22,V,,,不一致,,該当無し\r\n" +
                  linear + "線形探索法,[,27,27,[,,,番兵で停止,,該当無し\r\n");
}

// Hash A records five lines, each firing the change callback once: heading, code, hash, probe and
// result. Its hash is 65 + 13 = 78, remainder 0, plus 1 gives 1, the address of A itself.
TEST(SearchRecord, ClearStartsAfreshAndSaysSo) {
    Lesson lesson;
    SearchRecord& record = lesson.Record();
    int changes = 0;
    record.SetChanged([&] { ++changes; });
    Record(HashSearch, "A", lesson);
    EXPECT_EQ(changes, 5);
    // Text ends every line with "\n", the last one included.
    EXPECT_EQ(record.Text(),
              "ハッシュ表探索　探索文字「A」\nシフトJISの文字コード: 「A」は 65 (0x41)。\n"
              "ハッシュ値: (65 + 13) = 78、26 で割ると商 3、余り 0、それに 1 を足して 1。\n"
              "1回目: アドレス 1 の「A」は「A」と一致しました。\n1 番目に存在\n");

    // Clear fires one more change and leaves the CSV as its header alone.
    record.Clear();
    EXPECT_EQ(changes, 6);
    EXPECT_TRUE(record.Empty());
    EXPECT_EQ(record.Text(), "");
    EXPECT_EQ(record.Csv(), "探索法,探索文字,回,アドレス,格納文字,下限,上限,判定,予想,結果\r\n");
    Record(HashSearch, "B", lesson);
    // After a clear, the next search's heading is again the record's first line.
    EXPECT_EQ(record.Lines().front().text, "ハッシュ表探索　探索文字「B」");
}

// A clear asked for while a search is walked (a question waits) is refused: the search goes on
// into the record, its steps and its procedure whole, and a CSV taken meanwhile says that it is
// still running rather than read as a search that probed nothing.
TEST(SearchRecord, AClearDuringASearchIsRefusedAndTheSearchStaysWhole) {
    Lesson lesson;
    const SearchRecord& record = lesson.Record();
    RecordingDisplay display("A");
    // With prediction mode on, binary stops for a question before every probe.
    lesson.SetPredictionMode(true);
    lesson.Start(SearchMethod::Binary, "A");
    int questions = 0;
    // Advance returns pauses until the walk ends; pauses that are not questions are passed over
    // without an answer.
    while (const std::optional<Pause> pause = lesson.Advance(display)) {
        if (pause->kind != Pause::Kind::Question) {
            continue;
        }
        // At the first question no probe has been recorded yet, so the CSV body after the header's
        // CRLF is a single in-progress row.
        if (++questions == 1) {
            EXPECT_EQ(record.Csv().substr(record.Csv().find("\r\n") + 2),
                      "２分探索法,A,,,,,,,,（探索中）\r\n");
        }
        // Clear must return false while a question waits; the search then carries on into the same
        // record.
        EXPECT_FALSE(lesson.Clear());
        lesson.Answer(std::nullopt);
    }
    // Binary A probes 13, 6, 3 and then 1, where A is found, so it asks four questions.
    EXPECT_EQ(questions, 4);
    EXPECT_EQ(Texts(record).back(), "予想 4 回中 0 回正解");
    EXPECT_EQ(record.RunningScore(), "予想 通算 4 回中 0 回正解");
    // Once the search has finished, no in-progress row is left in the CSV.
    EXPECT_EQ(record.Csv().find("（探索中）"), std::string::npos);
    EXPECT_TRUE(lesson.History().Find(1)->finished);
    EXPECT_EQ(lesson.Procedure().Latest()->step, std::nullopt);

    // With nothing waiting, Clear succeeds and empties both the record and the lesson's history.
    EXPECT_TRUE(lesson.Clear());
    EXPECT_TRUE(record.Empty());
    EXPECT_TRUE(lesson.History().Searches().empty());
}

// A key one cannot see is written as its code point, in the lines and the CSV alike; no
// direction control is left to turn a line round, and right-to-left letters are isolated so that
// the code after them stays in place.
TEST(SearchRecord, KeysOneCannotSeeAreWrittenAsCodePoints) {
    const struct {
        std::string key;
        std::string quoted;
    } cases[] = {
        {"A", "「A」"},
        {"\xE2\x80\x8B", "「U+200B」"},  // zero width space
        {"\xE2\x80\xAE", "「U+202E」"},  // right-to-left override
        {"\xE2\x81\xA6", "「U+2066」"},  // left-to-right isolate
        {"\xE2\x80\x8F", "「U+200F」"},  // right-to-left mark
        {"\xEF\xBB\xBF", "「U+FEFF」"},  // zero width no-break space
        {"\xC2\xAD", "「U+00AD」"},      // soft hyphen
        {" ", "「U+0020」"},
        {"\xE3\x80\x80", "「U+3000」"},         // ideographic blank
        {"A B", "「A B」"},                     // a blank between letters shows
        {"\xE2\x80\x8B ", "「U+200BU+0020」"},  // nothing to see but a blank
        {"\xE2\x80\xA8", "「U+2028」"},         // line separator
        {"\xF3\xA0\x80\x81", "「U+E0001」"},    // language tag
        {"\xE2\x80\xAE"
         "AB",
         "「U+202EAB」"},
        {"\xD7\x90", "「\xE2\x81\xA8\xD7\x90\xE2\x81\xA9」"},  // א, isolated
        {"\xFF", "「\\xFF」"},
    };
    // Quoted is checked directly first; the record lines below must then use the same forms.
    for (const auto& c : cases) {
        EXPECT_EQ(text_style::Quoted(c.key), c.quoted) << c.quoted;
    }

    Lesson lesson;
    SearchRecord& record = lesson.Record();
    Record(BinarySearch, "\xE2\x80\xAE", lesson);
    Record(LinearSearch, "\xD7\x90", lesson);
    EXPECT_EQ(record.Lines().at(0).text, "２分探索法　探索文字「U+202E」");
    EXPECT_EQ(record.Lines().at(1).text,
              "1回目: 範囲 1〜26 の中央 13「M」。「M」(77) は「U+202E」(8238) より小さいので、"
              "範囲を 14〜26 に狭めます。");
    EXPECT_EQ(record.Lines().at(8).text,
              "アドレス 27 に番兵として「\xE2\x81\xA8\xD7\x90\xE2\x81\xA9」を置きます。");
    // No line may hold the raw override character in any position.
    for (const RecordLine& line : record.Lines()) {
        EXPECT_EQ(line.text.find("\xE2\x80\xAE"), std::string::npos) << line.text;
    }
    // The CSV writes the key in the same code point form as the lines.
    EXPECT_NE(record.Csv().find("\r\n２分探索法,U+202E,1,13,M,1,26,"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Every line against the display, for a wide sweep of keys: at each prompt the record's last
// line must say what the cells show (the range's bounds green, the probe red, the letter
// there), what the hash arithmetic gives by this test's own sums, and the claims a line makes
// (the next range, found, not stored) must come true at the next prompt.

std::string Hex(unsigned value, int digits) {
    // "%0*X" pads with zeros to the width given and uses upper-case digits: Hex(0x47, 2) gives
    // "47" and Hex(0x2E, 4) gives "002E".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// A RecordingDisplay that checks, at each prompt, the record's newest line against the cells it
// currently shows. It collects mismatches in faults instead of failing at once, so that one sweep
// can report many keys together.
class Auditor : public RecordingDisplay {
public:
    // The display's search key is the UTF-8 encoding of the swept code point.
    Auditor(SearchMethod method, char32_t code, const SearchRecord& record)
        : RecordingDisplay(EncodeUtf8(code)), method_(method), code_(code), record_(record) {
        // How the key is written is checked on its own (KeysOneCannotSee...).
        quoted_ = text_style::Quoted(EncodeUtf8(code));
    }

    // The check runs before the prompt is passed on, since by then the step's line must already be
    // in the record.
    void Prompt(std::string_view text) override {
        Check(std::string(text));
        RecordingDisplay::Prompt(text);
    }

    // After the search: the heading, and the reason for a hash key without an address.
    void Finish() {
        // Finish is meant to run once the walk has ended, when the record holds the whole search.
        const std::vector<RecordLine>& lines = record_.Lines();
        Expect(lines.front().text == std::string(MethodNameOf()) + "　探索文字" + quoted_,
               "heading");
        // This applies only to a hash search that never reached its hash prompt, meaning it had no
        // code or a hash outside the table.
        if (method_ == SearchMethod::Hash && !probed_) {
            const std::optional<std::int16_t> code = KeyCode(EncodeUtf8(code_));
            // The last line is the result, so the reason is the line before it.
            const std::string reason = lines.at(lines.size() - 2).text;
            if (!code) {
                Expect(reason == quoted_ +
                                     "はシフトJIS（コードページ 932）にない文字なので、ハッシュ値を"
                                     "求められません。どのアドレスも調べません。",
                       "no-code reason");
            } else {
                // With a code but no probe, the lines from the end are: code line at size - 4,
                // hash line at size - 3, reason, then result.
                ExpectHashLines(*code, lines.size() - 4);
                Expect(reason == "ハッシュ値 " + std::to_string((*code + 13) % 26 + 1) +
                                     " はアドレス 1〜26 の外なので、どのアドレスも調べません。",
                       "outside reason");
            }
        }
    }

    // Each entry names the check that failed, the key as U+ hex, and the record's last line at
    // that moment.
    std::vector<std::string> faults;

private:
    // What the last checked line claimed about what comes next: no step yet, another probe, found,
    // or not stored. Later prompts are judged against it.
    enum class Claim { Start, Continue, Found, NotStored };

    [[nodiscard]] std::string_view MethodNameOf() const {
        return method_ == SearchMethod::Linear   ? "線形探索法"
               : method_ == SearchMethod::Binary ? "２分探索法"
                                                 : "ハッシュ表探索";
    }

    // Produces messages such as "binary step for U+0041: " followed by the record's last line.
    void Expect(bool ok, const std::string& what) {
        if (!ok) {
            faults.push_back(what + " for U+" + Hex(code_, 4) + ": " + Last());
        }
    }

    // Gives an empty string when the record has no lines yet.
    [[nodiscard]] std::string Last() const {
        return record_.Lines().empty() ? "" : record_.Lines().back().text;
    }

    // Returns the letter the display holds at that address, wrapped in corner brackets as the
    // record writes it.
    [[nodiscard]] std::string Letter(int address) const {
        return "「" + Table().Letter(address) + "」";
    }

    // The letter and the key, with their codes unless the key is a capital letter.
    [[nodiscard]] std::string Compared(int address) const {
        // Keys from A to Z are compared without codes. Any other key shows the letter's first byte
        // and the key's code point, for example 「M」(77) は「a」(97), with a trailing space that runs
        // into より.
        if (code_ >= 'A' && code_ <= 'Z') {
            return Letter(address) + "は" + quoted_;
        }
        return Letter(address) + "(" + std::to_string(Table().Letter(address).front()) + ") は" +
               quoted_ + "(" + std::to_string(code_) + ") ";
    }

    // The prompt text picks the check: the step pause, a prompt starting with the hash text (rfind
    // at position 0 is a starts-with test), or else a result prompt.
    void Check(const std::string& text) {
        if (text == kStepPause) {
            // A step pause after a found or not-stored claim means the search went on past its
            // stated end.
            Expect(claim_ == Claim::Start || claim_ == Claim::Continue, "a step after the end");
            // Linear and binary both pause on kStepPause; hash prompts never use it.
            method_ == SearchMethod::Binary ? CheckBinaryStep() : CheckLinearStep();
        } else if (text.rfind("ハッシュ値は ", 0) == 0) {
            CheckHashStep(text);
        } else {
            // The result prompt repeats the record's last line, which must be of kind Result.
            Expect(Last() == text && record_.Lines().back().kind == RecordLine::Kind::Result,
                   "result");
            // With no step seen, as for a hash key without a code, there is no claim to test the
            // outcome against.
            if (claim_ != Claim::Start) {
                Expect((claim_ == Claim::Found) == (text != "該当無し"), "claimed outcome");
            }
        }
    }

    void CheckLinearStep() {
        // In a linear search, probe n is at address n, so the displayed probe count gives the
        // address.
        const int address = std::stoi(ProbeCount());
        Expect(Table().Color(address) == CellColor::Red, "probe not red");
        const bool equal = Table().Letter(address) == EncodeUtf8(code_);
        const std::string n = std::to_string(address);
        std::string line = n + "回目: アドレス " + n;
        // Probing the sentinel's address means the key was not among the data cells.
        if (address == kSentinelAddress) {
            line +=
                " は番兵" + quoted_ + "。番兵で止まったので、" + quoted_ + "は格納されていません。";
            claim_ = Claim::NotStored;
        } else {
            line += " の" + Letter(address) + "は" + quoted_ +
                    (equal ? "と一致しました。" : "と一致しないので、次へ進みます。");
            claim_ = equal ? Claim::Found : Claim::Continue;
        }
        Expect(Last() == line, "linear step");
    }

    void CheckBinaryStep() {
        int mid = 0;
        // The range starts inverted so that the first coloured cell sets both bounds; the red cell
        // is the midpoint, and every non-white cell lies within the range.
        AddressRange range{kSentinelAddress, 0};
        for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
            const CellColor color = Table().Color(address);
            if (color == CellColor::Red) {
                mid = address;
            }
            if (color != CellColor::White) {
                range.low = std::min(range.low, address);
                range.high = std::max(range.high, address);
            }
        }
        if (claim_ == Claim::Continue) {
            // The range the previous line said it would narrow to must be the one coloured now.
            Expect(range == claimedNext_, "claimed range not probed next");
        }
        const std::string prefix = ProbeCount() + "回目: 範囲 " + std::to_string(range.low) + "〜" +
                                   std::to_string(range.high) + " の中央 " + std::to_string(mid) +
                                   Letter(mid) + "。" + Compared(mid);
        const std::string line = Last();
        Expect(line.rfind(prefix, 0) == 0, "binary step");
        // Taking the minimum keeps substr from throwing when the line is shorter than the expected
        // prefix; the rest is then empty and the prefix check has already recorded the mismatch.
        const std::string rest = line.substr(std::min(prefix.size(), line.size()));
        const std::string& letter = Table().Letter(mid);
        const std::string key = EncodeUtf8(code_);
        if (letter == key) {
            Expect(rest == "と一致しました。", "binary match");
            claim_ = Claim::Found;
        } else if (rest.find("調べる範囲がなくなりました。") != std::string::npos) {
            claim_ = Claim::NotStored;
        } else {
            int low = 0;
            int high = 0;
            const std::string narrow = "ので、範囲を %d〜%d に狭めます。";
            // std::string compares bytes as unsigned values, so UTF-8 keys order as their code
            // points do.
            const std::string order = letter > key ? "より大きい" : "より小さい";
            Expect(rest.rfind(order, 0) == 0, "binary order");
            // sscanf returns 2 only when the fixed text matches and both bounds are read.
            Expect(std::sscanf(rest.c_str() + order.size(), narrow.c_str(), &low, &high) == 2,
                   "binary narrowing");
            // Kept so that the next step can confirm this range from the colours.
            claimedNext_ = {low, high};
            claim_ = Claim::Continue;
        }
    }

    void ExpectHashLines(std::int16_t code, std::size_t at) {
        // The code is shown unsigned, and a negative code also gets its signed value: あ is 33440
        // (0x82A0), which is -32096 signed. Codes up to 0xFF are printed with two hex digits, for
        // example 0x47 for G.
        const auto code16 = static_cast<std::uint16_t>(code);
        std::string codeLine = "シフトJISの文字コード: " + quoted_ + "は " +
                               std::to_string(code16) + " (0x" +
                               Hex(code16, code16 > 0xFF ? 4 : 2) + ")。";
        if (code < 0) {
            codeLine += "符号付き 16 ビットでは " + std::to_string(code) + "。";
        }
        // C++ drops the fraction toward zero and keeps the dividend's sign, as the search does.
        const int sum = code + 13;
        // For あ, -32083 / 26 = -1233 with remainder -25, so the sign note is added and the hash is
        // -24.
        const int remainder = sum % 26;
        const std::string hashLine =
            "ハッシュ値: (" + std::to_string(code) + " + 13) = " + std::to_string(sum) +
            "、26 で割ると商 " + std::to_string(sum / 26) + "、余り " + std::to_string(remainder) +
            (remainder < 0 ? "（余りは割られる数と同じ符号）" : "") + "、それに 1 を足して " +
            std::to_string(remainder + 1) + "。";
        // The code line and the hash line must be adjacent, starting at the index given.
        Expect(record_.Lines().at(at).text == codeLine, "code line");
        Expect(record_.Lines().at(at + 1).text == hashLine, "hash line");
    }

    void CheckHashStep(const std::string& text) {
        probed_ = true;
        // The hash prompt comes only for a key with a code, so the zero fallback is not used here.
        const std::int16_t code = KeyCode(EncodeUtf8(code_)).value_or(0);
        // For G, (71 + 13) % 26 + 1 = 7.
        const int hash = (code + 13) % 26 + 1;
        Expect(
            text == "ハッシュ値は " + std::to_string(hash) + " です。確認したらOKを押して下さい。",
            "hash prompt");
        // At the hash prompt, the record ends with the code line, the hash line and the probe
        // line, so the code line is the third from the end.
        ExpectHashLines(code, record_.Lines().size() - 3);
        const bool equal = Table().Letter(hash) == EncodeUtf8(code_);
        Expect(Last() == "1回目: アドレス " + std::to_string(hash) + " の" + Letter(hash) + "は" +
                             quoted_ + (equal ? "と一致しました。" : "と一致しません。"),
               "hash probe");
        // A hash search makes one probe: a match means found, anything else means not stored.
        claim_ = equal ? Claim::Found : Claim::NotStored;
    }

    SearchMethod method_;
    char32_t code_;
    // This reference must outlive the Auditor; in the sweep, the lesson that owns the record is
    // declared first.
    const SearchRecord& record_;
    std::string quoted_;
    Claim claim_ = Claim::Start;
    // Meaningful only after a binary step has claimed Continue.
    AddressRange claimedNext_;
    // Set by the hash prompt and read by Finish to decide whether the no-address lines need
    // checking.
    bool probed_ = false;
};

// Code points from D800 to DFFF are skipped because they are surrogates, which UTF-8 cannot encode
// as characters.
std::vector<char32_t> SweptCodePoints() {
    std::vector<char32_t> codes;
    const auto add = [&](char32_t first, char32_t last, char32_t step) {
        for (char32_t code = first; code <= last; code += step) {
            if (code < 0xD800 || code > 0xDFFF) {
                codes.push_back(code);
            }
        }
    };
    add(0, 0x2FF, 1);         // ASCII, the C1 controls, Latin
    add(0x2000, 0x206F, 1);   // punctuation, with the line and paragraph separators
    add(0x3000, 0x30FF, 1);   // kana
    add(0xFF00, 0xFFEF, 1);   // full- and half-width forms
    // Every 211th code point from 0x300 on; some of these repeat code points from the full ranges
    // above, which only runs those keys twice.
    add(0x300, 0xFFFF, 211);  // the rest of the BMP, sampled
    // Steps of 8191 from 0x10000 give 129 supplementary code points, the last being 0x10000 + 128
    // × 8191.
    add(0x10000, 0x10FFFF, 8191);
    return codes;
}

TEST(SearchRecord, EveryLineSaysWhatTheDisplayShowsForEveryKey) {
    const struct {
        SearchMethod method;
        Search search;
    } searches[] = {{SearchMethod::Linear, LinearSearch},
                    {SearchMethod::Binary, BinarySearch},
                    {SearchMethod::Hash, HashSearch}};
    std::vector<std::string> faults;
    // Each code point runs all three methods, each with a new lesson and a new Auditor, and Finish
    // runs after each walk.
    for (const char32_t code : SweptCodePoints()) {
        for (const auto& s : searches) {
            Lesson lesson;
            Auditor display(s.method, code, lesson.Record());
            testing::WalkLesson(lesson, s.method, display);
            display.Finish();
            faults.insert(faults.end(), display.faults.begin(), display.faults.end());
        }
        // Checked after each code point's three searches, so the sweep stops soon after 20
        // mismatches and the list may hold a few more than that.
        if (faults.size() > 20) {
            break;
        }
    }
    // Comparing against an empty list prints every collected mismatch when the test fails.
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvane
