// The procedure view 手順: opened from the 学習 menu of the main window, it follows a search
// while each prompt waits, marks the line and lists the variables, copies the procedure as
// text, and shows any stored step again.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "design.h"
#include "form1.h"
#include "form1_fixture.h"
#include "learning_panel.h"
#include "linear_search.h"
#include "procedure_tracker.h"
#include "procedure_view.h"
#include "procedures.h"
#include "prompt_driver.h"
#include "recording_display.h"
#include "search_methods.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

QListWidget& List(const QWidget& view) {
    return *view.findChild<QListWidget*>(QStringLiteral("lstProcedure"));
}

// The marked line: the list's current item, selected, with the mark and said to be current.
QString Marked(const QWidget& view) {
    const QListWidget& list = List(view);
    const QListWidgetItem* item = list.currentItem();
    if (item == nullptr) {
        return {};
    }
    int marks = 0;
    for (int row = 0; row < list.count(); ++row) {
        marks += list.item(row)->data(Qt::AccessibleDescriptionRole) == QStringLiteral("現在の行")
                     ? 1
                     : 0;
    }
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("現在の行"));
    EXPECT_TRUE(item->font().bold());
    return item->text();
}

QStringList Variables(const QWidget& view) {
    const auto* table = view.findChild<QTableWidget*>(QStringLiteral("tblVariables"));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        rows << table->item(row, 0)->text() + QStringLiteral(" = ") + table->item(row, 1)->text();
    }
    return rows;
}

QString Items(const QWidget& view) {
    QString items;
    for (int row = 0; row < List(view).count(); ++row) {
        items += List(view).item(row)->text() + u'\n';
    }
    return items;
}

class ProcedureViewTest : public testing::Form1Fixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Form1Fixture::SetUp());
        form_->findChild<QAction*>(QStringLiteral("sub3_5"))->trigger();
        view_ = form_->findChild<ProcedureView*>(QStringLiteral("ProcedureView"));
        ASSERT_NE(view_, nullptr);
    }

    void Search(const QString& key, const char* button, const PromptDriver::Look& look) const {
        form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(key);
        const PromptDriver driver(look);
        QTest::mouseClick(form_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    ProcedureView* view_ = nullptr;
};

TEST_F(ProcedureViewTest, BeforeAnySearchShowsTheLinearProcedureAndCopiesIt) {
    EXPECT_EQ(view_->accessibleName(), QStringLiteral("手順"));
    auto* tabs = form_->findChild<QTabWidget*>(QStringLiteral("panelTabs"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentWidget(), view_);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("手順"));
    const QString linear = QString::fromStdString(ProcedureText(SearchMethod::Linear));
    EXPECT_EQ(Items(*view_), linear);
    EXPECT_EQ(Marked(*view_), QString());
    EXPECT_EQ(List(*view_).accessibleName(), QStringLiteral("線形探索法の手順"));
    // Said once, above the code.
    const auto* index = view_->findChild<QLabel*>(QStringLiteral("lblIndex"));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->text(), QStringLiteral("Moji[i] の i（要素番号）は表のアドレスと同じです。"));
    EXPECT_LT(index->geometry().bottom(), List(*view_).geometry().top());

    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(view_->findChild<QPushButton*>(QStringLiteral("cmdCopy")), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), linear);
    // A shortcut reaches the list where the learner's keys do: in the active window, with the
    // focus.
    view_->window()->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == view_->window(); }));
    List(*view_).setFocus();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&List(*view_), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), linear);
}

TEST_F(ProcedureViewTest, FollowsASearchWhileEachPromptWaitsAndKeepsItsProcedureAfter) {
    QStringList marked;
    QStringList variables;
    QStringList descriptions;
    Search(QStringLiteral("C"), "Command2", [&](QMessageBox&) {
        marked << Marked(*view_);
        variables << Variables(*view_).join(QStringLiteral(", "));
        descriptions << List(*view_).accessibleDescription();
    });
    const QString compare = QStringLiteral("(7) │ もし Moji[aida] == kagi ならば:");
    const QString found =
        QStringLiteral("(14) │ 表示する(aida, \" 番目に存在( \", kaisu, \" 回で探索しました)\")");
    EXPECT_EQ(marked, (QStringList{compare, compare, compare, found}));
    const QStringList expected{QStringLiteral("kagi = \"C\", hidari = 1, migi = 26, aida = 13, "
                                              "Moji[aida] = \"M\", kaisu = 1, owari = 0"),
                               QStringLiteral("kagi = \"C\", hidari = 1, migi = 12, aida = 6, "
                                              "Moji[aida] = \"F\", kaisu = 2, owari = 0"),
                               QStringLiteral("kagi = \"C\", hidari = 1, migi = 5, aida = 3, "
                                              "Moji[aida] = \"C\", kaisu = 3, owari = 0"),
                               QStringLiteral("kagi = \"C\", hidari = 1, migi = 5, aida = 3, "
                                              "Moji[aida] = \"C\", kaisu = 3, owari = 1")};
    EXPECT_EQ(variables, expected);
    // The current line and the values are said in the list's description.
    ASSERT_EQ(descriptions.size(), 4);
    EXPECT_EQ(descriptions[0],
              QStringLiteral("現在の行: ") + compare + QStringLiteral("。") + expected[0]);

    // Over: the procedure of the method stays, without a mark, with the last values.
    EXPECT_EQ(Items(*view_), QString::fromStdString(ProcedureText(SearchMethod::Binary)));
    EXPECT_EQ(Marked(*view_), QString());
    EXPECT_EQ(Variables(*view_).join(QStringLiteral(", ")), expected[3]);
    EXPECT_TRUE(
        List(*view_).accessibleDescription().startsWith(QStringLiteral("探索は終わりました")));

    // A double-byte key whose hash lies outside the table.
    marked.clear();
    variables.clear();
    Search(QStringLiteral("あ"), "Command3", [&](QMessageBox&) {
        marked << Marked(*view_);
        variables << Variables(*view_).join(QStringLiteral(", "));
    });
    EXPECT_EQ(marked, QStringList{QStringLiteral("(5) │ 表示する(\"該当無し\")")});
    EXPECT_EQ(variables, QStringList{QStringLiteral(
                             "kagi = \"あ\", kaisu = 1, 文字コード(kagi) = -32096, h = -24")});
    EXPECT_EQ(List(*view_).accessibleName(), QStringLiteral("ハッシュ表探索の手順"));
}

// Tab and Shift+Tab leave the variables table, from any of its cells, as from the comparison's.
TEST_F(ProcedureViewTest, TabLeavesTheVariablesTable) {
    Search(QStringLiteral("K"), "Command2", {});
    auto& table = *view_->findChild<QTableWidget*>(QStringLiteral("tblVariables"));
    ASSERT_GT(table.rowCount(), 2);
    view_->window()->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == view_->window(); }));
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        table.setFocus();
        table.setCurrentCell(1, 0);
        ASSERT_TRUE(table.hasFocus());
        QTest::keyClick(&table, key, modifiers);
        EXPECT_FALSE(table.hasFocus()) << key;
        EXPECT_EQ(table.currentRow(), 1) << key;
    }
}

// The steps kept are those of the searches in the record: clearing the record forgets them.
TEST_F(ProcedureViewTest, ClearingTheRecordStartsAfresh) {
    Search(QStringLiteral("G"), "Command3", {});
    EXPECT_EQ(List(*view_).accessibleName(), QStringLiteral("ハッシュ表探索の手順"));
    form_->findChild<QAction*>(QStringLiteral("sub3_1"))->trigger();
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("cmdClear")), Qt::LeftButton);
    EXPECT_EQ(Items(*view_), QString::fromStdString(ProcedureText(SearchMethod::Linear)));
    EXPECT_EQ(Marked(*view_), QString());
    EXPECT_EQ(Variables(*view_), QStringList());
}

// A step review shows any stored state again: line and values as they were then.
TEST(ProcedureViewReview, ShowsAStoredStep) {
    ProcedureTracker tracker;
    testing::RecordingDisplay display("Q");
    RunSearch(SearchMethod::Linear, display, &tracker);
    ProcedureView view(tracker);
    EXPECT_EQ(Marked(view), QString());  // the search is over

    // The start, the prediction point, then the first probes: the fourth event is probe 2.
    view.ShowState(*tracker.StateAfter(0, 3));
    EXPECT_EQ(Marked(view), QStringLiteral("(5) Moji[i] != kagi の間，繰り返す:"));
    EXPECT_EQ(Variables(view),
              (QStringList{QStringLiteral("kagi = \"Q\""), QStringLiteral("i = 2"),
                           QStringLiteral("Moji[i] = \"B\""), QStringLiteral("kaisu = 2")}));
    view.ShowState(*tracker.StateAfter(0, 0));
    EXPECT_EQ(Marked(view), QStringLiteral("(1) kagi = 【外部からの入力】"));
}

// The mark in the margin, at two font sizes during a binary search's first probe: drawn beside
// the current line and no other, as tall as a line of the font. The pictures are saved to look
// at where QUORVANE_PROCEDURE_SHOTS names a folder.
TEST_F(ProcedureViewTest, TheMarkIsDrawnBesideTheCurrentLineOnlyAtTwoSizes) {
    const QString shots = QString::fromLocal8Bit(qgetenv("QUORVANE_PROCEDURE_SHOTS"));
    // Detached, and tall enough for every line: no row is cut at the list's edge.
    auto* panel = form_->findChild<LearningPanel*>();
    panel->setFloating(true);
    panel->resize(560, 760);
    QCoreApplication::processEvents();
    std::vector<int> heights;
    for (const int points : {9, 14}) {
        view_->setFont(design::Gothic(points));
        bool looked = false;
        Search(QStringLiteral("C"), "Command2", [&](QMessageBox&) {
            if (looked) {
                return;
            }
            looked = true;
            const QListWidget& list = List(*view_);
            const QImage image =
                list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal ratio = image.devicePixelRatio();
            for (int row = 0; row < list.count(); ++row) {
                const QRect rect = list.visualItemRect(list.item(row));
                if (rect.top() < 0 || rect.bottom() >= list.viewport()->height()) {
                    continue;  // scrolled out of sight
                }
                // Ink in the margin: pixels other than the row's background at its far right.
                const QRgb background =
                    image.pixel(QPoint(list.viewport()->width() - 2, rect.center().y()) * ratio);
                int ink = 0;
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x < rect.left() + list.iconSize().width(); ++x) {
                        ink += image.pixel(QPoint(x, y) * ratio) != background ? 1 : 0;
                    }
                }
                const bool current = list.item(row) == list.currentItem();
                if (current) {
                    EXPECT_GT(ink, list.iconSize().width()) << points << "pt";
                    heights.push_back(rect.height());
                } else {
                    EXPECT_EQ(ink, 0) << points << "pt, row " << row;
                }
            }
            if (!shots.isEmpty()) {
                view_->window()->grab().save(shots +
                                             QStringLiteral("/procedure_%1pt.png").arg(points));
            }
        });
        EXPECT_TRUE(looked);
    }
    ASSERT_EQ(heights.size(), 2);
    EXPECT_GT(heights[1], heights[0]);
}

}  // namespace
}  // namespace quorvane
