/*
 * Measures probe counts per key for each search method and shows them two ways, as a chart tab and
 * a table tab, both reading one ProbeCountModel. The constructor fills the model from
 * MeasureProbes() before any widget exists, builds the table before the chart because the chart is
 * handed the table's selection model, and subscribes to LastSearchKey so that each search calls
 * Mark. ShowTable swaps the model's keys when a different table number arrives, then refreshes the
 * chart, the summary and the mark. The save button writes the chart as a PNG.
 */
#include "comparison_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "chart_style.h"
#include "copy_action.h"
#include "design.h"
#include "last_search_key.h"
#include "probe_chart.h"
#include "probe_count_model.h"
#include "save_file.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

const QString kTableName = FromUtf8(tool_texts::kComparisonTableName);
const QString kSaveButton = FromUtf8(tool_texts::kSaveChart);
const QString kSaveDialogCaption = FromUtf8(tool_texts::kSaveChartCaption);
const std::vector<FileKind> kPng{{QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("png")}};

// The table of the marked key: the learner moves its cell cursor, but only a search moves the
// mark, which is its selection.
class MarkedTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    // Clicks and arrow keys still move the current index, but they never change the selection.
    // Mark sets the selection through the selection model directly, so it is unaffected.
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& /*index*/, const QEvent* /*event*/) const override {
        return QItemSelectionModel::NoUpdate;
    }
};

// The chart's area: never narrower than the chart's least width, so that nothing but the
// chart's own keys scroll sideways and its axes and legend stay in view. It scrolls only a panel
// too short for the chart.
class ChartArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // The least width is the content's least width plus the vertical scroll bar and the frame on
    // both sides. A vertical bar appearing therefore never forces a sideways scroll.
    [[nodiscard]] QSize minimumSizeHint() const override {
        QSize least = QScrollArea::minimumSizeHint();
        if (widget() != nullptr) {
            least.setWidth(std::max(least.width(), widget()->minimumSizeHint().width() +
                                                       verticalScrollBar()->sizeHint().width() +
                                                       2 * frameWidth()));
        }
        return least;
    }
};

}  // namespace

ComparisonView::ComparisonView(LastSearchKey& lastKey, QWidget* parent)
    : QWidget(parent), lastKey_(lastKey), model_(new ProbeCountModel(MeasureProbes(), this)) {
    setObjectName(QStringLiteral("ComparisonView"));
    setAccessibleName(kCaption);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    MakeTable();
    auto* chartArea = new ChartArea(tabs_);
    chartArea->setObjectName(QStringLiteral("chartArea"));
    chartArea->setWidgetResizable(true);
    chartArea->setFrameShape(QFrame::NoFrame);
    // Needs MakeTable to have run already: table_ and its selection model must exist before the
    // chart is handed them.
    chart_ = new ProbeChart(*model_, *table_->selectionModel(), chartArea);
    chartArea->setWidget(chart_);
    tabs_->addTab(chartArea, chart::kGraphTab);
    tabs_->addTab(table_, chart::kTableTab);
    // A hidden table cannot scroll: the marked row is brought into view when the tab shows.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (tabs_->currentWidget() == table_ && table_->currentIndex().isValid()) {
            table_->scrollTo(table_->currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });

    // The model is already filled from the constructor's initializer, so the first summary has
    // figures.
    summary_ = new QLabel(Summary(), this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setWordWrap(true);

    save_ = design::MakeButton("save", kSaveButton, this);
    save_->setAccessibleDescription(FromUtf8(tool_texts::kSaveChartDescription));
    connect(save_, &QPushButton::clicked, this, &ComparisonView::SaveButton_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(summary_);
    layout->addLayout(buttons);

    // Searches go on being told after this view has gone: the listener checks.
    lastKey.SetListener([view = QPointer<ComparisonView>(this)](const std::string& key) {
        if (view != nullptr) {
            view->Mark(key);
        }
    });
    // A key searched before this view was built is marked at once.
    if (lastKey.Key()) {
        Mark(*lastKey.Key());
    }
}

void ComparisonView::MakeTable() {
    table_ = new MarkedTable(tabs_);
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(kTableName);
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the next control, as everywhere else in the window.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    AddCopyAction(*table_, [this] { return model_->Text(); });
}

// Number 0 measures without a table and any other number measures against the given one. A
// repeated number returns early, so the probes are not measured again.
void ComparisonView::ShowTable(const SearchTable& table, int number) {
    if (number == shownTable_) {
        return;
    }
    shownTable_ = number;
    model_->SetKeys(number == 0 ? MeasureProbes() : MeasureProbes(table));
    chart_->updateGeometry();
    chart_->update();
    summary_->setText(Summary());
    // After SetKeys the rows may hold other keys, so the mark is laid again by key rather than
    // kept by row.
    if (lastKey_.Key()) {
        Mark(*lastKey_.Key());
    }
}

QString ComparisonView::Summary() const {
    const std::vector<KeyProbes>& keys = model_->Keys();
    std::array<QString, kSearchMethods.size()> means;
    std::array<QString, kSearchMethods.size()> maxima;
    // The model's rows past the keys hold the summary: row keys.size() holds the means and the
    // next row the maxima, one column per search method. With 10 keys, row 10 holds the means and
    // row 11 the maxima.
    const int meanRow = static_cast<int>(keys.size());
    for (std::size_t m = 0; m < means.size(); ++m) {
        const int column = static_cast<int>(m);
        means.at(m) = model_->index(meanRow, column).data().toString();
        maxima.at(m) = model_->index(meanRow + 1, column).data().toString();
    }
    QString stored;
    const auto first = std::ranges::find_if(keys, &KeyProbes::stored);
    const auto last = std::ranges::find_if(keys.rbegin(), keys.rend(), &KeyProbes::stored);
    if (shownTable_ != 0) {
        // A table of one's own need not be in order: say how many, not from which to which.
        stored =
            QStringLiteral("格納データ %1 個").arg(std::ranges::count_if(keys, &KeyProbes::stored));
    } else if (first != keys.end()) {
        stored = QStringLiteral("%1〜%2").arg(QString::fromStdString(first->key),
                                              QString::fromStdString(last->key));
    }
    return QStringLiteral("%1 の平均: %2\n%1 の最大: %3")
        .arg(stored, PerMethod(means), PerMethod(maxima));
}

void ComparisonView::Mark(const std::string& key) {
    const std::vector<KeyProbes>& keys = model_->Keys();
    const auto found = std::ranges::find(keys, key, &KeyProbes::key);
    QItemSelectionModel& marked = *table_->selectionModel();
    // A key that is not among the model's keys clears the mark instead of leaving it on an
    // unrelated row.
    if (found == keys.end()) {
        marked.clearSelection();
        return;
    }
    const QModelIndex row = model_->index(static_cast<int>(found - keys.begin()), 0);
    marked.setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // This does nothing visible while the table's tab is hidden, which is why the currentChanged
    // handler scrolls again when the tab shows.
    table_->scrollTo(row, QAbstractItemView::PositionAtCenter);
}

void ComparisonView::SaveButton_Click() {
    const std::optional<SaveTarget> target =
        AskWhereToSave(this, kSaveDialogCaption, kCaption, kPng, QStandardPaths::PicturesLocation);
    // Cancelling the dialog saves nothing. SaveGraph's result is not used here.
    if (target) {
        SaveGraph(target->path);
    }
}

bool ComparisonView::SaveGraph(const QString& path) {
    // The image is rendered from the chart's whole size at chart::SaveRatio, not from the visible
    // part in the scroll area.
    return chart::SavePng(this, kCaption, path,
                          chart_->Image(chart::SaveRatio(*chart_, chart_->WholeSize())));
}

}  // namespace quorvane
