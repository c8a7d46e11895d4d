// The prediction mode against the recording display: the questions, the learner's answers and
// the outcomes told to the listeners are noted among the display calls, so that each case reads
// as the whole conversation in order.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "address_answer.h"
#include "binary_search.h"
#include "hash_search.h"
#include "linear_search.h"
#include "predictor.h"
#include "recording_display.h"
#include "search_steps.h"

namespace quorvane {
namespace {

using testing::RecordingDisplay;

// Notes each outcome as "predicted:5=6" (predicted, answer), "predicted:-=3" when skipped, and
// each score as "scored:3/1" (asked, right).
class OutcomeNoter : public PredictionKeeper {
public:
    explicit OutcomeNoter(RecordingDisplay& display) : display_(display) {}
    void Predicted(const PredictionOutcome& outcome) override {
        display_.Note("predicted:" +
                      (outcome.predicted ? std::to_string(*outcome.predicted) : std::string("-")) +
                      "=" + std::to_string(outcome.answer));
    }
    void Scored(const PredictionScore& score) override {
        display_.Note("scored:" + std::to_string(score.asked) + "/" + std::to_string(score.right));
    }
    // The searches' predictor never makes these.
    void PredictedMaximum(const MaximumPrediction& /*outcome*/) override { ADD_FAILURE(); }
    void ScoredMaximums(const PredictionScore& /*score*/) override { ADD_FAILURE(); }

private:
    RecordingDisplay& display_;
};

// A search walked as a front end walks it, the predictor hearing every event: each question
// answered from the script, noting "ask:question@first" and "answer:13" (or "answer:skip"),
// and whatever the predictor has to tell shown as a prompt.
void Converse(SearchMethod method, RecordingDisplay& display, Predictor& predictor,
              std::deque<std::optional<int>>& answers) {
    for (const SearchStep& step :
         RunToSteps(method, display.GetSearchKey(), SearchTable::Letters(), true)) {
        MakeCalls(step, display);
        for (const SearchEvent& event : step.events) {
            Tell(event, predictor);
        }
        if (const std::optional<std::string> telling = predictor.TakeTelling()) {
            display.Prompt(*telling);
        }
        if (step.prompt) {
            display.Prompt(*step.prompt);
        } else if (const std::optional<PredictionQuestion> question = predictor.TakeQuestion()) {
            display.Note("ask:" + question->text + "@" + std::to_string(question->first));
            std::optional<int> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            display.Note("answer:" + (answer ? std::to_string(*answer) : std::string("skip")));
            predictor.Answer(answer);
        }
    }
}

const std::string kStep = "[確認したらOKを押して下さい。]";
const std::string kAskMiddle = "ask:次に調べる中央のアドレスは？";
const std::string kAskStop = "ask:どのアドレスで止まりますか？";
const std::string kHashRule =
    "ハッシュ値は (文字コード + 13) を 26 で割った余りに 1 を足した数です。調べるアドレスは？";

struct PredictionCase {
    const char* name;
    SearchMethod method;
    std::string key;
    std::deque<std::optional<int>> answers;
    std::string log;
};

void PrintTo(const PredictionCase& c, std::ostream* os) {
    *os << c.name;
}

class PredictionLog : public ::testing::TestWithParam<PredictionCase> {};

TEST_P(PredictionLog, AsksJudgesExplainsAndScoresInOrder) {
    RecordingDisplay display(GetParam().key);
    OutcomeNoter noter(display);
    Predictor predictor(noter);
    std::deque<std::optional<int>> answers = GetParam().answers;
    Converse(GetParam().method, display, predictor, answers);
    // The walk reads the key once more than the search: the front end hands it over.
    EXPECT_EQ(display.Log(), "k " + GetParam().log);
}

// Each question comes while the counter shows the probe and the bounds are green, before the
// middle turns red; its feedback comes once the middle is red (after "R13 ?13"), before the
// step's prompt. The outcome is told at once, the score once the search is over.
INSTANTIATE_TEST_SUITE_P(
    Searches, PredictionLog,
    ::testing::Values(
        PredictionCase{
            "BinaryRightWrongSkipped",
            SearchMethod::Binary,
            "C",
            {13, 5, std::nullopt},
            "clear k #1 G1 G26 " + kAskMiddle +
                "@1 answer:13 predicted:13=13 R13 ?13 "
                "[正解です。範囲 1〜26 の中央は (1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 "
                "の小数点以下を切り捨て）。] " +
                kStep + " W1 W26 W13 ?13 #2 G1 G12 " + kAskMiddle +
                "@1 answer:5 predicted:5=6 R6 ?6 "
                "[不正解です。正しくは 6 です。範囲 1〜12 の中央は (1 + 12) ÷ 2 = 6 です"
                "（13 / 2 = 6.5 の小数点以下を切り捨て）。] " +
                kStep + " W1 W12 W6 ?6 #3 G1 G5 " + kAskMiddle +
                "@1 answer:skip predicted:-=3 R3 ?3 [範囲 1〜5 の中央は (1 + 5) ÷ 2 = 3 です。] " +
                kStep + " W1 W5 W3 ?3 R3 [3 番目に存在( 3 回で探索しました)] scored:3/1" +
                " [予想 3 回中 1 回正解]"},
        // The question starts at the range's low end.
        PredictionCase{
            "BinaryUpperHalf",
            SearchMethod::Binary,
            "Z",
            {13, 20, 23, 25, 26},
            [] {
                const struct {
                    int low, high, mid;
                    std::string why;
                } steps[] = {
                    {1, 26, 13, "(1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 の小数点以下を切り捨て）"},
                    {14, 26, 20, "(14 + 26) ÷ 2 = 20 です"},
                    {21, 26, 23, "(21 + 26) ÷ 2 = 23 です（47 / 2 = 23.5 の小数点以下を切り捨て）"},
                    {24, 26, 25, "(24 + 26) ÷ 2 = 25 です"},
                    {26, 26, 26, "(26 + 26) ÷ 2 = 26 です"},
                };
                std::string log = "clear k";
                int probe = 0;
                for (const auto& s : steps) {
                    const std::string low = std::to_string(s.low);
                    const std::string high = std::to_string(s.high);
                    const std::string mid = std::to_string(s.mid);
                    log += " #" + std::to_string(++probe) + " G" + low + " G" + high + " " +
                           kAskMiddle + "@" + low + " answer:" + mid + " predicted:" + mid + "=" +
                           mid + " R" + mid + " ?" + mid + " [正解です。範囲 " + low + "〜" + high +
                           " の中央は " + s.why + "。] " + kStep + " W" + low + " W" + high + " W" +
                           mid + " ?" + mid;
                }
                return log +
                       " R26 [26 番目に存在( 5 回で探索しました)] scored:5/5"
                       " [予想 5 回中 5 回正解]";
            }()},
        // Asked before the hash value is shown, with the key's code; the feedback shows the
        // search's own arithmetic.
        PredictionCase{
            "HashRight",
            SearchMethod::Hash,
            "G",
            {7},
            "clear #1 k ask:「G」の文字コードは 71 です。" + kHashRule +
                "@1 answer:7 predicted:7=7 ?7"
                " [正解です。(71 + 13) を 26 で割った余りは 6、それに 1 を足して 7 です。]"
                " [ハッシュ値は 7 です。確認したらOKを押して下さい。] ?7 R7"
                " [7 番目に存在] scored:1/1 [予想 1 回中 1 回正解]"},
        PredictionCase{"HashSkipped",
                       SearchMethod::Hash,
                       "G",
                       {std::nullopt},
                       "clear #1 k ask:「G」の文字コードは 71 です。" + kHashRule +
                           "@1 answer:skip predicted:-=7 ?7"
                           " [(71 + 13) を 26 で割った余りは 6、それに 1 を足して 7 です。]"
                           " [ハッシュ値は 7 です。確認したらOKを押して下さい。] ?7 R7"
                           " [7 番目に存在] scored:1/0 [予想 1 回中 0 回正解]"},
        // A double-byte code is negative as a signed 16-bit number, and the search uses it so.
        PredictionCase{"HashDoubleByteWrong",
                       SearchMethod::Hash,
                       "\xE6\xBC\xA2",  // 漢, 0x8ABF: -30017, hash 1
                       {5},
                       "clear #1 k ask:「漢」の文字コードは -30017 です。" + kHashRule +
                           "@1 answer:5 predicted:5=1 ?1"
                           " [不正解です。正しくは 1 です。(-30017 + 13) を 26 で割った余りは 0、"
                           "それに 1 を足して 1 です。]"
                           " [ハッシュ値は 1 です。確認したらOKを押して下さい。] ?1"
                           " [該当無し] scored:1/0 [予想 1 回中 0 回正解]"},
        // Asked once the sentinel holds the key; judged and explained while the stopping
        // address is red, before that probe's prompt.
        PredictionCase{"LinearWrong",
                       SearchMethod::Linear,
                       "B",
                       {3},
                       "clear k =27:B G27 " + kAskStop + "@1 answer:3 #1 R1 ?1 " + kStep +
                           " W1 ?1 #2 R2 ?2 predicted:3=2 [不正解です。正しくは 2 です。"
                           "「B」はアドレス 2 にあるので、そこで止まります。] " +
                           kStep +
                           " W2 ?2 R2 [2 番目に存在( 2 回で探索しました)] W27 =27:[ scored:1/0"
                           " [予想 1 回中 0 回正解]"},
        // A stored key predicted to reach the sentinel: told why the scan stops before it.
        PredictionCase{"LinearStoredAnsweredSentinel",
                       SearchMethod::Linear,
                       "B",
                       {27},
                       "clear k =27:B G27 " + kAskStop + "@1 answer:27 #1 R1 ?1 " + kStep +
                           " W1 ?1 #2 R2 ?2 predicted:27=2 [不正解です。正しくは 2 です。"
                           "「B」はアドレス 2 にあるので、そこで止まります。"
                           "番兵を置いたアドレス 27 まで進むのは、表に無いときだけです。] " +
                           kStep +
                           " W2 ?2 R2 [2 番目に存在( 2 回で探索しました)] W27 =27:[ scored:1/0"
                           " [予想 1 回中 0 回正解]"},
        PredictionCase{"LinearIntoTheSentinel",
                       SearchMethod::Linear,
                       "a",
                       {27},
                       [] {
                           std::string log = "clear k =27:a G27 " + kAskStop + "@1 answer:27";
                           for (int i = 1; i <= 27; ++i) {
                               const std::string n = std::to_string(i);
                               log += " #" + n + " R" + n + " ?" + n + " ";
                               if (i == 27) {
                                   log +=
                                       "predicted:27=27 [正解です。「a」は表に無いので、"
                                       "番兵を置いたアドレス 27 で止まります。] ";
                               }
                               log += kStep + " W" + n + " ?" + n;
                           }
                           return log + " [該当無し] W27 =27:[ scored:1/1 [予想 1 回中 1 回正解]";
                       }()},
        PredictionCase{"LinearSkipped",
                       SearchMethod::Linear,
                       "A",
                       {std::nullopt},
                       "clear k =27:A G27 " + kAskStop +
                           "@1 answer:skip #1 R1 ?1 predicted:-=1 "
                           "[「A」はアドレス 1 にあるので、そこで止まります。] " +
                           kStep +
                           " W1 ?1 R1 [1 番目に存在( 1 回で探索しました)] W27 =27:[ scored:1/0"
                           " [予想 1 回中 0 回正解]"},
        // Keys without an address: no question, no score.
        PredictionCase{"HashEmptyKey", SearchMethod::Hash, "", {7}, "clear #1 k [該当無し]"},
        PredictionCase{"HashBelowTable",
                       SearchMethod::Hash,
                       "\xE3\x81\x82",
                       {7},  // あ: hash -24
                       "clear #1 k [該当無し]"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same predictor serves search after search: each score counts that search alone.
TEST(Predictor, ScoresEachSearchOnItsOwn) {
    RecordingDisplay display("M");
    class Nobody : public PredictionKeeper {
        void Predicted(const PredictionOutcome& /*outcome*/) override {}
        void Scored(const PredictionScore& /*score*/) override {}
        void PredictedMaximum(const MaximumPrediction& /*outcome*/) override {}
        void ScoredMaximums(const PredictionScore& /*score*/) override {}
    } nobody;
    Predictor predictor(nobody);
    std::deque<std::optional<int>> answers{13, std::nullopt, 7};

    Converse(SearchMethod::Binary, display, predictor, answers);
    display.SetSearchKey("G");
    Converse(SearchMethod::Linear, display, predictor, answers);  // skipped
    Converse(SearchMethod::Hash, display, predictor, answers);

    std::vector<std::string> scores;
    for (const std::string& prompt : display.Prompts()) {
        if (prompt.starts_with("予想")) {
            scores.push_back(prompt);
        }
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"予想 1 回中 1 回正解", "予想 1 回中 0 回正解",
                                                "予想 1 回中 1 回正解"}));
}

// What the 予想 window's box shows is read as exactly that number, or refused with why.
TEST(ReadAddress, TakesExactlyTheNumberShown) {
    const std::string again = "1〜27 のアドレスを入力して下さい。";
    const struct {
        std::string typed;
        std::optional<int> address;
        std::string why;
    } cases[] = {
        {"7", 7, ""},
        {"27", 27, ""},
        {"07", 7, ""},
        {"\xEF\xBC\x97", 7, ""},               // ７
        {"\xEF\xBC\x92\xEF\xBC\x97", 27, ""},  // ２７
        {"\xE3\x80\x80"
         "3 ",
         3, ""},  // an ideographic blank first
        {"", std::nullopt, again},
        {" \xE3\x80\x80", std::nullopt, again},
        {"0", std::nullopt, "0 というアドレスはありません。" + again},
        {"28", std::nullopt, "28 というアドレスはありません。" + again},
        {"\xEF\xBC\x92\xEF\xBC\x98", std::nullopt, "28 というアドレスはありません。" + again},
        {"-3", std::nullopt, "-3 というアドレスはありません。" + again},
        {"100000000000000000000", std::nullopt,
         "100000000000000000000 というアドレスはありません。" + again},
        {"2.5", std::nullopt, "「2.5」は整数ではありません。" + again},
        {"1e9", std::nullopt, "「1e9」は整数ではありません。" + again},
        {"1 2", std::nullopt, "「1 2」は整数ではありません。" + again},
        {"-", std::nullopt, "「-」は整数ではありません。" + again},
        {"\xE2\x80\xAE"
         "5",
         std::nullopt, "「U+202E5」は整数ではありません。" + again},
    };
    for (const auto& c : cases) {
        const AddressAnswer answer = ReadAddress(c.typed);
        EXPECT_EQ(answer.address, c.address) << c.typed;
        EXPECT_EQ(answer.why, c.why) << c.typed;
    }
}

}  // namespace
}  // namespace quorvane
