// The step history against the recording display: each step the record tells has the picture
// the display showed at that step's prompt, and a search's steps stay small.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson_walk.h"
#include "recording_display.h"
#include "search_methods.h"
#include "search_record.h"
#include "step_history.h"

namespace quorvane {
namespace {

// A recording display that keeps what it shows at each prompt.
class PictureDisplay : public testing::RecordingDisplay {
public:
    using RecordingDisplay::RecordingDisplay;
    void Prompt(std::string_view text) override {
        TablePicture picture;
        for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
            picture.colors.at(address - kFirstAddress) = Table().Color(address);
        }
        picture.counter = ProbeCount();
        pictures.push_back(picture);
        RecordingDisplay::Prompt(text);
    }
    std::vector<TablePicture> pictures;
};

struct Case {
    SearchMethod method;
    std::string key;
};

class StepHistoryTest : public ::testing::TestWithParam<Case> {};

// Every prompt of a search is a step, filed under the line that tells it, in order: the lines
// that tell a probe or the result and the stored steps are the same list.
TEST_P(StepHistoryTest, EachToldStepHasThePictureOfItsPrompt) {
    Lesson lesson;
    const SearchRecord& record = lesson.Record();
    const StepHistory& history = lesson.History();
    PictureDisplay display(GetParam().key);

    // A search before, so that numbers are not all 1.
    testing::WalkLesson(lesson, SearchMethod::Binary, display);
    display.pictures.clear();
    testing::WalkLesson(lesson, GetParam().method, display);

    std::vector<TablePicture> reviewed;
    for (const RecordLine& line : record.Lines()) {
        if (line.step.IsStep() && line.step.search == 2) {
            const std::optional<TablePicture> picture = history.Picture(line.step);
            ASSERT_TRUE(picture) << line.text;
            reviewed.push_back(*picture);
        }
    }
    EXPECT_EQ(reviewed, display.pictures);
    const StepHistory::Search* search = history.Find(2);
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->finished);
    EXPECT_EQ(search->steps.size(), display.pictures.size());
    // The table as the search left it, which 最新に戻る shows again.
    TablePicture left;
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        left.colors.at(address - kFirstAddress) = display.Table().Color(address);
    }
    left.counter = display.ProbeCount();
    EXPECT_EQ(lesson.Shown(), left);
}

INSTANTIATE_TEST_SUITE_P(
    StoredAndMissingKeys, StepHistoryTest,
    ::testing::Values(Case{SearchMethod::Linear, "K"}, Case{SearchMethod::Linear, "k"},
                      Case{SearchMethod::Binary, "K"}, Case{SearchMethod::Binary, "k"},
                      Case{SearchMethod::Hash, "K"}, Case{SearchMethod::Hash, "k"},
                      Case{SearchMethod::Hash, ""}));

// The longest search, a linear scan to the sentinel (28 prompts), keeps well under 4 KiB; a
// clear forgets the searches but not their numbers.
TEST(StepHistory, StaysSmallAndKeepsNumbering) {
    Lesson lesson;
    const SearchRecord& record = lesson.Record();
    const StepHistory& history = lesson.History();
    testing::RecordingDisplay display("zz");
    const std::size_t empty = history.Bytes();
    constexpr int kSearches = 100;
    for (int i = 0; i < kSearches; ++i) {
        testing::WalkLesson(lesson, SearchMethod::Linear, display);
    }
    EXPECT_EQ(history.Find(kSearches)->steps.size(), 28U);
    EXPECT_LE((history.Bytes() - empty) / kSearches, 4096U);

    lesson.Clear();
    testing::WalkLesson(lesson, SearchMethod::Hash, display);
    EXPECT_EQ(history.Find(kSearches), nullptr);
    EXPECT_EQ(record.Lines().back().step, (StepTag{kSearches + 1, StepTag::kResultStep}));
    EXPECT_TRUE(history.Picture(record.Lines().back().step));
}

}  // namespace
}  // namespace quorvane
