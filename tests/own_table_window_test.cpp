// 自分の表で探索 from the main window's 学習 menu: the learner's table searched with the same
// prompts and colours, through the same lesson; bad keys refused with the table kept.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

#include "collision_view.h"
#include "comparison_view.h"
#include "design.h"
#include "form1.h"
#include "lesson.h"
#include "own_keys.h"
#include "own_table_window.h"
#include "prompt_driver.h"
#include "step_review.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

class OwnTableWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<Form1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        form_->findChild<QAction*>(QStringLiteral("sub3_8"))->trigger();
        window_ = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* own = dynamic_cast<OwnTableWindow*>(top)) {
                window_ = own;
            }
        }
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    template <typename T>
    T& Child(const char* name) const {
        T* child = window_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    void Example(int number) const {
        Child<QPushButton>(QStringLiteral("cmdExample%1").arg(number).toLatin1().constData())
            .click();
    }

    std::unique_ptr<Form1> form_;
    OwnTableWindow* window_ = nullptr;
};

TEST_F(OwnTableWindowTest, SearchesTheLearnersTableWithTheMainWindowsPrompts) {
    Example(3);  // the names, not in order
    EXPECT_EQ(window_->Table().Size(), 10);
    EXPECT_TRUE(
        Child<QLabel>("lblSummary").text().contains(QStringLiteral("文字コードの順に比べます")));
    Child<QLineEdit>("txtKey").setText(QStringLiteral("なかの"));

    // At each probe, the address looked at is red and the counter shows the probe.
    QStringList seen;
    {
        const PromptDriver driver([&](QMessageBox& box) {
            if (box.text() == QStringLiteral("確認したらOKを押して下さい。")) {
                const int probe = Child<QLabel>("lblCount").text().toInt();
                const QModelIndex cell = window_->View().model()->index(probe - 1, 0);
                seen.append(cell.data(Qt::BackgroundRole).value<QBrush>().color().name());
            }
        });
        Child<QPushButton>("cmdMethod1").click();
        EXPECT_EQ(driver.Texts().back(), QStringLiteral("3 番目に存在( 3 回で探索しました)"));
        EXPECT_EQ(seen, QStringList(3, QStringLiteral("#ff0000")));
        EXPECT_TRUE(driver.Faults().isEmpty()) << driver.Faults().join(u'\n').toStdString();
        // The found address stays red, as on the main window.
        EXPECT_EQ(
            window_->View().model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(255, 0, 0));
    }

    // The binary search on this table asks first; declining runs nothing.
    {
        const PromptDriver decline;
        Child<QPushButton>("cmdMethod2").click();
        ASSERT_EQ(decline.Texts().size(), 1);
        EXPECT_TRUE(
            decline.Texts().front().startsWith(QStringLiteral("表が昇順に並んでいないので")));
    }

    // Sorted, it needs no question.
    Child<QPushButton>("cmdSort").click();
    EXPECT_EQ(window_->Message(),
              QStringLiteral("10 個のデータを文字コードの小さい順に並べ替えました。"));
    const PromptDriver binary;
    Child<QPushButton>("cmdMethod2").click();
    EXPECT_EQ(binary.Texts().back(), QStringLiteral("6 番目に存在( 3 回で探索しました)"));
}

// 色以外でも示す gives the table a column of words, which follow each step of its searches.
TEST_F(OwnTableWindowTest, WordsBesideTheRowsFollowItsSearch) {
    Example(2);  // ten attendance numbers
    QAbstractItemModel& rows = *window_->View().model();
    EXPECT_EQ(rows.columnCount(), 2);
    form_->findChild<QAction*>(QStringLiteral("sub3_4"))->trigger();
    ASSERT_EQ(rows.columnCount(), 3);
    EXPECT_EQ(rows.headerData(2, Qt::Horizontal).toString(), OwnTableModel::kCuesHeading);

    Child<QLineEdit>("txtKey").setText(QStringLiteral("8"));
    QStringList words;
    {
        const PromptDriver driver([&](QMessageBox& box) {
            if (box.text() == QStringLiteral("確認したらOKを押して下さい。")) {
                const int probe = Child<QLabel>("lblCount").text().toInt();
                words.append(rows.index(probe - 1, 2).data().toString() + u'/' +
                             rows.index(10, 2).data().toString());
            }
        });
        Child<QPushButton>("cmdMethod1").click();
    }
    // 8 is at address 4: each probed row says 調べる while the sentinel's row says 番兵.
    EXPECT_EQ(words, QStringList(4, QStringLiteral("調べる/番兵")));

    form_->findChild<QAction*>(QStringLiteral("sub3_4"))->trigger();
    EXPECT_EQ(rows.columnCount(), 2);
}

// The comparison tab follows the table the latest search ran on.
TEST_F(OwnTableWindowTest, TheComparisonMeasuresThisTable) {
    form_->findChild<QAction*>(QStringLiteral("sub3_2"))->trigger();
    auto* comparison = form_->findChild<ComparisonView*>();
    ASSERT_NE(comparison, nullptr);
    const QAbstractItemModel& rows = *comparison->findChild<QTableView*>("table")->model();
    const int letterRows = rows.rowCount();

    Example(2);  // 12, 3, 25, 8, 30, 1, 17, 10, 2, 21
    Child<QLineEdit>("txtKey").setText(QStringLiteral("8"));
    {
        const PromptDriver driver;
        Child<QPushButton>("cmdMethod1").click();
    }
    // Ten keys, then 31, not stored; the linear search finds the k-th key in k probes.
    ASSERT_EQ(rows.rowCount(), letterRows - 27 + 11);
    EXPECT_EQ(rows.headerData(3, Qt::Vertical).toString(), QStringLiteral("8"));
    EXPECT_EQ(rows.index(3, 0).data().toString(), QStringLiteral("4"));
    EXPECT_EQ(rows.index(10, 0).data().toString(), QStringLiteral("11"));
    EXPECT_TRUE(comparison->findChild<QLabel*>("summary")->text().startsWith(
        QStringLiteral("格納データ 10 個 の平均")));

    // Back on the main window, the letters again.
    form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("K"));
    {
        const PromptDriver driver;
        form_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    EXPECT_EQ(rows.rowCount(), letterRows);
}

// 衝突と探査 is a tab of the window, over the table's keys, made again with each table.
TEST_F(OwnTableWindowTest, TheCollisionsTabHashesThisTablesKeys) {
    Example(2);  // ten attendance numbers
    const auto& tabs = Child<QTabWidget>("tabs");
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(1), CollisionView::kCaption);
    auto* collisions = window_->findChild<CollisionView*>();
    ASSERT_NE(collisions, nullptr);
    collisions->InsertRest();
    EXPECT_EQ(collisions->NextKey(), 10U);

    Example(3);  // the names: a new hash table, none of them in it yet
    collisions = window_->findChild<CollisionView*>();
    ASSERT_NE(collisions, nullptr);
    EXPECT_EQ(collisions->NextKey(), 0U);
    EXPECT_EQ(window_->findChildren<CollisionView*>().size(), 1);
}

TEST_F(OwnTableWindowTest, RefusedKeysKeepTheTable) {
    Example(2);
    const std::string before = KeysText(window_->Table());
    auto& keys = Child<QPlainTextEdit>("txtKeys");
    keys.setPlainText(QStringLiteral("1\n2\nあいうえおかきくけこさしすせそたちつてとなに\n"));
    Child<QPushButton>("cmdMake").click();
    EXPECT_TRUE(window_->Message().startsWith(QStringLiteral("3 行目: ")));
    EXPECT_EQ(KeysText(window_->Table()), before);

    window_->LoadBytes(QByteArray("a\n\xFF\xFE\n"), QStringLiteral("x.txt"));
    EXPECT_EQ(window_->Message(),
              QStringLiteral("x.txt: 2 行目: UTF-8 でもシフトJISでも読めません。UTF-8 かシフトJIS"
                             "で保存したファイルを開いて下さい。今の表はそのままです。"));
    EXPECT_EQ(KeysText(window_->Table()), before);

    keys.setPlainText(QStringLiteral("10\n2\n2\n"));
    Child<QPushButton>("cmdMake").click();
    EXPECT_EQ(window_->View().model()->rowCount(), 4);  // the sentinel's row too
    EXPECT_TRUE(
        Child<QLabel>("lblSummary").text().contains(QStringLiteral("同じデータが 2 個あります")));
    Child<QPushButton>("cmdSort").click();
    EXPECT_EQ(KeysText(window_->Table()), "2\n2\n10\n");
}

// A step of a search on the learner's table is reviewed on its window, not on the main one, and
// only while that table is there.
TEST(OwnTableReview, ShowsTheStepOnTheWindowWhoseSearchItWas) {
    class Unused final : public SearchDisplay {
    public:
        void SetAddressColor(int /*address*/, CellColor /*color*/) override { ++calls; }
        [[nodiscard]] std::string GetLetter(int /*address*/) const override { return {}; }
        void SetLetter(int /*address*/, std::string_view /*letter*/) override { ++calls; }
        void SetProbeCount(std::string_view /*count*/) override { ++calls; }
        [[nodiscard]] std::string GetSearchKey() const override { return {}; }
        void Prompt(std::string_view /*text*/) override {}
        int calls = 0;
    } mainTable;
    Lesson lesson;
    OwnTableWindow window(
        [&](SearchMethod method, std::string_view key, const SearchTable& table,
            SearchDisplay& display) {
            lesson.Start(method, key, table);
            while (lesson.Advance(display)) {
            }
        },
        [] { return true; }, [&] { lesson.OwnTableReplaced(); });
    StepReview review(lesson, mainTable);
    review.SetOwnTable(&window);
    const auto color = [&](int address) {
        return window.View()
            .model()
            ->index(address - 1, 0)
            .data(Qt::BackgroundRole)
            .value<QBrush>()
            .color();
    };

    window.findChild<QLineEdit*>(QStringLiteral("txtKey"))->setText(QStringLiteral("C"));
    window.SearchBy(SearchMethod::Linear);  // the 26 letters: found at 3
    EXPECT_EQ(color(3), QColor(255, 0, 0));
    ASSERT_TRUE(review.Show({1, 1}));
    EXPECT_EQ(color(1), QColor(255, 0, 0));
    EXPECT_EQ(color(3), QColor(255, 255, 255));
    EXPECT_EQ(color(27), QColor(0, 255, 0));  // the sentinel's row
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblCount"))->text(), QStringLiteral("1"));
    review.End();
    EXPECT_EQ(color(1), QColor(255, 255, 255));
    EXPECT_EQ(color(3), QColor(255, 0, 0));
    EXPECT_EQ(mainTable.calls, 0);

    window.SortTable();  // a new table: the old steps no longer fit it
    EXPECT_FALSE(review.Show({1, 1}));
}

// At every zoom step, on a 1280×800 screen at scale factor 2 (run so by CTest), the window stays
// on the screen and its table in view, with nothing over it; what does not fit scrolls.
TEST(OwnTableZoom, EveryStepKeepsTheTableInView) {
    OwnTableWindow window([](auto&&...) {}, [] { return true; });
    window.FitToScreen();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QTableView& table = window.View();
    for (const int step : design::kZoomSteps) {
        design::SetZoomPercent(step);
        design::Rezoom(window);
        window.FitToScreen();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
            << step << "%";
        const QRect visible = table.visibleRegion().boundingRect();
        EXPECT_GE(visible.height(), 3 * table.rowHeight(0)) << step << "%";
        EXPECT_GE(visible.width(), table.columnWidth(0) * 2) << step << "%";
        // What of the table is on screen: where the window scrolls, its scroll bars lie over
        // the part scrolled away, not over this.
        const QRect tableRect(table.mapTo(&window, visible.topLeft()), visible.size());
        for (const QWidget* other : window.findChildren<QWidget*>()) {
            if (!other->isVisible() || other == &table || table.isAncestorOf(other) ||
                other->isAncestorOf(&table)) {
                continue;
            }
            EXPECT_FALSE(
                QRect(other->mapTo(&window, QPoint(0, 0)), other->size()).intersects(tableRect))
                << step << "% " << other->objectName().toStdString();
        }
    }
    design::SetZoomPercent(design::kDesignZoom);
}

}  // namespace
}  // namespace quorvane
