// Hashing with collisions: the two hash functions, linear probing and chaining as their looks,
// the texts and colours of their steps, 削除済み, and the measured averages against the
// textbook's formulas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collision_table.h"
#include "hash_search.h"
#include "key_code.h"
#include "storage_table.h"

namespace quorvane {
namespace {

using Outcome = OperationRun::Outcome;

// Ten cells, the plain rule and linear probing; under it A, K and U share hash 6.
constexpr HashSettings kTen{10, HashRule::Plain, Collision::LinearProbing};
constexpr HashSettings kTenChained{10, HashRule::Plain, Collision::Chaining};

// A, K and U (65, 75 and 85) all hash to 6 under 文字コード mod 10 + 1.
CollisionTable WithAKU(HashSettings settings) {
    // False keeps number-like keys as texts; test ProbingWrapsFromMToOne passes true, so "9" is
    // taken as 9 and hashes to 10.
    CollisionTable table(settings, false);
    for (const char* key : {"A", "K", "U"}) {
        // Checked inside the helper, so a key that fails to store is named in the failure.
        EXPECT_EQ(table.Insert(key).outcome, Outcome::Stored) << key;
    }
    return table;
}

std::vector<int> Addresses(const OperationRun& run) {
    std::vector<int> addresses;
    for (const Look& look : run.looks) {
        addresses.push_back(look.address);
    }
    return addresses;
}

std::vector<std::string> Texts(const OperationRun& run, HashSettings settings) {
    std::vector<std::string> texts;
    for (const CollisionStep& step : CollisionSteps(run, settings)) {
        texts.push_back(step.text);
    }
    return texts;
}

// With the 13 offset at 26 cells, "A" is (65 + 13) % 26 + 1 = 1, and each next letter the next
// address.
TEST(CollisionTableTest, TheFirstFunctionAtTwentySixIsTheMainWindows) {
    const HashSettings main{26, HashRule::Offset13, Collision::LinearProbing};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string key(1, letter);
        EXPECT_EQ(HashOf(CodeOf(key, false).value(), main), HashAddress(KeyCode(key).value()))
            << key;
        EXPECT_EQ(HashOf(CodeOf(key, false).value(), main), letter - 'A' + 1) << key;
    }
}

// "75" is 75 as a number but 55 + 53 = 108 as text. A negative code is brought into 0 to M − 1: -3
// leaves 7, so the hash is 8.
TEST(CollisionTableTest, CodesSumCharactersUnsignedOrTakeAWholeNumbersValue) {
    EXPECT_EQ(CodeOf("AB", false), 65 + 66);
    EXPECT_EQ(CodeOf("あ", false), 0x82A0);  // unsigned, unlike the main window's 16-bit code
    EXPECT_EQ(CodeOf("75", true), 75);
    EXPECT_EQ(CodeOf("75", false), '7' + '5');
    EXPECT_EQ(CodeOf("", false), std::nullopt);
    // A negative number still lands in 1 to M.
    EXPECT_EQ(HashOf(-3, kTen), 8);
    // 131 + 13 = 144, the remainder mod 10 is 4, and the hash is 5.
    EXPECT_EQ(HashWorking("AB", false, {10, HashRule::Offset13, Collision::LinearProbing}),
              "「AB」の文字コードは 65 + 66 = 131 です。(131 + 13) を 10 で割った余りは 4 "
              "なので、ハッシュ値は 4 + 1 = 5 です。");
}

TEST(CollisionTableTest, LinearProbingPutsCollidingKeysAtTheNextAddresses) {
    const CollisionTable table = WithAKU(kTen);
    EXPECT_EQ(table.Cell(6).keys, std::vector<std::string>{"A"});
    EXPECT_EQ(table.Cell(7).keys, std::vector<std::string>{"K"});
    EXPECT_EQ(table.Cell(8).keys, std::vector<std::string>{"U"});
    // Three keys in ten cells.
    EXPECT_DOUBLE_EQ(table.LoadFactor(), 0.3);

    const OperationRun found = table.Search("U");
    EXPECT_EQ(found.outcome, Outcome::Found);
    EXPECT_EQ(Addresses(found), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(ProbesOf(found), 3);
    // A key missing stops at the first empty cell, which counts.
    const OperationRun missing = table.Search("e");  // 101: hash 2, an empty cell
    EXPECT_EQ(missing.outcome, Outcome::NotFound);
    EXPECT_EQ(ProbesOf(missing), 1);
    EXPECT_EQ(ProbesOf(table.Search("_")), 4);  // 95: hash 6, then 7, 8 and the empty 9
}

// In each step the cells passed turn green and the current one red; only the storing step changes
// the table, after 2 probes.
TEST(CollisionTableTest, InsertStepsSayWhyEachAddressIsPassed) {
    CollisionTable table(kTen, false);
    table.Insert("A");
    const OperationRun run = table.Insert("K");
    EXPECT_EQ(Texts(run, kTen),
              (std::vector<std::string>{
                  "「K」のハッシュ値は 6 です。アドレス 6 は「A」が使っているので、次のアドレス 7 "
                  "を調べます。",
                  "アドレス 7 は空いているので、「K」をアドレス 7 に格納します。"}));
    const std::vector<CollisionStep> steps = CollisionSteps(run, kTen);
    EXPECT_EQ(steps[0].colors, (std::vector<std::pair<int, CellColor>>{{6, CellColor::Red}}));
    EXPECT_EQ(steps[1].colors,
              (std::vector<std::pair<int, CellColor>>{{6, CellColor::Green}, {7, CellColor::Red}}));
    EXPECT_FALSE(steps[0].changed);
    EXPECT_TRUE(steps[1].changed);
    EXPECT_EQ(steps[1].probes, 2);
}

// "19" as a number hashes to 10, already taken by 9, so probing wraps to address 1.
TEST(CollisionTableTest, ProbingWrapsFromMToOne) {
    CollisionTable table({10, HashRule::Plain, Collision::LinearProbing}, true);
    table.Insert("9");  // hash 10
    const OperationRun run = table.Insert("19");
    EXPECT_EQ(Addresses(run), (std::vector<int>{10, 1}));
    EXPECT_NE(Texts(run, kTen).front().find("次のアドレス 1 を調べます（10 の次は 1 に戻ります）"),
              std::string::npos);
}

// At M = 2, "A" (65) hashes to 2 and "B" (66) to 1, so "C" (67) finds no free cell. Comparing with
// the copy shows the refused insert changed nothing.
TEST(CollisionTableTest, AFullTableRefusesTheNextKeyAndLosesNothing) {
    CollisionTable table({2, HashRule::Plain, Collision::LinearProbing}, false);
    table.Insert("A");
    table.Insert("B");
    const CollisionTable before = table;
    const OperationRun run = table.Insert("C");
    EXPECT_EQ(run.outcome, Outcome::Full);
    EXPECT_EQ(table, before);
    EXPECT_EQ(Texts(run, table.Settings()),
              std::vector<std::string>{"「C」のハッシュ値は 2 です。表の 2 個のセルはすべて使われて"
                                       "いるので、「C」は格納できません。表は変わりません。"});
    // A search in a table with no empty cell stops after M cells.
    const OperationRun missing = table.Search("E");
    EXPECT_EQ(missing.outcome, Outcome::NotFound);
    EXPECT_EQ(ProbesOf(missing), 2);
    EXPECT_NE(Texts(missing, table.Settings()).back().find("2 個のセルをすべて調べた"),
              std::string::npos);
}

// Deleting "K" marks cell 7 rather than emptying it, and only the first marked cell's step gives
// the reason.
TEST(CollisionTableTest, ADeletedCellIsMarkedAndASearchGoesOnPastIt) {
    CollisionTable table = WithAKU(kTen);
    const OperationRun deleted = table.Delete("K");
    EXPECT_EQ(deleted.outcome, Outcome::Deleted);
    EXPECT_TRUE(table.Cell(7).deleted);
    EXPECT_FALSE(table.Cell(7).Empty());
    EXPECT_EQ(CellText(table.Cell(7)), "削除済み");
    EXPECT_EQ(CellText(table.Cell(9)), "");
    EXPECT_EQ(table.Stored(), 2);
    // The reason is given with the first 削除済み cell only.
    EXPECT_NE(Texts(deleted, kTen).back().find("空にすると"), std::string::npos);
    EXPECT_EQ(Texts(table.Delete("A"), kTen).back().find("空にすると"), std::string::npos);

    // The search passes the marked cell 7 and finds "U" at 8, still 3 probes, as before the
    // delete.
    const OperationRun found = table.Search("U");
    EXPECT_EQ(found.outcome, Outcome::Found);
    EXPECT_EQ(found.looks.at(1).saw, Look::Saw::Deleted);
    EXPECT_EQ(ProbesOf(found), 3);
    EXPECT_NE(Texts(found, kTen).at(1).find("削除済みのセルでは止まらずに、次のアドレス 8"),
              std::string::npos);
    // An insert takes the first 削除済み cell again.
    EXPECT_EQ(table.Insert("K").address, 6);
}

// All three keys go into one list at address 6. "_" also hashes to 6 and walks all 3 list keys,
// while "e" meets an empty list and probes 0 times.
TEST(CollisionTableTest, ChainingListsCollidingKeysAtOneAddress) {
    CollisionTable table = WithAKU(kTenChained);
    EXPECT_EQ(CellText(table.Cell(6)), "A → K → U");
    const OperationRun found = table.Search("U");
    EXPECT_EQ(ProbesOf(found), 3);
    EXPECT_EQ(Texts(found, kTenChained),
              (std::vector<std::string>{
                  "「U」のハッシュ値は 6 です。アドレス 6 のリストを先頭からたどります。リストの 1 "
                  "番目「A」は「U」ではないので、次へ進みます。",
                  "リストの 2 番目「K」は「U」ではないので、次へ進みます。",
                  "リストの 3 番目に「U」がありました。3 回で見つかりました。"}));
    // Missing: the end of the list, or an empty list, ends it; no list key, no probe.
    EXPECT_EQ(ProbesOf(table.Search("_")), 3);
    EXPECT_EQ(ProbesOf(table.Search("e")), 0);
    EXPECT_EQ(Texts(table.Search("e"), kTenChained).back(),
              "「e」のハッシュ値は 2 です。アドレス 2 のリストは空なので、「e」は表にありません"
              "（0 回調べました）。");
    EXPECT_EQ(Texts(table.Insert("_"), kTenChained).back(),
              "「_」のハッシュ値は 6 です。アドレス 6 のリスト「A → K → U」の最後に「_」を"
              "つなぎます。");
    // Unlinking "K" shortens the list; a chained cell is never marked deleted.
    table.Delete("K");
    EXPECT_EQ(CellText(table.Cell(6)), "A → U → _");
    EXPECT_FALSE(table.Cell(6).deleted);
}

// Each step stands at a line of its operation's procedure, with the variables as named there.
TEST(CollisionTableTest, StepsFollowTheirProcedureLineByLine) {
    // The search procedure text, its comment lines first, then the numbered lines (1) to (10).
    EXPECT_EQ(CollisionProcedureText(Operation::Search, kTen),
              "# T[1]〜T[M] はハッシュ表。空のセルは \"\"、削除したセルは \"削除済み\"（空にすると"
              "後の探索がそこで止まってしまう）\n"
              "# 文字コード(kagi) は kagi が整数ならその値、文字列なら各文字のシフトJISの文字コード"
              "の和\n"
              "# i % M + 1 は i の次のアドレス（M の次は 1）\n"
              "(1) kagi = 【外部からの入力】\n"
              "(2) i = 文字コード(kagi) % M + 1\n"
              "(3) kaisu = 1\n"
              "(4) T[i] != \"\" and T[i] != kagi and kaisu < M の間，繰り返す:\n"
              "(5) │ i = i % M + 1\n"
              "(6) ⎿ kaisu = kaisu + 1\n"
              "(7) もし T[i] == kagi ならば:\n"
              "(8) │ 表示する(i, \" 番目に存在( \", kaisu, \" 回で探索しました)\")\n"
              "(9) そうでなければ:\n"
              "(10) ⎿ 表示する(\"該当無し\")\n");
    // lines is indexed from 0, so index 1 holds "(2)".
    EXPECT_EQ(
        ProcedureFor(Operation::Insert, {10, HashRule::Offset13, Collision::Chaining}).lines.at(1),
        "(2) h = (文字コード(kagi) + 13) % M + 1");
    // A delete marks the cell rather than empty it, or unlinks the key from its list.
    EXPECT_EQ(ProcedureFor(Operation::Delete, kTen).lines.at(7), "(8) │ T[i] = \"削除済み\"");
    EXPECT_EQ(ProcedureFor(Operation::Delete, kTenChained).lines.at(6),
              "(7) │ │ T[h] から j 番目を取り除く");

    using Variables = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        HashSettings settings;
        Operation operation;
        const char* key;
        // Each step's 0-based line index, so 3 is "(4)" and 7 is "(8)".
        std::vector<std::optional<std::size_t>> lines;  // per step
        Variables second;                               // the second step's variables
    };
    for (const Case& c : {
             // "U" looks at 6, 7 and 8: two steps on the loop's line, then the found line. The
             // second step is at i = 7 holding "K", with kaisu 2.
             Case{kTen,
                  Operation::Search,
                  "U",
                  {3, 3, 7},
                  {{"kagi", "\"U\""}, {"M", "10"}, {"i", "7"}, {"T[i]", "\"K\""}, {"kaisu", "2"}}},
             Case{kTen,
                  Operation::Insert,
                  "_",
                  {5, 5, 5, 7},
                  {{"kagi", "\"_\""}, {"M", "10"}, {"i", "7"}, {"T[i]", "\"K\""}}},
             Case{kTenChained,
                  Operation::Search,
                  "U",
                  {5, 5, 10},
                  {{"kagi", "\"U\""},
                   {"M", "10"},
                   {"h", "6"},
                   {"j", "2"},
                   {"T[h][j]", "\"K\""},
                   {"kaisu", "2"}}},
             Case{kTenChained, Operation::Search, "_", {5, 5, 5, 12}, {}},
             // The key met, then the change: the cell marked, the list shortened.
             Case{kTen, Operation::Delete, "U", {3, 3, 6, 7}, {}},
             Case{kTenChained, Operation::Delete, "U", {5, 5, 5, 6}, {}},
         }) {
        SCOPED_TRACE(std::string(CollisionName(c.settings.collision)) + " " + c.key);
        CollisionTable table = WithAKU(c.settings);
        // Picks the operation the case names.
        const OperationRun run = c.operation == Operation::Insert   ? table.Insert(c.key)
                                 : c.operation == Operation::Delete ? table.Delete(c.key)
                                                                    : table.Search(c.key);
        const std::vector<CollisionStep> steps = CollisionSteps(run, c.settings);
        std::vector<std::optional<std::size_t>> lines;
        for (const CollisionStep& step : steps) {
            lines.push_back(step.line);
        }
        EXPECT_EQ(lines, c.lines);
        if (!c.second.empty()) {
            EXPECT_EQ(steps.at(1).variables, c.second);
        }
    }
}

// Questions and feedback are built from an operation's looks alone, with no further access to the
// table.
TEST(CollisionTableTest, PredictionsAreJudgedAndExplainedFromTheLooks) {
    CollisionTable table = WithAKU(kTen);
    CollisionTable chained = WithAKU(kTenChained);
    struct Case {
        OperationRun run;
        std::optional<int> predicted;
        const char* question;
        const char* feedback;
    };
    for (const Case& c : {
             // Inserting into a copy keeps "table" at A, K, U for the searches below. "_" tries 6
             // to 9 and lands in 9, matching the prediction.
             Case{CollisionTable(table).Insert("_"), 9,
                  "「_」のハッシュ値は 6 です。どのアドレスに入りますか？",
                  "正解です。アドレス 6、7、8、9 の順に調べ、最初の空いたセル 9 に入ります。"},
             Case{table.Search("U"), 1,
                  "「U」のハッシュ値は 6 です。「U」を探すとき、何回調べますか？",
                  "不正解です。正しくは 3 です。アドレス 6、7、8 を調べるので 3 回です。"},
             Case{
                 table.Search("e"), std::nullopt, nullptr,
                 "正しくは 1 です。アドレス 2 を調べるので 1 回です（最後の空のセルも数えます）。"},
             Case{chained.Search("U"), 3, nullptr,
                  "正解です。アドレス 6 のリストを先頭から 3 個たどるので 3 回です。"},
             Case{chained.Search("e"), 1, nullptr,
                  "不正解です。正しくは 0 です。アドレス 2 のリストを先頭から 0 個たどるので 0 "
                  "回です。"},
         }) {
        SCOPED_TRACE(c.run.key);
        const std::optional<CollisionQuestion> question = QuestionFor(c.run);
        ASSERT_TRUE(question);
        if (c.question != nullptr) {
            EXPECT_EQ(question->text, c.question);
        }
        EXPECT_EQ(Feedback(c.run, c.predicted), c.feedback);
    }
    // Nothing to predict where an insert is refused.
    CollisionTable full({2, HashRule::Plain, Collision::LinearProbing}, false);
    full.Insert("A");
    full.Insert("B");
    // A refused insert has no question.
    EXPECT_FALSE(QuestionFor(full.Insert("C")));
}

// Inserting a stored key again leaves the count at 3, under both collision methods.
TEST(CollisionTableTest, AKeyStoredTwiceIsStoredOnce) {
    for (const HashSettings settings : {kTen, kTenChained}) {
        CollisionTable table = WithAKU(settings);
        EXPECT_EQ(table.Insert("K").outcome, Outcome::AlreadyStored);
        EXPECT_EQ(table.Stored(), 3);
    }
}

// At load factor 0.5, each measured average must be within 10% of its formula's value. The
// formulas give 1.5 and 2.5 for linear probing, and 1.25 and 0.5 for chaining.
TEST(CollisionTableTest, MeasuredAveragesAgreeWithTheFormulasAtHalfFull) {
    for (const Collision collision : {Collision::LinearProbing, Collision::Chaining}) {
        SCOPED_TRACE(std::string(CollisionName(collision)));
        const AverageProbes half = MeasureAverage(collision, 0.5);
        EXPECT_NEAR(half.stored, half.storedFormula, 0.1 * half.storedFormula);
        EXPECT_NEAR(half.missing, half.missingFormula, 0.1 * half.missingFormula);
    }
    EXPECT_DOUBLE_EQ(StoredFormula(Collision::LinearProbing, 0.5), 1.5);
    EXPECT_DOUBLE_EQ(MissingFormula(Collision::LinearProbing, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(StoredFormula(Collision::Chaining, 0.5), 1.25);
    EXPECT_DOUBLE_EQ(MissingFormula(Collision::Chaining, 0.5), 0.5);
}

}  // namespace
}  // namespace quorvane
