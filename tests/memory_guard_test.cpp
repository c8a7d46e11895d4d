// What prompts and secondary windows leave behind, judged on counts rather than time: the live
// QObjects, the top-level widgets and the heap in use after many rounds against after a few.
// On xcb, where the style gives the prompts' OK button its icon. bench/soak_probe.cpp runs the
// long version by hand.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "form1.h"
#include "form1_fixture.h"
#include "memory_counts.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::MemoryCounts;

// What Qt's and Xlib's own tables settle to in the first hundred rounds stays well below this
// (under 30 KiB); a leak of a kilobyte a round does not (the OK button's icon left 1.9 KiB).
constexpr std::size_t kHeapSlack = 48 * 1024;

class MemoryGuardTest : public testing::Form1Fixture {
protected:
    // Compares the counts after `few` rounds with those after `many`.
    static void ExpectFlat(int few, int many, const std::function<void()>& round) {
        for (int i = 0; i < few; ++i) {
            round();
        }
        const MemoryCounts before = MemoryCounts::Now();
        for (int i = few; i < many; ++i) {
            round();
        }
        const MemoryCounts after = MemoryCounts::Now();
        SCOPED_TRACE(QStringLiteral("after %1 rounds: %2; after %3: %4")
                         .arg(few)
                         .arg(before.ToString())
                         .arg(many)
                         .arg(after.ToString())
                         .toStdString());
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.windows, before.windows);
        EXPECT_LE(after.heapBytes, before.heapBytes + kHeapSlack);
    }
};

TEST_F(MemoryGuardTest, PromptsLeaveNothingBehind) {
    form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("A"));
    auto* hashSearch = form_->findChild<QPushButton*>(QStringLiteral("Command3"));
    // The record of the searches, and with it the procedure's steps, keep every step by design
    // until the record is cleared: it is cleared after each search, as the driver's own list of
    // the texts is let go.
    form_->findChild<QAction*>(QStringLiteral("sub3_1"))->trigger();
    auto* clearRecord = form_->findChild<QPushButton*>(QStringLiteral("cmdClear"));
    ASSERT_NE(clearRecord, nullptr);
    testing::PromptDriver driver;
    // A hash search for "A" shows two prompts: 40 prompts against 130. The tools' first searches
    // warm Qt's caches for a while (flat from about the twentieth search on).
    qsizetype shown = 0;
    ExpectFlat(20, 65, [&] {
        hashSearch->click();
        clearRecord->click();
        shown += driver.Texts().size();
        driver.ForgetTexts();
    });
    EXPECT_EQ(shown, 130);
}

TEST_F(MemoryGuardTest, SecondaryWindowsLeaveNothingBehind) {
    const struct {
        const char* item;
        const char* window;
    } windows[] = {{"sub1_1", "Form2"},
                   {"sub1_2", "Form3"},
                   {"sub2_1", "frmAbout"},
                   {"sub3_1", "LearningPanel"}};
    ExpectFlat(10, 100, [&] {
        for (const auto& [item, name] : windows) {
            form_->findChild<QAction*>(QLatin1String(item))->trigger();
            auto* window = form_->findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(window, nullptr) << name;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
            window->close();
        }
    });
}

}  // namespace
}  // namespace quorvane
