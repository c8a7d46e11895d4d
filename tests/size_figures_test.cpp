// The データの大きさ tab's logic: the figures measured by the searches themselves on tables of
// 26 to a million keys, where a sample stands in for every key, stopping, the sentences and the
// prediction round that reach the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "address_answer.h"
#include "maximum_quiz.h"
#include "prediction_texts.h"
#include "probe_counts.h"
#include "search_record.h"
#include "size_figures.h"
#include "size_texts.h"
#include "text_style.h"

namespace quorvane {
namespace {

// Measures `keys` with a default StopAsked and no progress callback. A stopped run is recorded as
// a failure, and default figures are returned so the caller's checks still run instead of reading
// an empty optional.
SizeFigures Measured(int keys) {
    const std::optional<SizeFigures> figures = MeasureSize(keys, StopAsked{});
    if (!figures) {
        ADD_FAILURE() << "stopped";
        return {};
    }
    return *figures;
}

TEST(SizeFiguresTest, TwentySixKeysCostWhatTheComparisonMeasuresOnTheLetters) {
    const SizeFigures figures = Measured(26);
    // The 26-key column must equal what the probe counts measure on the letter table: its most,
    // its mean, and the probes of its last entry.
    const std::vector<KeyProbes> letters = MeasureProbes();
    const auto summaries = Summarize(letters);
    // The hash search's column is measured on random keys (below).
    for (const SearchMethod method : {SearchMethod::Linear, SearchMethod::Binary}) {
        SCOPED_TRACE(std::string(MethodName(method)));
        const MethodFigures& size = figures.Of(method);
        EXPECT_EQ(size.most, summaries.at(MethodIndex(method)).max);
        EXPECT_DOUBLE_EQ(size.mean, summaries.at(MethodIndex(method)).mean);
        // "a" comes after every capital letter, as 27 after 26.
        EXPECT_EQ(size.missing, letters.back().probes.at(MethodIndex(method)));
        EXPECT_FALSE(size.sampled);
    }
    // 2^4 = 16 ≤ 26 < 2^5 = 32, so the binary search never needs more than 5 probes on 26 keys.
    EXPECT_EQ(figures.Of(SearchMethod::Binary).most, 5);
}

// The hash search's cost depends on the load factor, not on N: at α = 0.5 the mean is near
// linear probing's ½(1 + 1/(1 − α)) = 1.5 at any size, and grows with α.
TEST(SizeFiguresTest, TheHashColumnFollowsTheLoadFactorChosen) {
    // The cell count rounds up: 1,000 / 0.5 is exactly 2,000, while 1,000 / 0.75 = 1,333.3…
    // becomes 1,334.
    EXPECT_EQ(HashCellsFor(1'000, 0.5), 2'000);
    EXPECT_EQ(HashCellsFor(1'000, 0.75), 1'334);
    for (const int keys : {1'000, 100'000}) {
        // The empty third argument is the progress callback; the fourth picks the load factor.
        const std::optional<SizeFigures> half = MeasureSize(keys, StopAsked{}, {}, 0.5);
        ASSERT_TRUE(half);
        EXPECT_EQ(half->loadFactor, 0.5);
        const MethodFigures& hash = half->Of(SearchMethod::Hash);
        // Both sizes must land within 0.15 of 1.5, so N itself should make no difference here.
        EXPECT_NEAR(hash.mean, 1.5, 0.15) << keys;
        EXPECT_GE(hash.most, 2) << keys;
        EXPECT_GE(hash.missing, 1) << keys;
        EXPECT_FALSE(hash.sampled);
    }
    // The formula gives ½(1 + 1/0.1) = 5.5 at α = 0.9; the check only asks for a mean clearly
    // above 3.
    const std::optional<SizeFigures> full = MeasureSize(1'000, StopAsked{}, {}, 0.9);
    EXPECT_GT(full->Of(SearchMethod::Hash).mean, 3.0);
}

TEST(SizeFiguresTest, AThousandKeys) {
    const SizeFigures figures = Measured(1'000);
    EXPECT_EQ(figures.keys, 1'000);
    // 2^9 = 512 ≤ 1,000 < 2^10 = 1,024, so both the worst found key and a missing key take 10
    // probes.
    EXPECT_EQ(figures.Of(SearchMethod::Binary).most, 10);
    EXPECT_EQ(figures.Of(SearchMethod::Binary).missing, 10);
    EXPECT_EQ(figures.Of(SearchMethod::Linear).most, 1'000);
    // The linear search finds key k in k probes, so the mean over 1 to 1,000 is 1,001 / 2 = 500.5.
    EXPECT_DOUBLE_EQ(figures.Of(SearchMethod::Linear).mean, 500.5);
    // Into the sentinel at 1,001.
    EXPECT_EQ(figures.Of(SearchMethod::Linear).missing, 1'001);
}

TEST(SizeFiguresTest, AMillionKeysTakeTheBinarySearchTwentyProbesCountedOverEveryKey) {
    // The binary search of a million keys is counted over every key, never sampled.
    const SizePlan plan = PlanFor(SearchMethod::Binary, 1'000'000);
    EXPECT_FALSE(plan.sampled);
    const std::optional<MethodFigures> figures = MeasureMethod(plan, StopAsked{});
    ASSERT_TRUE(figures);
    // 2^19 = 524,288 ≤ 1,000,000 < 2^20 = 1,048,576, hence 20.
    EXPECT_EQ(figures->most, 20);
    EXPECT_EQ(figures->missing, 20);
    EXPECT_FALSE(figures->sampled);
}

// A sample stands in only where every key would take a second or more, as estimated.
TEST(SizeFiguresTest, OnlyTheLinearSearchOfLargeTablesIsSampled) {
    struct Case {
        SearchMethod method;
        int keys;
        bool sampled;
    };
    // 31,622 and 31,623 are neighbours: they pin the switch-over exactly, so any change to the
    // cost estimate shows up here.
    for (const Case& c :
         {Case{SearchMethod::Linear, 26, false}, Case{SearchMethod::Linear, 10'000, false},
          Case{SearchMethod::Linear, 31'622, false}, Case{SearchMethod::Linear, 31'623, true},
          Case{SearchMethod::Linear, 100'000, true}, Case{SearchMethod::Linear, 1'000'000, true},
          Case{SearchMethod::Binary, 1'000'000, false}}) {
        SCOPED_TRACE(c.keys);
        const SizePlan plan = PlanFor(c.method, c.keys);
        EXPECT_EQ(plan.sampled, c.sampled);
        // A sampled plan walks kSampleKeys keys; an unsampled one walks all N.
        EXPECT_EQ(plan.Count(), c.sampled ? kSampleKeys : c.keys);
    }
    // Evenly from the first key to the last, each once.
    const SizePlan sample = PlanFor(SearchMethod::Linear, 100'000);
    std::vector<int> keys;
    for (int i = 0; i < sample.Count(); ++i) {
        keys.push_back(sample.Key(i));
    }
    // The sample must include both ends, so the linear search's most, key N, is still measured.
    EXPECT_EQ(keys.front(), 1);
    EXPECT_EQ(keys.back(), 100'000);
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    // No adjacent equal keys in a sorted list means no key is taken twice.
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
}

TEST(SizeFiguresTest, ASampleIsMeasuredAndSaysSo) {
    // 40,000 keys is past the 31,623 threshold, so this plan is sampled.
    const std::optional<MethodFigures> linear =
        MeasureMethod(PlanFor(SearchMethod::Linear, 40'000), StopAsked{});
    ASSERT_TRUE(linear);
    EXPECT_TRUE(linear->sampled);
    // The sample includes the last key, so the most is exact even though sampled.
    EXPECT_EQ(linear->most, 40'000);
    // Spread evenly from 1 to N, the sample's mean is the whole table's, (N + 1) / 2.
    EXPECT_NEAR(linear->mean, 20'000.5, 0.5);
    // A missing key runs the whole table and stops in the sentinel at N + 1 = 40,001.
    EXPECT_EQ(linear->missing, 40'001);
}

TEST(SizeFiguresTest, StopsBetweenKeysAndTellsItsProgress) {
    bool stop = false;
    std::vector<double> progress;
    // The second lambda is the stop check. The progress callback asks to stop at its 100th report.
    const std::optional<SizeFigures> stopped = MeasureSize(
        10'000, [&stop] { return stop; },
        [&](double done) {
            progress.push_back(done);
            if (progress.size() == 100) {
                stop = true;
            }
        });
    // A stopped run returns no figures at all, not partial ones.
    EXPECT_FALSE(stopped);
    // Exactly 100 reports: once stop is set, measuring ends before it reports again.
    EXPECT_EQ(progress.size(), 100U);

    progress.clear();
    ASSERT_TRUE(MeasureSize(1'000, StopAsked{}, [&](double done) { progress.push_back(done); }));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Progress is cumulative and in SweepCost's units, not a fraction; the last report equals the
    // whole sweep's cost.
    EXPECT_DOUBLE_EQ(progress.back(), SweepCost({1'000}));
}

TEST(SizeTextsTest, SentencesReadTheMeasuredFigures) {
    const SizeFigures thousand = Measured(1'000);
    EXPECT_EQ(size_texts::MostSentence(thousand),
              "データが 1,000 個のとき、いちばん多い比較の回数は線形探索で 1,000 回、二分探索で "
              "10 回、ハッシュ表探索で 12 回です。");
    // 1,000 to 2,000 is a doubling, and the binary search's most goes from 10 to 11.
    EXPECT_EQ(size_texts::GrowthSentence(thousand, Measured(2'000)),
              "データが 2 倍になっても、二分探索のいちばん多い回数は 1 回しか増えません（1,000 "
              "個で 10 回、2,000 個で 11 回）。");
    // A tenfold step (100 to 1,000) adds 3 probes: 7 to 10.
    EXPECT_EQ(size_texts::GrowthSentence(Measured(100), thousand),
              "データが 10 倍になっても、二分探索のいちばん多い回数は 3 回しか増えません（100 "
              "個で 7 回、1,000 個で 10 回）。");
    // 26 to 100, a ratio of about 3.8, yields no sentence.
    EXPECT_EQ(size_texts::GrowthSentence(Measured(26), Measured(100)), "");

    // A sampled figure says so, in the sentence and in the table.
    SizeFigures million{1'000'000, kDefaultLoadFactor, {}};
    million.methods.at(*SizeMethodIndex(SearchMethod::Linear)) = {1'000'000, 500'000.5, 1'000'001,
                                                                  true};
    million.methods.at(*SizeMethodIndex(SearchMethod::Binary)) = {20, 18.95, 20, false};
    million.methods.at(*SizeMethodIndex(SearchMethod::Hash)) = {31, 1.5, 2, false};
    EXPECT_EQ(size_texts::MostSentence(million),
              "データが 1,000,000 個のとき、いちばん多い比較の回数は線形探索で 1,000,000 回（標本）"
              "、二分探索で 20 回、ハッシュ表探索で 31 回です。");
    EXPECT_EQ(size_texts::MeanCell(million.Of(SearchMethod::Linear)), "500,000.5 標本");
    // Means show one decimal place, so 18.95 appears as 19.0.
    EXPECT_EQ(size_texts::MeanCell(million.Of(SearchMethod::Binary)), "19.0");
    EXPECT_EQ(size_texts::MissingCell(million.Of(SearchMethod::Linear)), "1,000,001");
    // The CSV has no digit grouping and marks each column as sampled (標本) or full (全数). Rows end
    // in CRLF.
    EXPECT_EQ(size_texts::Csv({million}),
              "データの個数,線形探索法 最大,線形探索法 平均,線形探索法 無いキー,線形探索法 "
              "測り方,２分探索法 最大,２分探索法 平均,２分探索法 無いキー,２分探索法 測り方,"
              "ハッシュ表探索 最大,ハッシュ表探索 平均,ハッシュ表探索 無いキー,ハッシュ表探索 "
              "測り方\r\n"
              "1000000,1000000,500000.5,1000001,標本,20,19.0,20,全数,31,1.5,2,全数\r\n");
    // Two sizes give five sentences here; the last two explain the sample and the hash table's
    // setup.
    const std::vector<std::string> sentences = size_texts::Sentences({thousand, million});
    ASSERT_EQ(sentences.size(), 5U);
    EXPECT_EQ(sentences.at(3),
              "線形探索の 1,000,000 個の最大と平均は、最初から最後まで等間隔に選んだ 1,000 "
              "個のキーで測った値です（標本）。");
    EXPECT_EQ(sentences.at(4),
              "ハッシュ表探索は、乱数の整数 N 個を負荷率 0.5 のハッシュ表（セルは N / 0.5 "
              "個、切り上げ。線形探査法）に入れて測っています。");
}

TEST(SizeTextsTest, NumbersAreGroupedInThrees) {
    EXPECT_EQ(text_style::Grouped(std::int64_t{0}), "0");
    EXPECT_EQ(text_style::Grouped(std::int64_t{999}), "999");
    EXPECT_EQ(text_style::Grouped(std::int64_t{1'000}), "1,000");
    EXPECT_EQ(text_style::Grouped(std::int64_t{1'048'576}), "1,048,576");
    EXPECT_EQ(text_style::Grouped(std::int64_t{-100'000}), "-100,000");
    // Grouping applies to the integer part; a fractional mean keeps one decimal.
    EXPECT_EQ(text_style::Grouped(500'000.5), "500,000.5");
    // 8.987 rounds to one decimal place as 9.0, not 9.
    EXPECT_EQ(text_style::Grouped(8.987), "9.0");
}

TEST(SizeTextsTest, TypedSizesAreReadAsWritten) {
    struct Case {
        const char* typed;
        std::optional<std::int64_t> number;
    };
    // Full-width digits and commas are read, and surrounding spaces are dropped. Commas must group
    // exactly by threes from the right, so 1,00, 10,0000, ,100 and 1000,000 are refused, as are
    // decimals, letters and the empty string. -5 is read; range is left to NotASize.
    for (const Case& c :
         {Case{"2000", 2'000}, Case{" 2,000 ", 2'000}, Case{"１，０００，０００", 1'000'000},
          Case{"１２", 12}, Case{"-5", -5}, Case{"1,00", std::nullopt},
          Case{"10,0000", std::nullopt}, Case{",100", std::nullopt}, Case{"1000,000", std::nullopt},
          Case{"2.5", std::nullopt}, Case{"", std::nullopt}, Case{"abc", std::nullopt}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ReadWholeNumber(c.typed), c.number);
    }
    // 0 reads as a number but lies outside 1 to 1,000,000.
    EXPECT_EQ(size_texts::NotASize("0", true),
              "「0」は範囲の外です。1〜1,000,000 の整数を入力して下さい。");
}

// The binary search's most probes for N keys is the least k with 2^k > N: the feedback's
// powers of two agree with what the search measured.
TEST(MaximumQuizTest, PowersOfTwoExplainTheMeasuredMaximum) {
    EXPECT_EQ(prediction_texts::PowersOfTwo(1'000'000, 20),
              "2 を 20 回掛けると 1,048,576 で、1,000,000 以上になるので 20 回です。");
    // For 1,024, a power of two, 2^10 only equals N. The answer is therefore 11 (2,048), and the
    // text says "greater than" rather than "at least".
    EXPECT_EQ(prediction_texts::PowersOfTwo(1'024, 11),
              "2 を 11 回掛けると 2,048 で、1,024 より大きくなるので 11 回です。");
    // The sizes sit around the powers of two where the count changes, e.g. 1,023 → 10, 1,024 → 11,
    // 1,025 → 11.
    for (const int keys : {1, 2, 3, 26, 100, 1'023, 1'024, 1'025}) {
        const int most = Measured(keys).Of(SearchMethod::Binary).most;
        EXPECT_GT(1 << most, keys) << keys;
        // Together: 2^(most−1) ≤ N < 2^most. For example, 100 gives most = 7, since 64 ≤ 100 <
        // 128.
        EXPECT_LE(1 << (most - 1), keys) << keys;
    }
}

TEST(MaximumQuizTest, EachSizeIsAskedBeforeItShowsAndTheRoundJoinsTheRecord) {
    SearchCount count;
    SearchRecord record(count);
    MaximumQuiz quiz(record);
    // Sizes are asked from smallest to largest, whatever the order given.
    quiz.Choose({1'000, 100});
    EXPECT_TRUE(quiz.Shows(100));
    // With the mode off every size shows and nothing is due.
    EXPECT_FALSE(quiz.Due());

    quiz.SetOn(true);
    EXPECT_FALSE(quiz.Shows(100));
    ASSERT_EQ(quiz.Due(), 100);
    // Answer takes the prediction, then the measured count.
    EXPECT_EQ(quiz.Answer(7, 7),
              "正解です。2 を 7 回掛けると 128 で、100 以上になるので 7 回です。");
    EXPECT_TRUE(quiz.Shows(100));
    EXPECT_FALSE(quiz.Shows(1'000));
    ASSERT_EQ(quiz.Due(), 1'000);
    // The round's last answer also reports the round's score.
    EXPECT_EQ(quiz.Answer(9, 10),
              "不正解です。正しくは 10 回です。2 を 10 回掛けると 1,024 で、1,000 以上になるので "
              "10 回です。\n予想 2 回中 1 回正解");
    EXPECT_FALSE(quiz.Due());

    // A size added later is asked in a round of its own; turning the mode off scores it.
    quiz.Choose({100, 1'000, 26});
    ASSERT_EQ(quiz.Due(), 26);
    // No prediction is written as わからない and counts as asked but not right.
    EXPECT_EQ(quiz.Answer(std::nullopt, 5),
              "2 を 5 回掛けると 32 で、26 以上になるので 5 回です。\n予想 1 回中 0 回正解");

    std::vector<std::string> lines;
    for (const RecordLine& line : record.Lines()) {
        lines.push_back(line.text);
    }
    // Each round opens with a heading line and closes with its score.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "データの大きさ　二分探索のいちばん多い回数",
                         "予想: 100 個のとき 7 回。正解です。",
                         "予想: 1,000 個のとき 9 回。不正解です。正しくは 10 回です。",
                         "予想 2 回中 1 回正解",
                         "データの大きさ　二分探索のいちばん多い回数",
                         "予想: 26 個のとき わからない。正しくは 5 回です。",
                         "予想 1 回中 0 回正解",
                     }));
    // The running score spans both rounds: 3 asked, 1 right.
    EXPECT_EQ(record.RunningScore(), "予想 通算 3 回中 1 回正解");
    // The searches' CSV keeps its rows: these are no search's probes.
    EXPECT_EQ(record.Csv(), "探索法,探索文字,回,アドレス,格納文字,下限,上限,判定,予想,結果\r\n");

    // Off in the middle of a round: what was asked is scored, and every size shows.
    quiz.SetOn(false);
    // Switched on again, 26 is due first; its measured count is 5.
    quiz.SetOn(true);
    quiz.Answer(3, 5);
    // Turning off after one answer closes the round with just that answer: 1 asked, 0 right.
    quiz.SetOn(false);
    // 1,000 was not answered in this round yet shows again once the mode is off.
    EXPECT_TRUE(quiz.Shows(1'000));
    EXPECT_EQ(record.Lines().back().text, "予想 1 回中 0 回正解");
    EXPECT_EQ(record.RunningScore(), "予想 通算 4 回中 1 回正解");
}

}  // namespace
}  // namespace quorvane
