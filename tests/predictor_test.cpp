// The prediction mode against the recording display: the questions, the learner's answers and
// the outcomes told to the listeners are noted among the display calls, so that each case reads
// as the whole conversation in order.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "binary_search.h"
#include "hash_search.h"
#include "linear_search.h"
#include "predictor.h"
#include "recording_display.h"

namespace quorvane {
namespace {

using testing::RecordingDisplay;

// Answers from a script, noting "ask:question@first" and "answer:13" (or "answer:skip").
class ScriptedAsker : public PredictionAsker {
public:
    ScriptedAsker(RecordingDisplay& display, std::deque<std::optional<int>> answers)
        : display_(display), answers_(std::move(answers)) {}

    std::optional<int> Ask(std::string_view question, int first) override {
        display_.Note("ask:" + std::string(question) + "@" + std::to_string(first));
        std::optional<int> answer;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        display_.Note("answer:" + (answer ? std::to_string(*answer) : std::string("skip")));
        return answer;
    }
    void Tell(std::string_view text) override { display_.Prompt(text); }

private:
    RecordingDisplay& display_;
    std::deque<std::optional<int>> answers_;
};

// Notes each outcome as "predicted:5=6" (predicted, answer), "predicted:-=3" when skipped.
class OutcomeNoter : public SearchObserver {
public:
    explicit OutcomeNoter(RecordingDisplay& display) : display_(display) {}
    void Predicted(const PredictionOutcome& outcome) override {
        display_.Note("predicted:" +
                      (outcome.predicted ? std::to_string(*outcome.predicted) : std::string("-")) +
                      "=" + std::to_string(outcome.answer));
    }

private:
    RecordingDisplay& display_;
};

const std::string kStep = "[確認したらOKを押して下さい。]";
const std::string kRight = "[正解です。]";
const std::string kAskMiddle = "ask:次に調べる中央のアドレスは？";
const std::string kAskHash = "ask:ハッシュ値（調べるアドレス）は？";
const std::string kAskStop = "ask:何番目のアドレスで止まりますか？";

std::string Wrong(int answer) {
    return "[不正解です。正しくは " + std::to_string(answer) + " です。]";
}

struct PredictionCase {
    const char* name;
    std::function<void(SearchDisplay&)> search;
    std::string key;
    std::deque<std::optional<int>> answers;
    std::string log;
};

void PrintTo(const PredictionCase& c, std::ostream* os) {
    *os << c.name;
}

class PredictionLog : public ::testing::TestWithParam<PredictionCase> {};

TEST_P(PredictionLog, AsksJudgesAndScoresInOrder) {
    RecordingDisplay display(GetParam().key);
    ScriptedAsker asker(display, GetParam().answers);
    ObserverList listeners;
    OutcomeNoter noter(display);
    listeners.Add(noter);  // like the record, attached before the prediction mode
    Predictor predictor(asker, noter);
    listeners.Add(predictor);
    display.SetObserver(&listeners);

    GetParam().search(display);

    EXPECT_EQ(display.Log(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, PredictionLog,
    ::testing::Values(
        // Each question comes while the counter shows the probe and the bounds are green, before
        // the middle turns red; a skipped question gets no feedback but counts in the score.
        PredictionCase{"BinaryRightWrongSkipped",
                       BinarySearch,
                       "C",
                       {13, 5, std::nullopt},
                       "clear k #1 G1 G26 " + kAskMiddle + "@1 answer:13 predicted:13=13 " +
                           kRight + " R13 ?13 " + kStep + " W1 W26 W13 ?13" +  //
                           " #2 G1 G12 " + kAskMiddle + "@1 answer:5 predicted:5=6 " + Wrong(6) +
                           " R6 ?6 " + kStep + " W1 W12 W6 ?6" +  //
                           " #3 G1 G5 " + kAskMiddle + "@1 answer:skip predicted:-=3 R3 ?3 " +
                           kStep + " W1 W5 W3 ?3" +  //
                           " R3 [3 番目に存在( 3 回で探索しました)] [予想 3 回中 1 回正解]"},
        // The question starts at the range's low end.
        PredictionCase{"BinaryUpperHalf",
                       BinarySearch,
                       "Z",
                       {13, 20, 23, 25, 26},
                       "clear k #1 G1 G26 " + kAskMiddle + "@1 answer:13 predicted:13=13 " +
                           kRight + " R13 ?13 " + kStep + " W1 W26 W13 ?13" +  //
                           " #2 G14 G26 " + kAskMiddle + "@14 answer:20 predicted:20=20 " + kRight +
                           " R20 ?20 " + kStep + " W14 W26 W20 ?20" +  //
                           " #3 G21 G26 " + kAskMiddle + "@21 answer:23 predicted:23=23 " + kRight +
                           " R23 ?23 " + kStep + " W21 W26 W23 ?23" +  //
                           " #4 G24 G26 " + kAskMiddle + "@24 answer:25 predicted:25=25 " + kRight +
                           " R25 ?25 " + kStep + " W24 W26 W25 ?25" +  //
                           " #5 G26 G26 " + kAskMiddle + "@26 answer:26 predicted:26=26 " + kRight +
                           " R26 ?26 " + kStep + " W26 W26 W26 ?26" +  //
                           " R26 [26 番目に存在( 5 回で探索しました)] [予想 5 回中 5 回正解]"},
        // Asked before the hash value is shown.
        PredictionCase{"HashRight",
                       HashSearch,
                       "G",
                       {7},
                       "clear #1 k " + kAskHash + "@1 answer:7 predicted:7=7 " + kRight +
                           " ?7 [ハッシュ値は 7 です。確認したらOKを押して下さい。] ?7 R7"
                           " [7 番目に存在] [予想 1 回中 1 回正解]"},
        // Asked once the sentinel holds the key; judged when the scan stops, before the result.
        PredictionCase{"LinearWrong",
                       LinearSearch,
                       "B",
                       {3},
                       "clear k =27:B G27 " + kAskStop + "@1 answer:3 #1 R1 ?1 " + kStep +
                           " W1 ?1 #2 R2 ?2 " + kStep + " W2 ?2 R2 predicted:3=2 " + Wrong(2) +
                           " [2 番目に存在( 2 回で探索しました)] W27 =27:[ [予想 1 回中 0 回正解]"},
        PredictionCase{"LinearIntoTheSentinel",
                       LinearSearch,
                       "a",
                       {27},
                       [] {
                           std::string log = "clear k =27:a G27 " + kAskStop + "@1 answer:27";
                           for (int i = 1; i <= 27; ++i) {
                               const std::string n = std::to_string(i);
                               log += " #" + n + " R" + n + " ?" + n + " " + kStep + " W" + n +
                                      " ?" + n;
                           }
                           return log + " predicted:27=27 " + kRight +
                                  " [該当無し] W27 =27:[ [予想 1 回中 1 回正解]";
                       }()},
        PredictionCase{"LinearSkipped",
                       LinearSearch,
                       "A",
                       {std::nullopt},
                       "clear k =27:A G27 " + kAskStop + "@1 answer:skip #1 R1 ?1 " + kStep +
                           " W1 ?1 R1 predicted:-=1 [1 番目に存在( 1 回で探索しました)] W27 =27:["
                           " [予想 1 回中 0 回正解]"},
        // Keys without an address: no question, no score.
        PredictionCase{"HashEmptyKey", HashSearch, "", {7}, "clear #1 k [該当無し]"},
        PredictionCase{"HashBelowTable",
                       HashSearch,
                       "\xE3\x81\x82",
                       {7},  // あ: hash -24
                       "clear #1 k [該当無し]"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same predictor serves search after search: each score counts that search alone.
TEST(Predictor, ScoresEachSearchOnItsOwn) {
    RecordingDisplay display("M");
    ScriptedAsker asker(display, {13, std::nullopt, 7});
    ObserverList nobody;
    Predictor predictor(asker, nobody);
    display.SetObserver(&predictor);

    BinarySearch(display);
    display.SetSearchKey("G");
    LinearSearch(display);  // skipped
    HashSearch(display);

    std::vector<std::string> scores;
    for (const std::string& prompt : display.Prompts()) {
        if (prompt.starts_with("予想")) {
            scores.push_back(prompt);
        }
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"予想 1 回中 1 回正解", "予想 1 回中 0 回正解",
                                                "予想 1 回中 1 回正解"}));
}

}  // namespace
}  // namespace quorvane
