// The zoom of the 表示 menu on a real X server (its keys are X11 key presses): every control
// follows a step, the words beside the table too, Ctrl+0 gives back the designed geometry to the
// pixel, and a start on a small screen begins at the largest step that fits (run again at scale
// factor 2, see CMakeLists.txt).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>
#include <vector>

#include "design.h"
#include "form1.h"
#include "form1_fixture.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

class ZoomTest : public testing::Form1Fixture {
protected:
    ZoomTest() : Form1Fixture(Until::Active) {}
    void TearDown() override {
        // The zoom is the program's, not the window's: the next test starts at the design.
        form_->findChild<QAction*>(QStringLiteral("sub4_3"))->trigger();
    }

    // A key, and the window fitted to what it holds afterwards.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
        QTest::keyClick(form_->windowHandle(), key, modifiers);
        QTest::qWait(20);
    }

    // Every control of the main window, with its font's pixel size.
    [[nodiscard]] std::vector<std::pair<QRect, int>> Controls() const {
        std::vector<std::pair<QRect, int>> controls;
        for (const QWidget* child : form_->centralWidget()->findChildren<QWidget*>()) {
            controls.emplace_back(child->geometry(), QFontInfo(child->font()).pixelSize());
        }
        return controls;
    }
};

TEST_F(ZoomTest, EveryControlFollowsAndCtrl0GivesTheDesignBack) {
    if (design::ZoomPercent() != design::kDesignZoom) {
        GTEST_SKIP() << "this screen starts below the design's size";
    }
    const auto designed = Controls();
    const QSize size = form_->size();
    auto& button = *form_->findChild<QPushButton*>(QStringLiteral("Command1"));

    Press(Qt::Key_Equal);
    EXPECT_EQ(design::ZoomPercent(), 125);
    EXPECT_EQ(button.geometry(), QRect(310, 140, 141, 41));  // 3720, 1680, 1695, 495 twips
    Press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(design::ZoomPercent(), 150);
    EXPECT_GT(QFontInfo(button.font()).pixelSize(), designed.front().second);
    EXPECT_GT(form_->width(), size.width());

    Press(Qt::Key_Minus);
    EXPECT_EQ(design::ZoomPercent(), 125);
    Press(Qt::Key_0);
    EXPECT_EQ(design::ZoomPercent(), 100);
    EXPECT_EQ(Controls(), designed);
    EXPECT_EQ(form_->size(), size);
}

// 色以外でも示す, switched on before the zoom: at every prompt of a search at the new size, each
// word shown sits level with its row.
TEST_F(ZoomTest, WordsBesideTheTableFollowTheZoom) {
    Widget<QAction>("sub3_4").setChecked(true);
    Press(Qt::Key_Equal);
    Press(Qt::Key_Equal);
    ASSERT_EQ(design::ZoomPercent(), 150);

    Widget<QLineEdit>("Text1").setText(QStringLiteral("C"));
    QStringList shown;
    QStringList misplaced;
    const testing::PromptDriver driver([&](QMessageBox&) {
        for (int address = 1; address <= 27; ++address) {
            const auto& cue = Widget<QLabel>(QStringLiteral("Cue_%1").arg(address));
            const QRect row = Widget(QStringLiteral("Label1_%1").arg(address)).geometry();
            if (!cue.isVisible()) {
                continue;
            }
            shown << QString::number(address);
            if (cue.geometry().top() != row.top() || cue.height() != row.height()) {
                misplaced << QStringLiteral("%1: %2+%3, its row %4+%5")
                                 .arg(address)
                                 .arg(cue.geometry().top())
                                 .arg(cue.height())
                                 .arg(row.top())
                                 .arg(row.height());
            }
        }
    });
    QTest::mouseClick(&Widget<QPushButton>("Command2"), Qt::LeftButton);
    ASSERT_EQ(driver.Texts().size(), 4);
    EXPECT_EQ(shown.mid(0, 3), QStringList({"1", "13", "26"}));  // the first prompt's words
    EXPECT_EQ(misplaced.join(u'\n').toStdString(), "");
}

TEST_F(ZoomTest, StartsAtTheLargestStepThatFitsTheScreen) {
    const QRect room = form_->screen()->availableGeometry();
    EXPECT_LE(form_->frameGeometry().height(), room.height());
    EXPECT_LE(form_->frameGeometry().width(), room.width());
    // Below the design only where the design would not fit.
    if (design::ZoomPercent() < design::kDesignZoom) {
        EXPECT_GT(design::Pixels(design::TwipSize{5520, 7395}).height() * design::kDesignZoom /
                      design::ZoomPercent(),
                  room.height() - 60);
    }
}

// 拡大 goes on only while the next step fits the screen, then is refused, greyed, saying why;
// the 大きさ submenu checks the current step and greys those that would not fit. Run at scale
// factor 2 too, where the start already is the largest step that fits.
TEST_F(ZoomTest, GrowsOnlyWhileTheWindowFitsTheScreen) {
    const QRect room = form_->screen()->availableGeometry();
    auto& zoomIn = Widget<QAction>("sub4_1");
    for (int presses = 0; presses < static_cast<int>(design::kZoomSteps.size()); ++presses) {
        Press(Qt::Key_Equal);
        EXPECT_LE(form_->frameGeometry().height(), room.height()) << design::ZoomPercent();
        EXPECT_LE(form_->frameGeometry().width(), room.width()) << design::ZoomPercent();
    }
    const int largest = design::ZoomPercent();
    ASSERT_LT(largest, design::kZoomSteps.back()) << "this screen fits every step";
    EXPECT_FALSE(zoomIn.isEnabled());
    EXPECT_EQ(zoomIn.statusTip(), QStringLiteral("これ以上大きくすると画面に収まりません"));
    EXPECT_EQ(zoomIn.toolTip(), zoomIn.statusTip());
    Press(Qt::Key_Equal);
    EXPECT_EQ(design::ZoomPercent(), largest);
    // A search, which holds every menu item while it runs, leaves 拡大 refused.
    Widget<QLineEdit>("Text1").setText(QStringLiteral("A"));
    {
        const testing::PromptDriver driver;
        QTest::mouseClick(&Widget<QPushButton>("Command3"), Qt::LeftButton);
    }
    EXPECT_FALSE(zoomIn.isEnabled());
    zoomIn.trigger();
    EXPECT_EQ(design::ZoomPercent(), largest);
    form_->activateWindow();  // from the last prompt
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));

    emit Widget<QMenu>("menu4").aboutToShow();  // as the menu opens, its 大きさ is made
    QStringList checked;
    QStringList refused;
    for (const int step : design::kZoomSteps) {
        const auto& item = Widget<QAction>(QStringLiteral("zoom_%1").arg(step));
        EXPECT_EQ(item.text(), QStringLiteral("%1 %").arg(step));
        if (item.isChecked()) {
            checked << item.text();
        }
        if (!item.isEnabled()) {
            refused << item.text();
        }
    }
    EXPECT_EQ(checked, QStringList{QStringLiteral("%1 %").arg(largest)});
    const auto next = std::ranges::upper_bound(design::kZoomSteps, largest);
    EXPECT_EQ(refused.size(), design::kZoomSteps.end() - next);
    EXPECT_EQ(refused.value(0), QStringLiteral("%1 %").arg(*next));

    // One step down, and 拡大 is offered again.
    Press(Qt::Key_Minus);
    EXPECT_TRUE(zoomIn.isEnabled());
    EXPECT_EQ(zoomIn.statusTip(), QString());
}

}  // namespace
}  // namespace quorvane
