// The learning panel in the main window: the tools as named tabs beside the table, which keeps
// its designed place and size whether the panel is open, closed or detached.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "form1.h"
#include "form1_fixture.h"
#include "learning_panel.h"

namespace quorvane {
namespace {

class LearningPanelTest : public testing::Form1Fixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Form1Fixture::SetUp());
        designed_ = Layout();
    }

    // The main window's size and every control of its client area, where it is on screen.
    struct Snapshot {
        QSize window;
        std::vector<QRect> controls;
        bool operator==(const Snapshot&) const = default;
    };
    [[nodiscard]] Snapshot Layout() const {
        Snapshot shot{form_->size(), {}};
        for (const QWidget* child : form_->centralWidget()->findChildren<QWidget*>()) {
            shot.controls.emplace_back(child->mapTo(form_.get(), QPoint(0, 0)), child->size());
        }
        return shot;
    }

    void Choose(const char* item) const {
        form_->findChild<QAction*>(QLatin1String(item))->trigger();
    }
    [[nodiscard]] LearningPanel& Panel() const { return *form_->findChild<LearningPanel*>(); }
    // Until the main window has fitted itself to the panel's new state.
    void Settle() const {
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }

    Snapshot designed_;
};

TEST_F(LearningPanelTest, OpensBesideTheTableAtTheToolsTab) {
    for (const auto& [item, caption] :
         {std::pair{"sub3_2", "探索回数の比較"}, std::pair{"sub3_7", "データの大きさ"},
          std::pair{"sub3_1", "探索の記録"}}) {
        Choose(item);
        Settle();
        auto& tabs = *Panel().findChild<QTabWidget*>(QStringLiteral("panelTabs"));
        EXPECT_EQ(tabs.tabText(tabs.currentIndex()), QString::fromUtf8(caption));
        EXPECT_EQ(tabs.currentWidget()->accessibleName(), QString::fromUtf8(caption));
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(tabs.currentWidget());
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->role(), QAccessible::Pane);
    }
    EXPECT_FALSE(Panel().isFloating());
    // Wider by the panel, to the right of an untouched table.
    const Snapshot open = Layout();
    EXPECT_EQ(open.controls, designed_.controls);
    EXPECT_GT(open.window.width(), designed_.window.width() + 200);
    EXPECT_GE(Panel().geometry().left(), form_->centralWidget()->geometry().right());
}

TEST_F(LearningPanelTest, ClosedOrDetachedTheMainWindowIsAsDesigned) {
    Choose("sub3_1");
    Settle();
    Panel().setFloating(true);
    Settle();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Layout(), designed_);

    Panel().setFloating(false);
    Settle();
    EXPECT_GT(form_->width(), designed_.window.width());
    EXPECT_EQ(Layout().controls, designed_.controls);

    Panel().close();
    Settle();
    EXPECT_EQ(Layout(), designed_);
}

}  // namespace
}  // namespace quorvane
