// The comparison window, "探索回数の比較", built for real under a QApplication: its table as a
// screen reader reads it, its chart's drawing, the mark of the last search, and saving.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "comparison_view.h"
#include "form1.h"
#include "form1_fixture.h"
#include "last_search_key.h"
#include "probe_chart.h"
#include "prompt_driver.h"
#include "search_methods.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

template <typename T>
T& Child(const QWidget& parent, const char* name) {
    auto* child = parent.findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        throw std::runtime_error(std::string("no ") + name);
    }
    return *child;
}

// The view on its own, as a window, fed by a key that no search has set yet.
class ComparisonViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<ComparisonView>(lastKey_, nullptr);
        window_->resize(window_->sizeHint());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    ProbeChart& Chart() const { return Child<ProbeChart>(*window_, "ProbeChart"); }
    QTableView& Table() const { return Child<QTableView>(*window_, "table"); }

    LastSearchKey lastKey_;
    std::unique_ptr<ComparisonView> window_;
};

TEST_F(ComparisonViewTest, TabsSummaryAndButtonsSayWhatTheyAre) {
    EXPECT_EQ(window_->accessibleName(), QStringLiteral("探索回数の比較"));
    const auto& tabs = Child<QTabWidget>(*window_, "tabs");
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("グラフ"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("表"));
    EXPECT_EQ(
        Child<QLabel>(*window_, "summary").text(),
        QStringLiteral("A〜Z の平均: 線形探索法 13.5 回、２分探索法 4.0 回、ハッシュ表探索 1.0 回\n"
                       "A〜Z の最大: 線形探索法 26 回、２分探索法 5 回、ハッシュ表探索 1 回"));
    EXPECT_EQ(Child<QPushButton>(*window_, "save").text(), QStringLiteral("画像を保存..."));
    EXPECT_EQ(Chart().accessibleName(), QStringLiteral("探索回数のグラフ"));
    EXPECT_TRUE(Chart().accessibleDescription().contains(QStringLiteral("２分探索法（斜線）")));
    EXPECT_NE(Chart().focusPolicy() & Qt::TabFocus, 0);
}

// What a screen reader gets: a table with headers, each cell a plain number.
TEST_F(ComparisonViewTest, TableReadsAsATableWithHeaders) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&Table());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("探索回数の表"));
    QAccessibleTableInterface* table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 29);
    ASSERT_EQ(table->columnCount(), 3);

    const auto text = [table](int row, int column) {
        return table->cellAt(row, column)->text(QAccessible::Name);
    };
    // Qt makes header cells anew and leaves them to the caller: the cache takes them, as it
    // holds every other interface, so that none is lost.
    const auto headerText = [](const QList<QAccessibleInterface*>& headers) {
        for (QAccessibleInterface* header : headers) {
            QAccessible::registerAccessibleInterface(header);
        }
        return headers.size() == 1 ? headers.front()->text(QAccessible::Name) : QString();
    };
    const auto rowHeader = [table, headerText](int row) {
        return headerText(table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells());
    };
    const QStringList methods{QStringLiteral("線形探索法"), QStringLiteral("２分探索法"),
                              QStringLiteral("ハッシュ表探索")};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(headerText(table->cellAt(0, column)->tableCellInterface()->columnHeaderCells()),
                  methods.at(column));
    }
    const struct {
        int row;
        const char* header;
        const char* cells[3];
    } rows[] = {
        {0, "A", {"1", "4", "1"}},           {2, "C", {"3", "3", "1"}},
        {12, "M", {"13", "1", "1"}},         {25, "Z", {"26", "5", "1"}},
        {26, "a（無し）", {"27", "5", "1"}}, {27, "平均", {"13.5", "4.0", "1.0"}},
        {28, "最大", {"26", "5", "1"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.header);
        EXPECT_EQ(rowHeader(r.row), QString::fromUtf8(r.header));
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(text(r.row, column), QString::fromUtf8(r.cells[column]));
        }
    }
    // Every key row holds plain decimals.
    for (int row = 0; row < 27; ++row) {
        for (int column = 0; column < 3; ++column) {
            bool number = false;
            const int value = text(row, column).toInt(&number);
            EXPECT_TRUE(number && QString::number(value) == text(row, column)) << row;
        }
    }
}

// Pixels of exactly this colour in the image.
int CountPixels(const QImage& image, const QColor& color) {
    int count = 0;
    const QRgb wanted = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == wanted ? 1 : 0;
        }
    }
    return count;
}

// At the window's own size and at a small and a large one (and again at scale factor 2, see
// CMakeLists.txt): every label inside the chart, whole and clear of the others (a key's where
// its group is in view), the bars their figures' heights, and each method's colour on screen.
TEST_F(ComparisonViewTest, ChartDrawsEveryBarAndClipsNoLabel) {
    for (const QSize size : {window_->size(), window_->minimumSizeHint(), QSize(1500, 1000)}) {
        SCOPED_TRACE(QStringLiteral("%1×%2").arg(size.width()).arg(size.height()).toStdString());
        window_->resize(size);
        QApplication::processEvents();
        ProbeChart& chart = Chart();
        ASSERT_GE(chart.width(), chart.minimumSizeHint().width());
        ASSERT_GE(chart.height(), chart.minimumSizeHint().height());
        const QRectF area(QPointF(0, 0), QSizeF(chart.size()));
        const ProbeChart::Geometry g = chart.LayOut(chart.size());
        std::vector<ProbeChart::Text> texts = g.texts;
        std::ranges::copy_if(
            g.keyTexts, std::back_inserter(texts),
            [&](const ProbeChart::Text& key) { return g.keys.contains(key.rect); });
        EXPECT_GT(texts.size(), g.texts.size());

        QFont bold = chart.font();
        bold.setBold(true);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const ProbeChart::Text& text = texts.at(i);
            SCOPED_TRACE(text.text.toStdString());
            EXPECT_TRUE(area.contains(text.rect));
            const QRectF ink =
                QFontMetricsF(text.bold ? bold : chart.font())
                    .boundingRect(text.rect, static_cast<int>(text.alignment), text.text);
            EXPECT_TRUE(area.contains(ink));
            EXPECT_LE(ink.width(), text.rect.width() + 0.01);
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(text.rect.intersects(texts.at(j).rect))
                    << texts.at(j).text.toStdString();
            }
        }
        for (const QRectF& swatch : g.swatches) {
            EXPECT_TRUE(area.contains(swatch));
        }
        // K: 11, 4 and 1 probes on a 27-probe axis.
        const std::array<QRectF, 3>& k = g.bars.at(10);
        for (const auto& [method, probes] : {std::pair{0, 11}, std::pair{1, 4}, std::pair{2, 1}}) {
            EXPECT_NEAR(k.at(method).height(), g.plot.height() * probes / 27, 0.01);
            EXPECT_DOUBLE_EQ(k.at(method).bottom(), g.plot.bottom());
        }

        const QImage shot = chart.grab().toImage();
        EXPECT_EQ(shot.size(), (QSizeF(chart.size()) * chart.devicePixelRatioF()).toSize());
        // At the least size a few keys' bars are in view, the hash search's one probe high.
        for (const SearchMethod method : kSearchMethods) {
            EXPECT_GT(CountPixels(shot, ProbeChart::MethodColor(method)), 50) << MethodName(method);
        }
    }
}

// Narrower than its keys need, the chart scrolls them alone, under a scroll bar of its own: the
// legend and the probe axis stay in view, each search brings its key's group into view, the
// arrow keys scroll, and a saved picture holds every key.
TEST_F(ComparisonViewTest, ChartScrollsOnlyItsKeysAndShowsTheMark) {
    window_->resize(window_->minimumSizeHint());
    QApplication::processEvents();
    ProbeChart& chart = Chart();
    const auto& area = Child<QScrollArea>(*window_, "chartArea");
    const auto& keysScroll = Child<QScrollBar>(chart, "keysScroll");
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    ASSERT_TRUE(keysScroll.isVisible());
    EXPECT_LE(chart.width(), area.viewport()->width());
    const auto inView = [&chart](std::size_t group) {
        const ProbeChart::Geometry g = chart.LayOut(chart.size());
        return g.plot.contains(g.bars.at(group).at(0).united(g.bars.at(group).at(2)));
    };
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(25));

    const ProbeChart::Geometry fixed = chart.LayOut(chart.size());
    for (const auto& [key, group] :
         {std::pair{"Z", 25}, std::pair{"a", 26}, std::pair{"M", 12}, std::pair{"A", 0}}) {
        SCOPED_TRACE(key);
        lastKey_.SearchStarted(SearchMethod::Binary, key);
        ASSERT_EQ(chart.Mark(), static_cast<std::size_t>(group));
        EXPECT_TRUE(inView(group));
        const ProbeChart::Geometry g = chart.LayOut(chart.size());
        EXPECT_EQ(g.plot, fixed.plot);
        EXPECT_EQ(g.swatches, fixed.swatches);
        EXPECT_EQ(g.texts.size(), fixed.texts.size());
        for (std::size_t i = 0; i < g.texts.size(); ++i) {
            EXPECT_EQ(g.texts.at(i).rect, fixed.texts.at(i).rect)
                << g.texts.at(i).text.toStdString();
        }
    }

    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_End);
    EXPECT_TRUE(inView(26));
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(keysScroll.value(), keysScroll.maximum() - keysScroll.singleStep());
    QTest::keyClick(&chart, Qt::Key_Home);
    EXPECT_EQ(keysScroll.value(), 0);

    // The picture: as wide as every key needs, none of them scrolled.
    const QImage image = chart.Image(1);
    EXPECT_GT(image.width(), chart.width());
    const ProbeChart::Geometry whole = chart.LayOut(chart.WholeSize());
    EXPECT_FALSE(whole.scrollBar.has_value());
    EXPECT_TRUE(whole.plot.contains(whole.bars.back().at(2)));

    // A zoom step's larger font widens the groups: the mark stays in view.
    lastKey_.SearchStarted(SearchMethod::Binary, "Z");
    const int before = keysScroll.maximum();
    QFont larger = window_->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    window_->setFont(larger);
    QApplication::processEvents();
    EXPECT_GT(keysScroll.maximum(), before);
    EXPECT_TRUE(inView(25));

    // Wide again, the keys all fit and the scroll bar goes.
    window_->resize(1500, 1000);
    QApplication::processEvents();
    EXPECT_FALSE(keysScroll.isVisible());
    EXPECT_FALSE(chart.LayOut(chart.size()).scrollBar.has_value());
}

TEST_F(ComparisonViewTest, SavesTheGraphAsPngOrSaysWhyNot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString good = folder.filePath(QStringLiteral("graph.png"));
    EXPECT_TRUE(window_->SaveGraph(good));
    QImageReader reader(good);
    EXPECT_EQ(reader.format(), "png");
    const QImage saved = reader.read();
    const qreal ratio = std::max(Chart().devicePixelRatioF(), 2.0);
    EXPECT_EQ(saved.size(), (Chart().WholeSize() * ratio).toSize());
    EXPECT_GT(CountPixels(saved, ProbeChart::MethodColor(SearchMethod::Hash)), 100);

    const QString bad = folder.filePath(QStringLiteral("no such folder/graph.png"));
    PromptDriver driver;
    EXPECT_FALSE(window_->SaveGraph(bad));
    ASSERT_EQ(driver.Texts().size(), 1);
    EXPECT_TRUE(driver.Texts().front().startsWith(QStringLiteral("「") + bad +
                                                  QStringLiteral("」を保存できませんでした。")))
        << driver.Texts().front().toStdString();
    EXPECT_FALSE(QFileInfo::exists(bad));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("graph.png")});

    // However large the window, the picture's longest side stays at 4,096 pixels.
    window_->resize(8000, 6000);
    const QString huge = folder.filePath(QStringLiteral("huge.png"));
    EXPECT_TRUE(window_->SaveGraph(huge));
    const QSize hugeSize = QImageReader(huge).size();
    EXPECT_EQ(std::max(hugeSize.width(), hugeSize.height()), 4096) << hugeSize.width();
}

// The table is copied whole, whatever row the mark or the cell cursor is on.
TEST_F(ComparisonViewTest, CopiesTheWholeTable) {
    QAction* copy = Table().actions().value(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("コピー"));
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));

    Table().setCurrentIndex(Table().model()->index(10, 1));
    copy->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    EXPECT_EQ(lines.at(0), QStringLiteral("\t線形探索法\t２分探索法\tハッシュ表探索"));
    EXPECT_EQ(lines.at(11), QStringLiteral("K\t11\t4\t1"));
    ASSERT_EQ(lines.size(), 31);  // the headers, 29 rows, and the last line's end
    EXPECT_EQ(lines.at(27), QStringLiteral("a（無し）\t27\t5\t1"));
    EXPECT_EQ(lines.at(28), QStringLiteral("平均\t13.5\t4.0\t1.0"));
}

// The view as the main window opens it, with searches run on the main window.
class ComparisonFromMainWindow : public testing::Form1Fixture {
protected:
    void Search(const QString& key, const char* button) {
        Child<QLineEdit>(*form_, "Text1").setText(key);
        const PromptDriver driver;
        QTest::mouseClick(&Child<QPushButton>(*form_, button), Qt::LeftButton);
    }

    ComparisonView* Open() {
        Child<QAction>(*form_, "sub3_2").trigger();
        auto* view = form_->findChild<ComparisonView*>();
        EXPECT_TRUE(view != nullptr && view->isVisible());
        return view;
    }

    // The marked key as the chart and the table show it; empty when nothing is marked.
    static QString MarkedKey(const ComparisonView& window) {
        const auto& chart = Child<ProbeChart>(window, "ProbeChart");
        const auto& table = Child<QTableView>(window, "table");
        const auto rowName = [&table](int row) {
            return table.model()->headerData(row, Qt::Vertical).toString();
        };
        const QModelIndexList selected = table.selectionModel()->selectedRows();
        const QString tableKey = selected.size() == 1 ? rowName(selected.front().row()) : QString();
        const QString chartKey =
            chart.Mark() ? rowName(static_cast<int>(*chart.Mark())) : QString();
        EXPECT_EQ(chartKey, tableKey);
        return chartKey;
    }
};

TEST_F(ComparisonFromMainWindow, MarksTheLastSearchedKeyAndMovesWithEachSearch) {
    Search(QStringLiteral("K"), "Command3");
    ComparisonView* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(MarkedKey(*window), QStringLiteral("K"));

    // Drawn: K's group is highlighted behind its bars, J's is not.
    auto& chart = Child<ProbeChart>(*window, "ProbeChart");
    const ProbeChart::Geometry g = chart.LayOut(chart.size());
    const QImage shot = chart.grab().toImage();
    const auto pixel = [&](std::size_t group) {
        const QPointF point(g.groups.at(group).center().x(), g.plot.top() + 3);
        return shot.pixelColor((point * chart.devicePixelRatioF()).toPoint());
    };
    EXPECT_NE(pixel(10), pixel(9));
    EXPECT_EQ(pixel(9), chart.palette().color(QPalette::Base));

    // The learner's cell cursor moves with the keys and a click; the mark stays where it was.
    auto& table = Child<QTableView>(*window, "table");
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End}) {
        QTest::keyClick(&table, key);
    }
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualRect(table.model()->index(2, 1)).center());
    EXPECT_EQ(MarkedKey(*window), QStringLiteral("K"));

    Search(QStringLiteral("a"), "Command2");
    EXPECT_EQ(MarkedKey(*window), QStringLiteral("a（無し）"));
    Search(QStringLiteral("1"), "Command1");
    EXPECT_EQ(MarkedKey(*window), QString());
    Search(QStringLiteral("C"), "Command1");
    EXPECT_EQ(MarkedKey(*window), QStringLiteral("C"));

    // Chosen again, the item shows the same view.
    EXPECT_EQ(Open(), window);
    EXPECT_EQ(form_->findChildren<ComparisonView*>().size(), 1);
}

// Measuring runs the searches elsewhere: the main window's table and counter stay as they
// were, and no search is marked (the mark test above also sees K survive the measuring).
TEST_F(ComparisonFromMainWindow, OpeningChangesNothingOnTheMainWindow) {
    ComparisonView* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(MarkedKey(*window), QString());
    EXPECT_EQ(Child<QLabel>(*form_, "Label3").text(), QString());
    EXPECT_EQ(Child<QLabel>(*form_, "Label2_27").text(), QStringLiteral("["));
}

// The cell cursor is the learner's: moving it moves the selection, never the mark (the row in
// bold and the chart's mark); Tab and Shift+Tab leave the table.
TEST_F(ComparisonFromMainWindow, TheCursorMovesButNotTheMarkAndTabLeavesTheTable) {
    Search(QStringLiteral("C"), "Command1");
    ComparisonView* view = Open();
    ASSERT_NE(view, nullptr);
    auto& table = Child<QTableView>(*view, "table");
    view->findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentWidget(&table);
    view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    table.setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home}) {
        QTest::keyClick(&table, key);
    }
    QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_NE(table.currentIndex().row(), 2);
    EXPECT_EQ(MarkedKey(*view), QStringLiteral("C"));

    QTest::keyClick(&table, Qt::Key_Tab);
    EXPECT_FALSE(table.hasFocus());
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(table.hasFocus());

    Search(QStringLiteral("K"), "Command3");  // the mark moves with the searches alone
    EXPECT_EQ(MarkedKey(*view), QStringLiteral("K"));
}

}  // namespace
}  // namespace quorvane
