#include "record_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "copy_action.h"
#include "design.h"
#include "review_bar.h"
#include "save_file.h"
#include "search_record.h"
#include "step_review.h"

namespace quorvane {
namespace {

const QString kSaveCaption = QStringLiteral("探索の記録を保存");
const std::vector<FileKind> kKinds{{QStringLiteral("テキスト (*.txt)"), QStringLiteral("txt")},
                                   {QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")}};
constexpr std::size_t kCsv = 1;
// Spreadsheet programs read a CSV file as UTF-8 only when it starts with the byte order mark.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

QPushButton* MakeButton(const char* name, const QString& text, const QString& description,
                        QWidget* parent) {
    QPushButton* button = design::MakeButton(name, text, parent);
    button->setAccessibleDescription(description);
    return button;
}
}  // namespace

RecordView::RecordView(SearchRecord& record, StepReview& review, QWidget* parent)
    : QWidget(parent), record_(record), review_(review) {
    setObjectName(QStringLiteral("RecordView"));
    setAccessibleName(kCaption);

    lstRecord = new QListWidget(this);
    lstRecord->setObjectName(QStringLiteral("lstRecord"));
    lstRecord->setAccessibleName(kCaption);
    lstRecord->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Ctrl+C copies the lines selected, not just the current one as a list would.
    AddCopyAction(*lstRecord, [this] { return SelectedLines(); });
    // Long lines wrap to the window's width rather than hide behind a scroll bar.
    lstRecord->setWordWrap(true);
    lstRecord->setResizeMode(QListView::Adjust);
    lstRecord->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click, the arrow keys or a screen reader's selection choose a step to look at again.
    connect(lstRecord, &QListWidget::currentRowChanged, this, &RecordView::ReviewLine);
    connect(lstRecord, &QListWidget::itemSelectionChanged, this, [this] {
        // A screen reader selects without moving the current line.
        if (const QList<QListWidgetItem*> chosen = lstRecord->selectedItems(); chosen.size() == 1) {
            ReviewLine(lstRecord->row(chosen.front()));
        }
    });
    // Space in the list pauses and resumes a replay.
    auto* playOrPause =
        new QShortcut(QKeySequence(Qt::Key_Space), lstRecord, nullptr, nullptr, Qt::WidgetShortcut);
    connect(playOrPause, &QShortcut::activated, this, [this] { review_.PlayOrPause(); });
    connect(&review_, &StepReview::Changed, this, &RecordView::FollowReview);

    // Where the review's bar goes, made before the buttons so that a screen reader meets the
    // bar between the list and them, as on screen.
    reviewPlace = new QWidget(this);
    (new QVBoxLayout(reviewPlace))->setContentsMargins(0, 0, 0, 0);

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setTextFormat(Qt::PlainText);

    cmdCopy = MakeButton("cmdCopy", design::kCopyText,
                         QStringLiteral("記録全体をクリップボードにコピーします"), this);
    cmdSave = MakeButton("cmdSave", QStringLiteral("保存..."),
                         QStringLiteral("記録をテキストまたは CSV のファイルに保存します"), this);
    cmdClear =
        MakeButton("cmdClear", QStringLiteral("クリア"), QStringLiteral("記録を消します"), this);
    connect(cmdCopy, &QPushButton::clicked, this, &RecordView::cmdCopy_Click);
    connect(cmdSave, &QPushButton::clicked, this, &RecordView::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &RecordView::cmdClear_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClear);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstRecord);
    layout->addWidget(reviewPlace);
    layout->addWidget(lblTotal);
    layout->addLayout(buttons);
    setFocusProxy(lstRecord);
    ShowNewLines();
}

QRect RecordView::NewestLineOnScreen() const {
    if (!lstRecord->isVisible() || lstRecord->count() == 0) {
        return {};
    }
    // The list lays new lines out in batches, first unwrapped: where the newest will stay is
    // known once it is laid out now. The view stays at the bottom if it was there.
    QScrollBar& scroll = *lstRecord->verticalScrollBar();
    const bool atBottom = scroll.value() == scroll.maximum();
    lstRecord->doItemsLayout();
    if (atBottom) {
        lstRecord->scrollToBottom();
    }
    const QWidget& lines = *lstRecord->viewport();
    const QRect line = lstRecord->visualItemRect(lstRecord->item(lstRecord->count() - 1))
                           .intersected(lines.rect());
    return line.isEmpty() ? QRect() : QRect(lines.mapToGlobal(line.topLeft()), line.size());
}

void RecordView::ShowNewLines() {
    const std::vector<RecordLine>& lines = record_.Lines();
    if (static_cast<std::size_t>(lstRecord->count()) > lines.size()) {
        lstRecord->clear();
    }
    for (auto i = static_cast<std::size_t>(lstRecord->count()); i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(FromUtf8(lines[i].text));
        if (lines[i].kind == RecordLine::Kind::Heading) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        lstRecord->addItem(item);  // the list owns it
    }
    // The keyboard's cursor follows the newest line with the view, so that Up, PageUp and Home
    // go on from there; the selection is left as the learner made it.
    if (lstRecord->count() > 0) {
        const QSignalBlocker quiet(lstRecord);  // following is no choice of a step to review
        lstRecord->selectionModel()->setCurrentIndex(
            lstRecord->model()->index(lstRecord->count() - 1, 0), QItemSelectionModel::NoUpdate);
    }
    lstRecord->scrollToBottom();
    lblTotal->setText(FromUtf8(record_.RunningScore()));
    for (QPushButton* button : {cmdCopy, cmdSave, cmdClear}) {
        button->setEnabled(!record_.Empty());
    }
}

void RecordView::ReviewLine(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < record_.Lines().size()) {
        review_.Show(record_.Lines()[static_cast<std::size_t>(row)].step);
    }
}

void RecordView::FollowReview() {
    if (!review_.Active()) {
        return;
    }
    if (reviewBar == nullptr) {
        // Made with the first review, below the list: a window only opened and closed again
        // makes none of it.
        reviewBar = new ReviewBar(review_, reviewPlace);
        reviewPlace->layout()->addWidget(reviewBar);
        setTabOrder(reviewBar->FollowInTabOrder(lstRecord), cmdCopy);
    }
    const std::vector<RecordLine>& lines = record_.Lines();
    const auto line = std::find_if(lines.begin(), lines.end(), [this](const RecordLine& l) {
        return l.step == review_.Current();
    });
    const auto row = static_cast<int>(line - lines.begin());
    if (line != lines.end() && row < lstRecord->count() && row != lstRecord->currentRow()) {
        const QSignalBlocker quiet(lstRecord);  // it is that line's step already
        lstRecord->setCurrentRow(row);
        lstRecord->scrollToItem(lstRecord->item(row));
    }
}

void RecordView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        review_.Active()) {
        review_.End();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RecordView::cmdCopy_Click() {
    QApplication::clipboard()->setText(FromUtf8(record_.Text()));
}

QString RecordView::SelectedLines() const {
    QString lines;
    for (int row = 0; row < lstRecord->count(); ++row) {
        if (lstRecord->item(row)->isSelected()) {
            lines += lstRecord->item(row)->text() + QLatin1Char('\n');
        }
    }
    return lines;
}

void RecordView::cmdSave_Click() {
    const std::optional<SaveTarget> target =
        AskWhereToSave(this, kSaveCaption, kCaption, kKinds, QStandardPaths::DocumentsLocation);
    if (target) {
        SaveFile(this, kCaption, target->path,
                 target->kind == kCsv
                     ? QByteArray(kUtf8Bom) + QByteArray::fromStdString(record_.Csv())
                     : QByteArray::fromStdString(record_.Text()));
    }
}

void RecordView::cmdClear_Click() {
    record_.Clear();
}

}  // namespace quorvane
