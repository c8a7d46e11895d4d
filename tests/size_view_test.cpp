// The データの大きさ tab built for real under a QApplication: measuring off the UI thread with
// its progress, 中止 and a restart on a new choice; the chart's points, guides and labels in
// pixels at two zooms; the prediction round; the table's copy.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "chart_style.h"
#include "design.h"
#include "growth_chart.h"
#include "search_record.h"
#include "size_view.h"

namespace quorvane {
namespace {

// Looks a child up by object name and throws if none is found. GoogleTest reports the exception as
// a failure naming the widget instead of crashing on a null pointer.
template <typename T>
T& Child(const QWidget& parent, const QString& name) {
    auto* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        throw std::runtime_error("no " + name.toStdString());
    }
    return *child;
}

class SizeViewTest : public ::testing::Test {
protected:
    // The view with only `sizes` chosen, shown: measuring starts.
    void Open(std::initializer_list<int> sizes, bool predicting = false) {
        // The view writes into the fixture's record.
        view_ = std::make_unique<SizeView>(record_, predicting, nullptr);
        for (QCheckBox* box : view_->findChildren<QCheckBox*>()) {
            // Only check boxes carrying a "keys" property are size choices; every other check box
            // is left as it is.
            if (box->property("keys").isValid()) {
                box->setChecked(std::find(sizes.begin(), sizes.end(),
                                          box->property("keys").toInt()) != sizes.end());
            }
        }
        // At least 600×700, so the progress bar, buttons and labels can be laid out visibly.
        view_->resize(view_->sizeHint().expandedTo(QSize(600, 700)));
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    }
    QCheckBox& Size(int keys) const {
        return Child<QCheckBox>(*view_, QStringLiteral("size%1").arg(keys));
    }
    bool WaitDone() const {
        // Polls for up to 60 s. It is true once nothing is being measured.
        return QTest::qWaitFor([this] { return !view_->Measuring(); }, 60'000);
    }

    // count_ must be declared before record_, which is built from it. view_ comes last so it is
    // destroyed before the record it refers to.
    SearchCount count_;
    SearchRecord record_{count_};
    std::unique_ptr<SizeView> view_;
};

TEST_F(SizeViewTest, TheHashColumnIsMeasuredAtTheLoadFactorChosen) {
    Open({1'000});
    ASSERT_TRUE(WaitDone());
    // The default load factor shows as 0.5 in the combo box below.
    EXPECT_EQ(view_->Shown().back().loadFactor, kDefaultLoadFactor);
    const double half = view_->Shown().back().Of(SearchMethod::Hash).mean;
    auto& load = Child<QComboBox>(*view_, "loadFactor");
    EXPECT_EQ(load.currentText(), QStringLiteral("0.5"));
    // Changing the load factor re-measures the sizes already chosen, without adding any.
    load.setCurrentIndex(load.findText(QStringLiteral("0.9")));
    ASSERT_TRUE(WaitDone());
    ASSERT_EQ(view_->Shown().size(), 1U);
    EXPECT_EQ(view_->Shown().back().loadFactor, 0.9);
    // A fuller table gives a higher hash mean than at 0.5.
    EXPECT_GT(view_->Shown().back().Of(SearchMethod::Hash).mean, half);
    EXPECT_TRUE(Child<QPlainTextEdit>(*view_, "sentences")
                    .toPlainText()
                    .contains(QStringLiteral("負荷率 0.9 のハッシュ表")));
    // A screenshot is saved only when QUORVANE_SHOT names a file.
    if (const char* shot = std::getenv("QUORVANE_SHOT")) {
        view_->grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(SizeViewTest, MeasuresOffTheUiThreadAndCancelsAndRestarts) {
    Open({26, 1'000});
    EXPECT_EQ(view_->accessibleName(), QStringLiteral("データの大きさ"));
    ASSERT_TRUE(WaitDone());
    EXPECT_EQ(view_->Shown().size(), 2U);
    EXPECT_EQ(view_->Shown().back().Of(SearchMethod::Binary).most, 10);
    // The progress bar is hidden once measuring is done.
    EXPECT_FALSE(Child<QProgressBar>(*view_, "progress").isVisible());

    // A million keys take a while: the UI answers meanwhile, and 中止 stops it.
    Size(1'000'000).setChecked(true);
    EXPECT_TRUE(view_->Measuring());
    auto& cancel = Child<QPushButton>(*view_, "cancel");
    EXPECT_TRUE(cancel.isVisible());
    EXPECT_TRUE(Child<QProgressBar>(*view_, "progress").isVisible());
    // The click cancels at once, and nothing of the million-key run is kept.
    QTest::mouseClick(&cancel, Qt::LeftButton);
    EXPECT_FALSE(view_->Measuring());
    EXPECT_EQ(Child<QLabel>(*view_, "status").text(), QStringLiteral("中止しました"));
    EXPECT_TRUE(Child<QPushButton>(*view_, "resume").isVisible());
    EXPECT_FALSE(view_->Measured().contains(1'000'000));

    // A new choice starts again, measuring only what it lacks; so does closing and showing.
    Size(1'000'000).setChecked(false);
    Size(100).setChecked(true);
    // 100 keys may be measured before this line runs, so either state passes.
    EXPECT_TRUE(view_->Measuring() || view_->Measured().contains(100));
    ASSERT_TRUE(WaitDone());
    // Shown holds 26, 100 and 1,000.
    EXPECT_EQ(view_->Shown().size(), 3U);
    Size(10'000).setChecked(true);
    view_->Stop();
    EXPECT_FALSE(view_->Measuring());
    view_->hide();
    // Showing the view again resumes the 10,000 that Stop left unmeasured.
    view_->show();
    ASSERT_TRUE(WaitDone());
    EXPECT_TRUE(view_->Measured().contains(10'000));
}

TEST_F(SizeViewTest, TypedSizesJoinTheChoiceAndNonsenseIsRefused) {
    Open({1'000});
    auto& typed = Child<QLineEdit>(*view_, "typed");
    typed.setText(QStringLiteral("２，０００"));
    // Full-width ２，０００ is read as 2,000, and a check box for it exists afterwards.
    QTest::keyClick(&typed, Qt::Key_Return);
    EXPECT_TRUE(Size(2'000).isChecked());
    ASSERT_TRUE(WaitDone());
    // Chosen lists the sizes in ascending order.
    EXPECT_EQ(view_->Chosen(), (std::vector<int>{1'000, 2'000}));
    typed.setText(QStringLiteral("0"));
    QTest::keyClick(&typed, Qt::Key_Return);
    EXPECT_EQ(Child<QLabel>(*view_, "typedWhy").text(),
              QStringLiteral("「0」は範囲の外です。1〜1,000,000 の整数を入力して下さい。"));
    EXPECT_TRUE(
        Child<QWidget>(*view_, "sentences")
            .property("plainText")
            .toString()
            .contains(QStringLiteral("データが 2 倍になっても、二分探索のいちばん多い回数は 1 "
                                     "回しか増えません（1,000 個で 10 回、2,000 個で 11 回）。")));
    // The table copies as tab-separated lines, plain numbers.
    QAction* copy = Child<QTableView>(*view_, "table").actions().value(0);
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    // A row for 2,000 keys: linear most 2,000, mean 1,000.5, missing 2,001, counted in full;
    // binary most 11.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(
        QStringLiteral("\n2000\t2000\t1000.5\t2001\t全数\t11\t")));
}

TEST_F(SizeViewTest, EachSizeWaitsForItsPredictionWhichTheRecordKeeps) {
    Open({26, 100}, true);
    ASSERT_TRUE(WaitDone());
    // Measured but unanswered sizes are not shown.
    EXPECT_TRUE(view_->Shown().empty());
    auto& question = Child<QLabel>(*view_, "questionText");
    EXPECT_EQ(question.text(),
              QStringLiteral("データが 26 個のとき、二分探索のいちばん多い回数は何回ですか？"));
    auto& answer = Child<QLineEdit>(*view_, "answer");
    // A full-width ５ is accepted as 5.
    answer.setText(QStringLiteral("５"));
    QTest::keyClick(&answer, Qt::Key_Return);
    EXPECT_EQ(Child<QLabel>(*view_, "feedback").text(),
              QStringLiteral("正解です。2 を 5 回掛けると 32 で、26 以上になるので 5 回です。"));
    EXPECT_EQ(view_->Shown().size(), 1U);
    // Skipping still shows the size, and counts as asked but not right: 2 asked, 1 right.
    QTest::mouseClick(&Child<QPushButton>(*view_, "skip"), Qt::LeftButton);
    EXPECT_EQ(view_->Shown().size(), 2U);
    EXPECT_FALSE(Child<QWidget>(*view_, "question").isVisible());
    EXPECT_EQ(record_.RunningScore(), "予想 通算 2 回中 1 回正解");
}

// The chart at a zoom: every point where its figures put it, in its method's colour; the
// guides through their values; no label outside the chart or on another.
void CheckChart(GrowthChart& chart, const std::vector<SizeFigures>& figures) {
    chart.resize(chart.sizeHint());
    const GrowthChart::Geometry g = chart.LayOut(chart.size());
    const QRectF plot = g.plot;
    const QRectF whole(QPointF(0, 0), chart.size());
    // Keys 26 to 1,000: the axis runs over 10 to 1,000.
    const auto xOf = [&](double keys) {
        // A log axis from 10 to 1,000: log10 runs 1 to 3, over a span of 2. For 26 keys, (1.415 −
        // 1) / 2 ≈ 0.21 of the width.
        return plot.left() + (std::log10(keys) - 1) / 2 * plot.width();
    };
    const double top = 1'000;  // the linear search's most at 1,000, a whole step
    // Probes run linearly from 0 at the plot's bottom to 1,000 at its top.
    const auto yOf = [&](double probes) { return plot.bottom() - probes / top * plot.height(); };
    const QImage image = chart.Image(1);
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        ASSERT_EQ(g.points.at(m).size(), figures.size());
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const QPointF point = g.points.at(m).at(i);
            EXPECT_NEAR(point.x(), xOf(figures.at(i).keys), 0.5);
            EXPECT_NEAR(point.y(), yOf(figures.at(i).methods.at(m).most), 0.5);
        }
        // At 1,000 keys a point no later method's point covers shows its method's colour
        // (the binary and hash searches' lie close: 10 and about 12 probes).
        const QPointF last = g.points.at(m).back();
        bool covered = false;
        for (std::size_t later = m + 1; later < kSizeMethods.size(); ++later) {
            const QPointF other = g.points.at(later).back();
            // A later method's point within one marker size of this one counts as covering it.
            covered = covered || QLineF(last, other).length() < g.markerSize;
        }
        if (!covered) {
            EXPECT_EQ(image.pixelColor(last.toPoint()), chart::StyleOf(kSizeMethods.at(m)).color)
                << m;
        }
    }
    // N at 1,000 keys is 1,000 probes; log₂N + 1 there is about 11.
    EXPECT_NEAR(g.guides[0].back().y(), yOf(1'000), 0.5);
    // log₂1,000 ≈ 9.97, so the second guide ends near 10.97 probes.
    EXPECT_NEAR(g.guides[1].back().y(), yOf(std::log2(1'000) + 1), 0.5);
    EXPECT_FALSE(g.guideLabels[0].intersects(g.guideLabels[1]));
    for (const QRectF& label : g.guideLabels) {
        EXPECT_TRUE(plot.contains(label)) << label.x() << "," << label.y();
    }
    for (const GrowthChart::Text& text : g.texts) {
        EXPECT_TRUE(whole.contains(text.rect)) << text.text.toStdString();
        // Each text's box is at least one font height, less a pixel of rounding, so no text is
        // clipped vertically.
        EXPECT_GE(text.rect.height(), QFontMetricsF(chart.font()).height() - 1);
    }
}

TEST(GrowthChartTest, PointsGuidesAndLabelsAtTwoZooms) {
    std::vector<SizeFigures> figures;
    for (const int keys : {26, 1'000}) {
        figures.push_back(*MeasureSize(keys, StopAsked{}));
    }
    for (const int zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        // The chart's geometry must hold at both 100 % and 200 %.
        design::SetZoomPercent(zoom);
        GrowthChart chart(figures, nullptr);
        chart.Refresh(26, 1'000);
        CheckChart(chart, figures);
    }
    // Restores the design zoom so that later tests start from it.
    design::SetZoomPercent(design::kDesignZoom);
}

}  // namespace
}  // namespace quorvane
