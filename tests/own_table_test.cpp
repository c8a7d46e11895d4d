// A table of the learner's own: keys read from text and files, refused with their line and
// reason, compared as numbers or by character code, sorted; the lesson's searches on it, their
// words, and the binary search's miss on a table out of order.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "address_answer.h"
#include "lesson.h"
#include "messages.h"
#include "own_keys.h"
#include "own_table_texts.h"
#include "procedures.h"
#include "search_display.h"
#include "search_methods.h"

namespace quorvane {
namespace {

std::vector<std::string> Keys(const SearchTable& table) {
    std::vector<std::string> keys;
    for (int address = kFirstAddress; address <= table.Size(); ++address) {
        keys.push_back(table.Key(address));
    }
    return keys;
}

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(QUORVANE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A display of any number of rows, prompts only collected.
class RowsDisplay final : public SearchDisplay {
public:
    RowsDisplay(const SearchTable& table, std::string key) : key_(std::move(key)) {
        for (int address = kFirstAddress; address <= table.Size(); ++address) {
            letters_.push_back(table.Key(address));
        }
        letters_.emplace_back();
        colors_.assign(letters_.size(), CellColor::White);
    }
    void SetAddressColor(int address, CellColor color) override { colors_.at(address - 1) = color; }
    [[nodiscard]] std::string GetLetter(int address) const override {
        return letters_.at(address - 1);
    }
    void SetLetter(int address, std::string_view letter) override {
        letters_.at(address - 1) = letter;
    }
    void SetProbeCount(std::string_view count) override { counter = count; }
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    void Prompt(std::string_view text) override { prompts.emplace_back(text); }

    std::vector<std::string> prompts;
    std::string counter;
    std::vector<CellColor> colors_;

private:
    std::string key_;
    std::vector<std::string> letters_;
};

// Walks a search of `table` for `key` in `lesson`, every pause answered; returns the pauses' texts.
std::vector<std::string> Walk(Lesson& lesson, SearchMethod method, const SearchTable& table,
                              const std::string& key, RowsDisplay* shown = nullptr) {
    RowsDisplay display(table, key);
    lesson.Start(method, key, table);
    std::vector<std::string> texts;
    while (const std::optional<Pause> pause = lesson.Advance(display)) {
        texts.push_back(pause->text);
    }
    if (shown != nullptr) {
        *shown = display;
    }
    return texts;
}

TEST(OwnKeys, EachExampleMakesItsTable) {
    const std::vector<OwnExample>& examples = OwnExamples();
    ASSERT_EQ(examples.size(), 3U);
    const struct {
        int size;
        KeyOrder order;
        std::string first;
    } expected[] = {{26, KeyOrder::CharacterCode, "A"},
                    {10, KeyOrder::Number, "12"},
                    {10, KeyOrder::CharacterCode, "さとう"}};
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const KeysRead read = KeysFromText(examples[i].keys);
        ASSERT_TRUE(read.table) << examples[i].name;
        EXPECT_EQ(read.table->Size(), expected[i].size);
        EXPECT_EQ(read.table->Order(), expected[i].order);
        EXPECT_EQ(read.table->Key(1), expected[i].first);
        // The hash function's modulus is the table's size.
        EXPECT_EQ(read.table->Hash().modulus, expected[i].size);
    }
}

TEST(OwnKeys, ShiftJisAndUtf8WithBomGiveTheSameTable) {
    const KeysRead sjis = KeysFromFile(Fixture("own_names_sjis.csv"));
    const KeysRead utf8 = KeysFromFile(Fixture("own_names_utf8_bom.csv"));
    ASSERT_TRUE(sjis.table) << sjis.refusal;
    ASSERT_TRUE(utf8.table) << utf8.refusal;
    const std::vector<std::string> names{"さとう", "あおき", "なかの"};
    EXPECT_EQ(Keys(*sjis.table), names);
    EXPECT_EQ(Keys(*utf8.table), names);
}

TEST(OwnKeys, RefusalsSayTheLineAndWhy) {
    std::string thousandAndOne;
    for (int i = 1; i <= kMostOwnKeys + 1; ++i) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
        thousandAndOne += 'k';
        thousandAndOne += std::to_string(i);
        thousandAndOne += '\n';
    }
    const struct {
        std::string bytes;
        std::string refusal;
    } cases[] = {
        {"a\n\nあいうえおかきくけこさしすせそたちつてとな\n",
         "3 行目: 「あいうえおかきくけこさしすせそたちつてとな」は 21 文字あります。データは 20 "
         "文字までです。今の表はそのままです。"},
        // Neither UTF-8 nor Shift_JIS: a lone lead byte at the end of line 2.
        {"a\nb\x82\n", "2 行目: UTF-8 でもシフトJISでも読めません。"},
        {thousandAndOne, "1001 行目: 1001 個目のデータです。データは 1000 個までです。"},
        {"\n \r\n", "データがありません。"},
        {std::string("a\0b\n", 4), "1 行目: 文字ではないバイトがあります。"},
    };
    for (const auto& c : cases) {
        const KeysRead read = KeysFromFile(c.bytes);
        EXPECT_FALSE(read.table);
        EXPECT_TRUE(read.refusal.starts_with(c.refusal)) << read.refusal;
        EXPECT_TRUE(read.refusal.ends_with("今の表はそのままです。")) << read.refusal;
    }
    // Twenty characters are fine; a thousand keys too.
    EXPECT_TRUE(KeysFromText("あいうえおかきくけこさしすせそたちつてと").table);
    EXPECT_TRUE(KeysFromText(thousandAndOne.substr(0, thousandAndOne.rfind("k1001"))).table);
}

TEST(OwnKeys, NumbersCompareAsNumbersAndTextsByCharacterCode) {
    const SearchTable numbers = *KeysFromText("10\n2\n-3\n").table;
    EXPECT_EQ(numbers.Order(), KeyOrder::Number);
    EXPECT_FALSE(numbers.IsAscending());
    EXPECT_EQ(Keys(numbers.Sorted()), (std::vector<std::string>{"-3", "2", "10"}));
    EXPECT_EQ(own_table_texts::Comparing(numbers), "数の大きさの順に比べます");

    // One key that is no number: all compare by character code, "10" before "2".
    const SearchTable texts = *KeysFromText("10\n2\nb\n").table;
    EXPECT_EQ(texts.Order(), KeyOrder::CharacterCode);
    EXPECT_TRUE(texts.IsAscending());
    EXPECT_EQ(own_table_texts::Comparing(texts), "文字コードの順に比べます");
    // "007" is kept as written, so it is a text.
    EXPECT_EQ(KeysFromText("007\n8\n").table->Order(), KeyOrder::CharacterCode);
}

TEST(OwnKeys, SortingAndDuplicatesAreSaid) {
    const SearchTable names = *KeysFromText(OwnExamples()[2].keys).table;
    EXPECT_EQ(own_table_texts::SortedWhat(names),
              "10 個のデータを文字コードの小さい順に並べ替えました。");
    const SearchTable sorted = names.Sorted();
    EXPECT_TRUE(sorted.IsAscending());
    EXPECT_EQ(sorted.Key(1), "あおき");
    EXPECT_EQ(own_table_texts::SortedWhat(sorted),
              "10 個のデータは、もう文字コードの小さい順に並んでいます。");

    const SearchTable twice = *KeysFromText("さとう\nあ\nさとう\n").table;
    EXPECT_EQ(own_table_texts::Duplicates(twice), "同じデータが 2 個あります");
    EXPECT_EQ(own_table_texts::Summary(twice),
              "3 個のデータ。文字コードの順に比べます。昇順に並んでいません。同じデータが 2 "
              "個あります。");
    EXPECT_EQ(KeysText(twice), "さとう\nあ\nさとう\n");
}

TEST(OwnTableLesson, BinarySearchMissesAStoredKeyOnAnUnsortedTable) {
    const SearchTable names = *KeysFromText(OwnExamples()[2].keys).table;
    Lesson lesson;
    const std::vector<std::string> texts = Walk(lesson, SearchMethod::Binary, names, "さとう");
    const std::string why =
        "「さとう」は表にありますが、表が並んでいないので二分探索では見つかりませんでした。";
    ASSERT_GE(texts.size(), 2U);
    EXPECT_EQ(texts[texts.size() - 2], messages::kNotFound);
    EXPECT_EQ(texts.back(), why);
    EXPECT_EQ(lesson.Record().Lines().back().text, why);

    // Sorted, it finds it; a key not stored misses without the remark.
    EXPECT_EQ(Walk(lesson, SearchMethod::Binary, names.Sorted(), "さとう").back(),
              messages::Found(5, 1));
    EXPECT_EQ(Walk(lesson, SearchMethod::Binary, names, "ん").back(), messages::kNotFound);
}

TEST(OwnTableLesson, WordsNameTheTablesData) {
    const SearchTable names = *KeysFromText(OwnExamples()[2].keys).table;
    Lesson lesson;
    RowsDisplay shown(names, {});
    Walk(lesson, SearchMethod::Linear, names, "わだ", &shown);
    const std::vector<RecordLine> lines = lesson.Record().Lines();
    EXPECT_EQ(lines.at(0).text, "線形探索法　探索データ「わだ」");
    EXPECT_EQ(lines.at(1).text, "アドレス 11 に番兵として「わだ」を置きます。");
    EXPECT_EQ(
        lines.at(12).text,
        "11回目: アドレス 11 は番兵「わだ」。番兵で止まったので、「わだ」は格納されていません。");
    EXPECT_EQ(shown.counter, "11");
    EXPECT_EQ(lesson.ShownOnOwnTable().counter, "11");
    EXPECT_EQ(lesson.ShownOnOwnTable().colors.size(), 11U);
    // The procedure's variables and figures are this table's.
    EXPECT_EQ(lesson.Procedure().Searches().back().terms.size, 10);
    EXPECT_NE(ProcedureText(SearchMethod::Binary, lesson.Terms()).find("migi = 10"),
              std::string::npos);
    EXPECT_NE(ProcedureText(SearchMethod::Hash, lesson.Terms()).find(") % 10 + 1"),
              std::string::npos);

    // The main window's search after it speaks of letters again.
    RowsDisplay letters(SearchTable::Letters(), "C");
    lesson.Start(SearchMethod::Linear, "C");
    while (lesson.Advance(letters)) {
    }
    EXPECT_EQ(lesson.Record().Lines().at(lines.size()).text, "線形探索法　探索文字「C」");
    EXPECT_EQ(lesson.Shown().colors.size(), static_cast<std::size_t>(kRowCount));
    EXPECT_EQ(lesson.History().Searches().back().rows, kRowCount);
}

// The prediction mode on a table of 10 numbers: its questions take this table's addresses, and
// the feedback names its sentinel's row.
TEST(OwnTableLesson, PredictionsSpeakOfThisTablesAddresses) {
    const SearchTable numbers = *KeysFromText(OwnExamples()[1].keys).table;
    Lesson lesson;
    lesson.SetPredictionMode(true);
    RowsDisplay display(numbers, "17");
    lesson.Start(SearchMethod::Linear, "17", numbers);
    std::vector<Pause> pauses;
    while (std::optional<Pause> pause = lesson.Advance(display)) {
        if (pause->kind == Pause::Kind::Question) {
            lesson.Answer(11);  // the sentinel's row, though 17 is stored at 7
        }
        pauses.push_back(*std::move(pause));
    }
    const auto feedback = std::find_if(pauses.begin(), pauses.end(), [](const Pause& pause) {
        return pause.kind == Pause::Kind::Feedback;
    });
    ASSERT_NE(feedback, pauses.end());
    EXPECT_EQ(feedback->text,
              "不正解です。正しくは 7 です。「17」はアドレス 7 にあるので、そこで止まります。"
              "番兵を置いたアドレス 11 まで進むのは、表に無いときだけです。");

    // An answer is read against this table's last address.
    EXPECT_EQ(ReadAddress("11", 11).address, 11);
    EXPECT_EQ(ReadAddress("12", 11).why,
              "12 というアドレスはありません。1〜11 のアドレスを入力して下さい。");
    EXPECT_EQ(ReadAddress("1001", 1001).address, 1001);
    EXPECT_EQ(MostAnswerCharacters(1001), 6);
}

// Each method's probes on a table of 1,000 keys, against a count worked out here.
TEST(OwnTableLesson, ProbesOnAThousandKeys) {
    std::vector<std::string> keys;
    for (int i = 0; i < kMostOwnKeys; ++i) {
        keys.push_back(std::string(1, 'k').append(std::to_string(1000 + i * 7 % 1000)));
    }
    std::mt19937 shuffle(32);
    std::ranges::shuffle(keys, shuffle);
    const SearchTable unsorted = OwnTable(keys);
    const SearchTable sorted = unsorted.Sorted();
    ASSERT_EQ(sorted.Size(), 1000);

    for (const std::string& key :
         {keys[0], keys[499], keys[999], std::string("k0"), std::string("zz")}) {
        // Linear: the address of the key, or 1,001 for the sentinel.
        const auto at = std::ranges::find(keys, key);
        EXPECT_EQ(CountProbes(SearchMethod::Linear, unsorted, key),
                  at == keys.end() ? 1001 : static_cast<int>(at - keys.begin()) + 1);
        // Binary on the sorted table: halving 1..1000 by hand.
        int low = 1;
        int high = 1000;
        int probes = 0;
        while (low <= high) {
            ++probes;
            const int mid = (low + high) / 2;
            if (sorted.Key(mid) == key) {
                break;
            }
            if (sorted.Key(mid) < key) {
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        EXPECT_EQ(CountProbes(SearchMethod::Binary, sorted, key), probes) << key;
        EXPECT_EQ(CountProbes(SearchMethod::Hash, sorted, key), 1);
    }

    // The lesson walks it too, its steps kept for all 1,001 rows.
    Lesson lesson;
    RowsDisplay shown(unsorted, {});
    const std::vector<std::string> texts =
        Walk(lesson, SearchMethod::Linear, unsorted, "zz", &shown);
    EXPECT_EQ(texts.size(), 1002U);  // 1,001 probes and the result
    EXPECT_EQ(shown.counter, "1001");
    const StepHistory::Search& search = lesson.History().Searches().back();
    EXPECT_EQ(search.rows, 1001);
    const std::optional<TablePicture> last = lesson.History().Picture({search.number, 1001});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Color(1001), CellColor::Red);
    EXPECT_EQ(last->Color(1000), CellColor::White);
}

}  // namespace
}  // namespace quorvane
