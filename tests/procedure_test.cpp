// The procedures in the examination's notation, and the tracker that follows each search
// through its procedure: the texts against fixtures, and every step of every method, for stored,
// missing, double-byte and empty keys, checked at each prompt against what the display shows.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "key_code.h"
#include "procedure_tracker.h"
#include "procedures.h"
#include "recording_display.h"
#include "search_methods.h"

namespace quorvane {
namespace {

using testing::RecordingDisplay;
using Rows = std::vector<std::pair<std::string, std::string>>;

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(QUORVANE_FIXTURES_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Procedures, EachTextIsTheFixtureWhole) {
    EXPECT_EQ(ProcedureText(SearchMethod::Linear), Fixture("procedure_linear.txt"));
    EXPECT_EQ(ProcedureText(SearchMethod::Binary), Fixture("procedure_binary.txt"));
    EXPECT_EQ(ProcedureText(SearchMethod::Hash), Fixture("procedure_hash.txt"));
}

// At each prompt, the tracker's latest state against the display: the line the search is at and
// every variable, as the cells, the counter and the prompt show them.
class Auditor : public RecordingDisplay {
public:
    Auditor(SearchMethod method, std::string key, ProcedureTracker& tracker)
        : RecordingDisplay(key), method_(method), key_(std::move(key)), tracker_(tracker) {}

    void Prompt(std::string_view text) override {
        RecordingDisplay::Prompt(text);
        const ProcedureState* state = tracker_.Latest();
        ASSERT_NE(state, nullptr);
        const std::string where = MethodName(method_).data() + std::string(" 「") + key_ +
                                  "」 prompt " + std::to_string(Prompts().size());
        std::string line = state->Line() ? ProcedureOf(method_).lines[*state->Line()].text : "";
        const std::string prompt(text);
        Rows expected{{"kagi", Written(key_)}};
        if (prompt == "確認したらOKを押して下さい。") {
            StepPause(expected, line, where);
        } else if (prompt.rfind("ハッシュ値は ", 0) == 0) {
            const int h = std::stoi(prompt.substr(std::string("ハッシュ値は ").size()));
            // h is shown, Moji[h] not yet coloured: the search is at the line computing h.
            EXPECT_EQ(line, "(3) h = (文字コード(kagi) + 13) % 26 + 1") << where;
            EXPECT_EQ(Red(), 0) << where;
            expected.insert(
                expected.end(),
                {{"kaisu", ProbeCount()}, {"文字コード(kagi)", Code()}, {"h", std::to_string(h)}});
            hash_ = h;
        } else {
            Result(prompt, expected, line, where);
        }
        EXPECT_EQ(state->Variables(), expected) << where;
        ASSERT_FALSE(state->run.empty()) << where;
        EXPECT_EQ(state->run.back(), state->Line()) << where;
        seen_.emplace_back(tracker_.Searches().back().states.size() - 1, *state);
        tracker_.Paused();
    }

    // After the search: a step review gives each state seen live; the end has no line.
    void Finish() {
        const std::size_t search = tracker_.Searches().size() - 1;
        for (const auto& [event, state] : seen_) {
            const ProcedureState* again = tracker_.StateAfter(search, event);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(*again, state);
        }
        EXPECT_FALSE(tracker_.Latest()->Line().has_value());
        EXPECT_EQ(tracker_.Searches().back().states.front().Variables(),
                  (Rows{{"kagi", Written(key_)}}));
    }

private:
    // A letter or the key in quotes; no key at all (the sentinel's too) as every tool writes it.
    [[nodiscard]] static std::string Written(const std::string& text) {
        return text.empty() ? "（空）" : "\"" + text + "\"";
    }
    [[nodiscard]] std::string Letter(int address) const { return Written(Table().Letter(address)); }
    [[nodiscard]] std::string Code() const { return std::to_string(*KeyCode(key_)); }
    [[nodiscard]] int Red() const {
        for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
            if (Table().Color(address) == CellColor::Red) {
                return address;
            }
        }
        return 0;
    }

    void StepPause(Rows& expected, const std::string& line, const std::string& where) {
        const int red = Red();
        if (method_ == SearchMethod::Linear) {
            EXPECT_EQ(line, "(5) Moji[i] != kagi の間，繰り返す:") << where;
            EXPECT_EQ(red, std::stoi(ProbeCount())) << where;
            expected.insert(
                expected.end(),
                {{"i", std::to_string(red)}, {"Moji[i]", Letter(red)}, {"kaisu", ProbeCount()}});
            return;
        }
        EXPECT_EQ(line, "(7) │ もし Moji[aida] == kagi ならば:") << where;
        int low = kSentinelAddress;
        int high = 0;
        for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
            if (Table().Color(address) != CellColor::White) {
                low = std::min(low, address);
                high = std::max(high, address);
            }
        }
        lastRange_ = {low, high};
        lastMid_ = red;
        expected.insert(expected.end(), {{"hidari", std::to_string(low)},
                                         {"migi", std::to_string(high)},
                                         {"aida", std::to_string(red)},
                                         {"Moji[aida]", Letter(red)},
                                         {"kaisu", ProbeCount()},
                                         {"owari", "0"}});
    }

    void Result(const std::string& prompt, Rows& expected, const std::string& line,
                const std::string& where) {
        const bool found = prompt != "該当無し";
        const int red = Red();
        switch (method_) {
            case SearchMethod::Linear: {
                EXPECT_EQ(line, found ? "(9) │ 表示する(i, \" 番目に存在( \", kaisu, \" "
                                        "回で探索しました)\")"
                                      : "(11) ⎿ 表示する(\"該当無し\")")
                    << where;
                // The scan stops on the red cell, or on the sentinel row.
                const int stop = found ? red : kSentinelAddress;
                EXPECT_EQ(stop, std::stoi(ProbeCount())) << where;
                expected.insert(expected.end(), {{"i", std::to_string(stop)},
                                                 {"Moji[i]", Letter(stop)},
                                                 {"kaisu", ProbeCount()}});
                return;
            }
            case SearchMethod::Binary: {
                EXPECT_EQ(line, found ? "(14) │ 表示する(aida, \" 番目に存在( \", kaisu, \" "
                                        "回で探索しました)\")"
                                      : "(16) ⎿ 表示する(\"該当無し\")")
                    << where;
                if (found) {
                    EXPECT_EQ(red, lastMid_) << where;
                }
                // Not found: the last comparison emptied the range on the key's side.
                const bool keyAfter = Table().Letter(lastMid_) < key_;
                const int hidari = found || !keyAfter ? lastRange_.low : lastMid_ + 1;
                const int migi = found || keyAfter ? lastRange_.high : lastMid_ - 1;
                if (!found) {
                    EXPECT_GT(hidari, migi) << where;
                }
                expected.insert(expected.end(), {{"hidari", std::to_string(hidari)},
                                                 {"migi", std::to_string(migi)},
                                                 {"aida", std::to_string(lastMid_)},
                                                 {"Moji[aida]", Letter(lastMid_)},
                                                 {"kaisu", ProbeCount()},
                                                 {"owari", found ? "1" : "0"}});
                return;
            }
            case SearchMethod::Hash:
                break;
        }
        expected.emplace_back("kaisu", ProbeCount());
        if (!KeyCode(key_)) {
            EXPECT_EQ(line, "(3) h = (文字コード(kagi) + 13) % 26 + 1") << where;
            expected.emplace_back("文字コード(kagi)", "（値なし）");
            return;
        }
        const int h = (*KeyCode(key_) + 13) % 26 + 1;  // the remainder keeps the dividend's sign
        expected.insert(expected.end(), {{"文字コード(kagi)", Code()}, {"h", std::to_string(h)}});
        if (hash_ == 0) {
            EXPECT_LT(h, 1) << where;
            EXPECT_EQ(line, "(5) │ 表示する(\"該当無し\")") << where;
            return;
        }
        EXPECT_EQ(hash_, h) << where;
        expected.emplace_back("Moji[h]", Letter(h));
        EXPECT_EQ(found, red == h) << where;
        EXPECT_EQ(line,
                  found ? "(7) │ 表示する(h, \" 番目に存在\")" : "(9) ⎿ 表示する(\"該当無し\")")
            << where;
    }

    SearchMethod method_;
    std::string key_;
    ProcedureTracker& tracker_;
    AddressRange lastRange_;
    int lastMid_ = 0;
    int hash_ = 0;  // the hash its prompt told; 0 before it
    std::vector<std::pair<std::size_t, ProcedureState>> seen_;
};

TEST(ProcedureTracker, EveryStepOfEveryMethodSaysWhereTheSearchIsAndWhatItHolds) {
    // Stored at either end and in the middle, missing below and above the letters (the linear
    // search's sentinel letter among them), double-byte inside and outside the table, and empty.
    const std::vector<std::string> keys{
        "A", "C", "M", "Z", "1", "[", "a", "\xE3\x81\x82", "\xE6\xBC\xA2", ""};
    ProcedureTracker tracker;
    for (const SearchMethod method : kSearchMethods) {
        for (const std::string& key : keys) {
            Auditor display(method, key, tracker);
            RunSearch(method, display, &tracker);
            EXPECT_FALSE(display.Prompts().empty());
            display.Finish();
        }
    }
    EXPECT_EQ(tracker.Searches().size(), kSearchMethods.size() * keys.size());
}

// The lines run between one prompt and the next, by their numbers: the branch each comparison
// took shows at the next prompt.
TEST(ProcedureTracker, EachPromptHasTheLinesRunSinceThePreviousOne) {
    struct Case {
        SearchMethod method;
        std::string key;
        std::vector<std::vector<int>> run;  // at each prompt; the last is the marked line
    };
    const std::vector<Case> cases{
        // M > K: down; F < K and I < K: up; K found.
        {SearchMethod::Binary,
         "K",
         {{1, 2, 3, 4, 5, 6, 7},
          {9, 11, 12, 4, 5, 6, 7},
          {9, 10, 4, 5, 6, 7},
          {9, 10, 4, 5, 6, 7},
          {8, 4, 13, 14}}},
        // Missing: the last comparison (Z < a) empties the range, then 該当無し.
        {SearchMethod::Binary,
         "a",
         {{1, 2, 3, 4, 5, 6, 7},
          {9, 10, 4, 5, 6, 7},
          {9, 10, 4, 5, 6, 7},
          {9, 10, 4, 5, 6, 7},
          {9, 10, 4, 5, 6, 7},
          {9, 10, 4, 13, 15, 16}}},
        {SearchMethod::Linear, "B", {{1, 2, 3, 4, 5}, {6, 7, 5}, {8, 9}}},
        // ハッシュ値 is shown before the comparison, which comes with the result.
        {SearchMethod::Hash, "G", {{1, 2, 3}, {4, 6, 7}}},
        {SearchMethod::Hash, "g", {{1, 2, 3}, {4, 6, 8, 9}}},
    };
    for (const Case& c : cases) {
        ProcedureTracker tracker;
        std::vector<std::vector<int>> seen;
        class Watcher : public RecordingDisplay {
        public:
            Watcher(std::string key, ProcedureTracker& tracker, std::vector<std::vector<int>>& seen)
                : RecordingDisplay(std::move(key)), tracker_(tracker), seen_(seen) {}
            void Prompt(std::string_view text) override {
                RecordingDisplay::Prompt(text);
                std::vector<int> numbers;
                for (const std::size_t line : tracker_.Latest()->run) {
                    numbers.push_back(static_cast<int>(line) + 1);
                }
                seen_.push_back(numbers);
                tracker_.Paused();
            }

        private:
            ProcedureTracker& tracker_;
            std::vector<std::vector<int>>& seen_;
        } display(c.key, tracker, seen);
        RunSearch(c.method, display, &tracker);
        EXPECT_EQ(seen, c.run) << MethodName(c.method) << " 「" << c.key << "」";
    }
}

TEST(ProcedureTracker, TellsTheHashOfADoubleByteKeyWithItsSignedCode) {
    ProcedureTracker tracker;
    RecordingDisplay display("\xE3\x81\x82");  // あ: 0x82A0, -32096 as a signed 16-bit number
    RunSearch(SearchMethod::Hash, display, &tracker);
    const ProcedureTracker::Search& search = tracker.Searches().back();
    // Start, hash, outside the table, result, end.
    ASSERT_EQ(search.states.size(), 5);
    EXPECT_EQ(
        search.states[1].Variables(),
        (Rows{{"kagi", "\"あ\""}, {"kaisu", "1"}, {"文字コード(kagi)", "-32096"}, {"h", "-24"}}));
    EXPECT_EQ(ProcedureOf(SearchMethod::Hash).lines[*search.states[2].Line()].text,
              "(4) もし h < 1 ならば:");
    EXPECT_EQ(tracker.StateAfter(0, 5), nullptr);
    EXPECT_EQ(tracker.StateAfter(1, 0), nullptr);
}

TEST(ProcedureTracker, EventsOutsideASearchChangeNothing) {
    ProcedureTracker tracker;
    int changes = 0;
    tracker.SetChanged([&] { ++changes; });
    tracker.Probed({SearchMethod::Linear, 1, 1, "A", Comparison::Equal, {}, {}});
    tracker.SearchFinished();
    EXPECT_EQ(tracker.Latest(), nullptr);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace quorvane
