/*
 * Builds the comparison dialog in one pass. The initializer list runs every search once, with
 * MeasureProbes filling rows_ and Summarize turning rows_ into summaries_. The chart and the table
 * are then built from those same rows, and the table gets two extra rows for each method's mean
 * and maximum. Row i of the table and the chart's mark both refer to rows_[i], which is how Mark
 * keeps the two in step. Mark runs once from the constructor and again from the LastSearchKey
 * listener; CopyTable and SaveGraph only read the finished widgets.
 */
#include "comparison_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "design.h"
#include "last_search_key.h"
#include "probe_chart.h"

namespace quorvane {
namespace {

const QString kGraphTab = QStringLiteral("グラフ");
const QString kTableTab = QStringLiteral("表");
const QString kMeanRow = QStringLiteral("平均");
const QString kMaxRow = QStringLiteral("最大");
const QString kTableName = QStringLiteral("探索回数の表");
const QString kSaveButton = QStringLiteral("画像を保存...");
const QString kSaveDialogCaption = QStringLiteral("グラフを画像として保存");
const QString kPngFilter = QStringLiteral("PNG 画像 (*.png)");
const QString kSaveFailed = QStringLiteral("画像を保存できませんでした。");
const QString kNotPng = QStringLiteral("PNG 形式に変換できませんでした。");

// A mean to one decimal place: "13.5", "4.0".
QString MeanText(double mean) {
    // Fixed notation keeps the trailing zero, so a whole mean of 4 reads "4.0" like every other
    // mean.
    return QString::number(mean, 'f', 1);
}

// 「線形探索法 13.5 回、２分探索法 4.0 回、ハッシュ表探索 1.0 回」
QString PerMethod(const std::array<QString, kSearchMethods.size()>& figures) {
    // Methods are visited in kSearchMethods order but looked up by MethodIndex, so `figures` must
    // be filled by that index.
    QStringList parts;
    for (const SearchMethod method : kSearchMethods) {
        parts << QStringLiteral("%1 %2 回")
                     .arg(FromUtf8(MethodName(method)), figures.at(MethodIndex(method)));
    }
    return parts.join(QStringLiteral("、"));
}

// Writes the image whole or not at all; what failed, or nothing.
QString WritePng(const QImage& image, const QString& path) {
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a file already
    // at `path` survives any failure below.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (!image.save(&file, "PNG")) {
        // Without commit, the temporary file is discarded and nothing reaches `path`.
        file.cancelWriting();
        return kNotPng;
    }
    // An empty string is the success signal SaveGraph tests; commit can still fail after a good
    // encode, when moving the file into place is refused.
    return file.commit() ? QString() : file.errorString();
}

// Enabled and selectable but not editable, so rows can be chosen for copying while the flags alone
// already forbid editing.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

// Members are initialized in declaration order, so summaries_ is computed from rows_ only if it is
// declared after rows_.
ComparisonWindow::ComparisonWindow(LastSearchKey& lastKey, QWidget* parent)
    : QDialog(parent), rows_(MeasureProbes()), summaries_(Summarize(rows_)) {
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Closing deletes the window, which is why the search listener below holds a QPointer rather
    // than a plain pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    chart_ = new ProbeChart(rows_, tabs_);
    tabs_->addTab(chart_, kGraphTab);
    // MakeTable parents the table to tabs_ and reads rows_ and summaries_, so it must run after
    // all three exist.
    MakeTable();
    tabs_->addTab(table_, kTableTab);
    // A hidden table cannot scroll: the marked row is brought into view when the tab shows.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        // The current index is valid only after Mark has found the key among the rows.
        if (tabs_->currentWidget() == table_ && table_->currentIndex().isValid()) {
            table_->scrollTo(table_->currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });

    // Summary reads only rows_ and summaries_, so the text is fixed for the window's life; marking
    // a key does not change it.
    summary_ = new QLabel(Summary(), this);
    summary_->setObjectName(QStringLiteral("summary"));
    // Plain text, so key text in the summary is never read as rich text.
    summary_->setTextFormat(Qt::PlainText);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    save_ = design::MakeButton("save", kSaveButton, this);
    save_->setObjectName(QStringLiteral("save"));
    save_->setAccessibleDescription(QStringLiteral("グラフを PNG 画像のファイルに保存します"));
    close_ = design::MakeButton("close", design::kCloseText, this);
    close_->setObjectName(QStringLiteral("close"));
    // Enter in the table is no reason to save or close.
    save_->setAutoDefault(false);
    close_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &ComparisonWindow::SaveButton_Click);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(summary_);
    layout->addLayout(buttons);
    // Sized only once the layout holds every widget, so the first size fits the chart's and the
    // table's hints.
    resize(sizeHint());

    // Searches go on being told after this window has closed: the listener checks.
    lastKey.SetListener([window = QPointer<ComparisonWindow>(this)](const std::string& key) {
        // The QPointer turns null once the window is deleted, so a search after closing marks
        // nothing.
        if (window != nullptr) {
            window->Mark(key);
        }
    });
    // Without this, a window opened after a search would stay unmarked until the next search
    // starts.
    if (lastKey.Key()) {
        Mark(*lastKey.Key());
    }
}

// Rows 0 to keyRows-1 hold counts, row keyRows the means and row keyRows+1 the maxima. With 20
// keys, for example, the mean row is row 20 and the maximum row is row 21.
void ComparisonWindow::MakeTable() {
    const int keyRows = static_cast<int>(rows_.size());
    table_ = new QTableWidget(keyRows + 2, static_cast<int>(kSearchMethods.size()), tabs_);
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(kTableName);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row-wise, extended selection lets CopyTable copy several whole rows chosen with Shift or
    // Ctrl.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move in it
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    QStringList methods;
    for (const SearchMethod method : kSearchMethods) {
        methods << FromUtf8(MethodName(method));
    }
    table_->setHorizontalHeaderLabels(methods);
    QStringList keys;
    for (const KeyProbes& row : rows_) {
        keys << KeyLabel(row);
    }
    // The mean and maximum labels are appended after the keys, so the header has keyRows+2 labels,
    // one per row.
    table_->setVerticalHeaderLabels(keys << kMeanRow << kMaxRow);

    for (int row = 0; row < keyRows; ++row) {
        for (const SearchMethod method : kSearchMethods) {
            const int column = static_cast<int>(MethodIndex(method));
            // The column is MethodIndex, the same index used for a row's probes and for
            // summaries_.
            table_->setItem(row, column,
                            Cell(QString::number(rows_.at(row).probes.at(MethodIndex(method)))));
        }
    }
    for (const SearchMethod method : kSearchMethods) {
        const int column = static_cast<int>(MethodIndex(method));
        const MethodSummary& summary = summaries_.at(MethodIndex(method));
        table_->setItem(keyRows, column, Cell(MeanText(summary.mean)));
        table_->setItem(keyRows + 1, column, Cell(QString::number(summary.max)));
    }

    // WidgetShortcut limits Ctrl+C to the table having focus, and ActionsContextMenu shows the
    // same action on a right click.
    auto* copy = new QAction(design::kCopyText, table_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &ComparisonWindow::CopyTable);
    table_->addAction(copy);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString ComparisonWindow::Summary() const {
    std::array<QString, kSearchMethods.size()> means;
    std::array<QString, kSearchMethods.size()> maxima;
    for (std::size_t m = 0; m < summaries_.size(); ++m) {
        means.at(m) = MeanText(summaries_.at(m).mean);
        maxima.at(m) = QString::number(summaries_.at(m).max);
    }
    QString stored;
    // A pointer to a bool member acts as the predicate, so this finds the first stored row; with
    // none stored, the range text stays empty.
    const auto first = std::ranges::find_if(rows_, &KeyProbes::stored);
    // Searching from the back gives the last stored row; it is only dereferenced once a first one
    // has been found, so it exists.
    const auto last = std::ranges::find_if(rows_.rbegin(), rows_.rend(), &KeyProbes::stored);
    if (first != rows_.end()) {
        stored = QStringLiteral("%1〜%2").arg(QString::fromStdString(first->key),
                                              QString::fromStdString(last->key));
    }
    return QStringLiteral("%1 の平均: %2\n%1 の最大: %3")
        .arg(stored, PerMethod(means), PerMethod(maxima));
}

// Reads the previous mark back from the chart, so the chart alone records which row is marked. A
// key at rows_[3], for example, unbolds the old row, marks chart row 3, bolds table row 3, then
// selects it and scrolls to it.
void ComparisonWindow::Mark(const std::string& key) {
    // The mark is the row in bold (and the chart's mark); the selection, which starts on it,
    // is the learner's to move.
    const auto setBold = [this](int row, bool bold) {
        // The header item is included so that the key's label turns bold along with its counts.
        QList<QTableWidgetItem*> items{table_->verticalHeaderItem(row)};
        for (int column = 0; column < table_->columnCount(); ++column) {
            items << table_->item(row, column);
        }
        for (QTableWidgetItem* item : items) {
            QFont font = item->font();
            font.setBold(bold);
            item->setFont(font);
        }
    };
    if (const std::optional<std::size_t> marked = chart_->Mark()) {
        setBold(static_cast<int>(*marked), false);
    }
    const auto found = std::ranges::find(rows_, key, &KeyProbes::key);
    // A key not among the rows clears the mark and the selection rather than leaving an old row
    // marked.
    if (found == rows_.end()) {
        chart_->SetMark(std::nullopt);
        table_->selectionModel()->clear();
        return;
    }
    const int row = static_cast<int>(found - rows_.begin());
    chart_->SetMark(static_cast<std::size_t>(row));
    setBold(row, true);
    table_->selectionModel()->setCurrentIndex(
        table_->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(table_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// Copies tab-separated lines: a header with an empty corner cell, then the selected rows, or every
// row including the mean and maximum when nothing is selected.
void ComparisonWindow::CopyTable() {
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    if (rows.isEmpty()) {
        for (int row = 0; row < table_->rowCount(); ++row) {
            rows << row;
        }
    }
    // selectedRows comes in no fixed order; sorting makes the copy run top to bottom as on screen.
    std::ranges::sort(rows);
    QStringList header{QString()};
    for (int column = 0; column < table_->columnCount(); ++column) {
        header << table_->horizontalHeaderItem(column)->text();
    }
    QStringList lines{header.join(QLatin1Char('\t'))};
    for (const int row : std::as_const(rows)) {
        QStringList cells{table_->verticalHeaderItem(row)->text()};
        for (int column = 0; column < table_->columnCount(); ++column) {
            cells << table_->item(row, column)->text();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // The trailing newline makes the last line end like all the others.
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void ComparisonWindow::SaveButton_Click() {
    // Proposes the caption as the file name in the folder design::SaveFolder picks for pictures;
    // setDefaultSuffix adds ".png" when no suffix is typed.
    const QString folder = design::SaveFolder(QStandardPaths::PicturesLocation);
    QFileDialog dialog(this, kSaveDialogCaption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kPngFilter);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QDir(folder).filePath(kCaption + QStringLiteral(".png")));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The result is ignored because SaveGraph reports its own failure.
        SaveGraph(dialog.selectedFiles().constFirst());
    }
}

bool ComparisonWindow::SaveGraph(const QString& path) {
    // As sharp as on this screen, and never coarser than twice the design size.
    const qreal ratio = std::max(devicePixelRatioF(), 2.0);
    const QString error = WritePng(chart_->Image(ratio), path);
    if (error.isEmpty()) {
        return true;
    }
    // The message shows the failure, a blank line, the path in native form and the system's error,
    // all as plain text so the path shows literally.
    QMessageBox box(QMessageBox::Warning, design::kApplicationTitle,
                    kSaveFailed + QStringLiteral("\n\n") + QDir::toNativeSeparators(path) +
                        QLatin1Char('\n') + error,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

}  // namespace quorvane
