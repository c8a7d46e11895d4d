// The searches written once: run on a display, run to their end into steps and walked, or only
// counted, on the main window's table and on tables of any size and order.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "recording_display.h"
#include "search_methods.h"
#include "search_steps.h"
#include "search_table.h"

namespace quorvane {
namespace {

using testing::RecordingDisplay;

SearchMethod MethodNamed(const std::string& name) {
    return name == "linear"   ? SearchMethod::Linear
           : name == "binary" ? SearchMethod::Binary
                              : SearchMethod::Hash;
}

std::string FromHex(const std::string& hex) {
    std::string text;
    for (std::size_t i = 0; hex != "-" && i + 1 < hex.size(); i += 2) {
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return text;
}

// One kept log: every display call of one search, alone or with a listener, as the searches
// made them before they were written once for every board (every printable ASCII key, あ, 漢
// and the empty key).
struct KeptLog {
    bool listened = false;
    SearchMethod method = SearchMethod::Linear;
    std::string key;
    std::string log;
};

std::vector<KeptLog> KeptLogs() {
    std::ifstream file(QUORVANE_FIXTURES_DIR "/search_logs.tsv");
    std::vector<KeptLog> logs;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string listened;
        std::string method;
        std::string key;
        std::string log;
        std::getline(fields, listened, '\t');
        std::getline(fields, method, '\t');
        std::getline(fields, key, '\t');
        std::getline(fields, log);
        logs.push_back({listened == "listened", MethodNamed(method), FromHex(key), log});
    }
    return logs;
}

// Walks the steps on a display as a front end that waits at each prompt does.
void Walk(const std::vector<SearchStep>& steps, SearchDisplay& display) {
    for (const SearchStep& step : steps) {
        MakeCalls(step, display);
        if (step.prompt) {
            display.Prompt(*step.prompt);
        }
    }
}

TEST(SearchSteps, MakeTheDisplayCallsTheSearchesAlwaysMade) {
    const std::vector<KeptLog> logs = KeptLogs();
    ASSERT_EQ(logs.size(), 2U * 3U * 98U);
    class Quiet : public SearchObserver {
    } quiet;
    for (const KeptLog& kept : logs) {
        RecordingDisplay direct(kept.key);
        RunSearch(kept.method, direct, kept.listened ? &quiet : nullptr);
        EXPECT_EQ(direct.Log(), kept.log) << MethodName(kept.method) << " " << kept.key;
        if (kept.listened) {
            // The steps were kept with a listener: walked, they make the listened calls, with or
            // without pauses for predictions.
            for (const bool questions : {false, true}) {
                RecordingDisplay walked(kept.key);
                Walk(RunToSteps(kept.method, kept.key, SearchTable::Letters(), questions), walked);
                EXPECT_EQ(walked.Log(), kept.log) << MethodName(kept.method) << " " << kept.key;
            }
        }
    }
}

// Notes each event among the display calls, so that a log shows where it was told.
class EventNoter : public SearchObserver {
public:
    explicit EventNoter(RecordingDisplay& display) : display_(display) {}
    void SearchStarted(SearchMethod /*m*/, std::string_view key) override {
        display_.Note("<start " + std::string(key) + ">");
    }
    void PredictionDue(const PredictionPoint& point) override {
        display_.Note("<due " + std::to_string(point.probe) + ">");
    }
    void HashComputed(const HashArithmetic& a) override {
        display_.Note("<hash " + std::to_string(a.hash) + ">");
    }
    void NoAddressFound(NoAddress /*reason*/) override { display_.Note("<none>"); }
    void Probed(const Probe& probe) override {
        display_.Note("<probe " + std::to_string(probe.address) + ">");
    }
    void ScanStopped(int address) override {
        display_.Note("<stop " + std::to_string(address) + ">");
    }
    void ResultReached(std::string_view text) override {
        display_.Note("<result " + std::string(text) + ">");
    }
    void SearchFinished() override { display_.Note("<end>"); }

private:
    RecordingDisplay& display_;
};

// A step tells its events after its calls and before its pause; a question is a pause of its
// own, right after the moment it is due.
TEST(SearchSteps, TellEachEventBeforeThePauseThatShowsIt) {
    const struct {
        SearchMethod method;
        const char* key;
        std::string walked;
    } cases[] = {
        {SearchMethod::Binary, "M",
         "clear k #1 G1 G26 <start M> <due 1> ? | R13 ?13 <probe 13> "
         "[確認したらOKを押して下さい。] "
         "| W1 W26 W13 ?13 R13 <result 13 番目に存在( 1 回で探索しました)> "
         "[13 番目に存在( 1 回で探索しました)] | <end>"},
        {SearchMethod::Hash, "G",
         "clear #1 k <start G> <due 1> ? | ?7 <hash 7> <probe 7> [ハッシュ値は 7 "
         "です。確認したらOKを押して下さい。] | "
         "?7 R7 <result 7 番目に存在> [7 番目に存在] | <end>"},
        {SearchMethod::Hash, "", "clear #1 k <start > <none> <result 該当無し> [該当無し] | <end>"},
    };
    for (const auto& c : cases) {
        RecordingDisplay display(c.key);
        EventNoter noter(display);
        for (const SearchStep& step : RunToSteps(c.method, c.key, SearchTable::Letters(), true)) {
            if (!display.Calls().empty()) {
                display.Note("|");
            }
            MakeCalls(step, display);
            for (const SearchEvent& event : step.events) {
                Tell(event, noter);
            }
            if (step.prompt) {
                display.Prompt(*step.prompt);
            } else if (step.Question() != nullptr) {
                display.Note("?");
            }
        }
        EXPECT_EQ(display.Log(), c.walked) << MethodName(c.method) << " " << c.key;
    }
}

// A display over any table, for the searches run on one directly: the rows of the table and a
// sentinel's row, the counter's last value kept.
class TableDisplay final : public SearchDisplay {
public:
    TableDisplay(const SearchTable& table, std::string key) : key_(std::move(key)) {
        for (int address = 1; address <= table.Size(); ++address) {
            letters_.push_back(table.Key(address));
        }
        letters_.push_back(table.SentinelLetter());
    }
    void SetAddressColor(int address, CellColor /*color*/) override { Check(address); }
    [[nodiscard]] std::string GetLetter(int address) const override {
        Check(address);
        return letters_.at(static_cast<std::size_t>(address - 1));
    }
    void SetLetter(int address, std::string_view letter) override {
        Check(address);
        letters_.at(static_cast<std::size_t>(address - 1)) = letter;
    }
    void SetProbeCount(std::string_view count) override { probes_ = std::stoi(std::string(count)); }
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    void Prompt(std::string_view /*text*/) override {}
    [[nodiscard]] int Probes() const { return probes_; }

private:
    void Check(int address) const {
        ASSERT_GE(address, 1);
        ASSERT_LE(static_cast<std::size_t>(address), letters_.size());
    }
    std::string key_;
    std::vector<std::string> letters_;
    int probes_ = 0;
};

// The probes a search makes, worked out here from the table's order, not by the searches.
int ExpectedProbes(SearchMethod method, const std::vector<std::int64_t>& sorted, std::int64_t key) {
    if (method == SearchMethod::Linear) {
        const auto found = std::find(sorted.begin(), sorted.end(), key);
        return static_cast<int>(found - sorted.begin()) + 1;  // the sentinel's row when missing
    }
    int low = 1;
    int high = static_cast<int>(sorted.size());
    int probes = 0;
    while (low <= high) {
        ++probes;
        const int mid = (low + high) / 2;
        const std::int64_t value = sorted[static_cast<std::size_t>(mid - 1)];
        if (value == key) {
            break;
        }
        (value > key ? high : low) = value > key ? mid - 1 : mid + 1;
    }
    return probes;
}

TEST(AnyTable, CountsWhatTheSearchOnADisplayCounts) {
    // 1 to 100 by threes: numbers of one, two and three digits, compared as numbers.
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 1; n <= 100; n += 3) {
        numbers.push_back(n);
    }
    const SearchTable table = SearchTable::OfNumbers(numbers);
    for (const SearchMethod method : {SearchMethod::Linear, SearchMethod::Binary}) {
        for (std::int64_t key = 0; key <= 102; ++key) {
            const std::string text = std::to_string(key);
            TableDisplay display(table, text);
            RunSearch(method, display, nullptr, table);
            EXPECT_EQ(display.Probes(), ExpectedProbes(method, numbers, key))
                << MethodName(method) << " " << key;
            EXPECT_EQ(CountProbes(method, table, text), display.Probes())
                << MethodName(method) << " " << key;
        }
    }
}

TEST(AnyTable, CountsTheExamsFigures) {
    const SearchTable thousand = SearchTable::Ascending(1000);
    EXPECT_EQ(CountProbes(SearchMethod::Linear, thousand, "1000"), 1000);
    EXPECT_EQ(CountProbes(SearchMethod::Linear, thousand, "1001"), 1001);  // the sentinel's row
    int most = 0;
    for (int key = 1; key <= 1000; ++key) {
        most = std::max(most, CountProbes(SearchMethod::Binary, thousand, std::to_string(key)));
    }
    EXPECT_EQ(most, 10);
    const SearchTable million = SearchTable::Ascending(1'000'000);
    EXPECT_EQ(CountProbes(SearchMethod::Binary, million, "1"), 19);
    EXPECT_EQ(CountProbes(SearchMethod::Binary, million, "1000000"), 20);
    EXPECT_EQ(CountProbes(SearchMethod::Binary, million, "1000001"), 20);
}

TEST(AnyTable, ComparesNumbersAsNumbersAndTextsByCode) {
    EXPECT_EQ(CompareKeys("2", "10", KeyOrder::Number), Comparison::LetterLess);
    EXPECT_EQ(CompareKeys("2", "10", KeyOrder::CharacterCode), Comparison::LetterGreater);
    EXPECT_EQ(CompareKeys("-3", "-20", KeyOrder::Number), Comparison::LetterGreater);
    EXPECT_EQ(CompareKeys("7", "07", KeyOrder::Number), Comparison::Equal);
    // A text that is no number compares by code even among numbers.
    EXPECT_EQ(CompareKeys("12", "a", KeyOrder::Number), Comparison::LetterLess);
    EXPECT_FALSE(WholeNumber("1.5"));
    EXPECT_FALSE(WholeNumber(""));
    EXPECT_FALSE(WholeNumber("-"));
    EXPECT_FALSE(WholeNumber("1234567890123456789"));
    EXPECT_EQ(WholeNumber("-42"), -42);
}

// On a table out of order the binary search goes where the order would put the key, and can
// miss one that is there; the linear search finds it.
TEST(AnyTable, SearchesATableOutOfOrder) {
    const SearchTable names =
        SearchTable::OfTexts({"すずき", "さとう", "たなか", "いとう", "やまだ"});
    EXPECT_EQ(CountProbes(SearchMethod::Linear, names, "いとう"), 4);
    const std::vector<SearchStep> steps = RunToSteps(SearchMethod::Binary, "いとう", names);
    ASSERT_FALSE(steps.empty());
    ASSERT_GE(steps.size(), 2U);
    EXPECT_EQ(steps[steps.size() - 2].prompt, "該当無し");
    // A table of one key.
    const SearchTable one = SearchTable::OfTexts({"x"});
    for (const SearchMethod method : kSearchMethods) {
        EXPECT_EQ(CountProbes(method, one, "x"), 1) << MethodName(method);
    }
}

}  // namespace
}  // namespace quorvane
