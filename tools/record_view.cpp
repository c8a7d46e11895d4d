#include "record_view.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "copy_action.h"
#include "csv.h"
#include "design.h"
#include "lesson.h"
#include "one_rule.h"
#include "record_list.h"
#include "review_bar.h"
#include "save_file.h"
#include "search_record.h"
#include "step_review.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

const QString kSaveCaption = FromUtf8(tool_texts::kRecordSaveCaption);
const std::vector<FileKind> kKinds{
    {FromUtf8(tool_texts::kTextFile) + QStringLiteral(" (*.txt)"), QStringLiteral("txt")},
    {FromUtf8(tool_texts::kCsvFile) + QStringLiteral(" (*.csv)"), QStringLiteral("csv")}};
constexpr std::size_t kCsv = 1;

}  // namespace

// The record's lines as the list shows them, read from the record itself: the lines shown so
// far, each its text, a heading in bold.
class RecordView::Lines : public QAbstractListModel {
public:
    Lines(const SearchRecord& record, QObject* parent)
        : QAbstractListModel(parent), record_(record) {}

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : shown_;
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= shown_) {
            return {};
        }
        const RecordLine& line = record_.Lines()[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole) {
            return FromUtf8(line.text);
        }
        if (role == Qt::FontRole && line.kind == RecordLine::Kind::Heading) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }

    // Shows the lines the record has gained since, or starts over after a clear.
    void Follow() {
        const auto lines = static_cast<int>(record_.Lines().size());
        if (lines < shown_) {
            beginResetModel();
            shown_ = 0;
            endResetModel();
        }
        if (lines > shown_) {
            beginInsertRows({}, shown_, lines - 1);
            shown_ = lines;
            endInsertRows();
        }
    }

private:
    const SearchRecord& record_;
    int shown_ = 0;
};

namespace {

QPushButton* MakeButton(const char* name, const QString& text, const QString& description,
                        QWidget* parent) {
    QPushButton* button = design::MakeButton(name, text, parent);
    button->setAccessibleDescription(description);
    return button;
}
}  // namespace

RecordView::RecordView(Lesson& lesson, StepReview& review, OneRule& rule, QWidget* parent)
    : QWidget(parent), lesson_(lesson), record_(lesson.Record()), review_(review), rule_(rule) {
    setObjectName(QStringLiteral("RecordView"));
    setAccessibleName(kCaption);

    lines_ = new Lines(record_, this);
    lstRecord = new RecordList(this);
    lstRecord->setObjectName(QStringLiteral("lstRecord"));
    lstRecord->setModel(lines_);
    lstRecord->setAccessibleName(kCaption);
    lstRecord->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Ctrl+C copies the lines selected, not just the current one as a list would.
    AddCopyAction(*lstRecord, [this] { return SelectedLines(); });
    // Long lines wrap to the window's width rather than hide behind a scroll bar.
    lstRecord->setWordWrap(true);
    lstRecord->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click, the arrow keys or a screen reader's selection choose a step to look at again.
    QItemSelectionModel& selection = *lstRecord->selectionModel();
    connect(&selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ReviewLine(current.row()); });
    connect(&selection, &QItemSelectionModel::selectionChanged, this, [this] {
        // A screen reader selects without moving the current line.
        if (const QModelIndexList chosen = lstRecord->selectionModel()->selectedRows();
            chosen.size() == 1) {
            ReviewLine(chosen.front().row());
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

    cmdCopy = MakeButton("cmdCopy", FromUtf8(tool_texts::kCopy),
                         FromUtf8(tool_texts::kRecordCopyDescription), this);
    cmdSave = MakeButton("cmdSave", FromUtf8(tool_texts::kRecordSave),
                         FromUtf8(tool_texts::kRecordSaveDescription), this);
    cmdClear = MakeButton("cmdClear", FromUtf8(tool_texts::kRecordClear),
                          FromUtf8(tool_texts::kRecordClearDescription), this);
    connect(cmdCopy, &QPushButton::clicked, this, &RecordView::cmdCopy_Click);
    connect(cmdSave, &QPushButton::clicked, this, &RecordView::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &RecordView::cmdClear_Click);
    rule_.Watch(*cmdClear);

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
    const int count = lines_->rowCount({});
    if (!lstRecord->isVisible() || count == 0) {
        return {};
    }
    // The list measures the lines it shows as it is asked, so the rectangle is where the line
    // is drawn, wrapped, however long the record.
    const QWidget& lines = *lstRecord->viewport();
    const QRect line = lstRecord->visualRect(lines_->index(count - 1)).intersected(lines.rect());
    return line.isEmpty() ? QRect() : QRect(lines.mapToGlobal(line.topLeft()), line.size());
}

void RecordView::ShowNewLines() {
    lines_->Follow();
    // The keyboard's cursor follows the newest line with the view, so that Up, PageUp and Home
    // go on from there; the selection is left as the learner made it.
    const int count = lines_->rowCount({});
    if (count > 0) {
        following_ = true;  // following is no choice of a step to review
        lstRecord->selectionModel()->setCurrentIndex(lines_->index(count - 1),
                                                     QItemSelectionModel::NoUpdate);
        following_ = false;
    }
    lstRecord->scrollToBottom();
    lblTotal->setText(FromUtf8(record_.RunningScore()));
    for (QPushButton* button : {cmdCopy, cmdSave, cmdClear}) {
        button->setEnabled(!record_.Empty());
    }
}

void RecordView::ReviewLine(int row) {
    if (!following_ && row >= 0 && static_cast<std::size_t>(row) < record_.Lines().size()) {
        review_.Show(record_.Lines()[static_cast<std::size_t>(row)].step);
    }
}

void RecordView::FollowReview() {
    if (!review_.Active()) {
        // Ended (Esc, 最新に戻る, a new search): no line stays selected as if still shown.
        following_ = true;
        lstRecord->selectionModel()->clearSelection();
        following_ = false;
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
    if (line != lines.end() && row < lines_->rowCount({}) &&
        row != lstRecord->currentIndex().row()) {
        following_ = true;  // it is that line's step already
        lstRecord->selectionModel()->setCurrentIndex(lines_->index(row),
                                                     QItemSelectionModel::SelectCurrent);
        following_ = false;
        lstRecord->scrollTo(lines_->index(row));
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
    QModelIndexList chosen = lstRecord->selectionModel()->selectedRows();
    std::sort(chosen.begin(), chosen.end());
    QString lines;
    for (const QModelIndex& line : chosen) {
        lines += line.data().toString() + QLatin1Char('\n');
    }
    return lines;
}

void RecordView::cmdSave_Click() {
    // What the learner saw when choosing 保存..., whatever the record holds once the file is
    // chosen.
    const QByteArray text = QByteArray::fromStdString(record_.Text());
    const QByteArray csv = QByteArray::fromStdString(std::string(csv::kUtf8Bom) + record_.Csv());
    const std::optional<SaveTarget> target =
        AskWhereToSave(this, kSaveCaption, kCaption, kKinds, QStandardPaths::DocumentsLocation);
    if (target) {
        SaveFile(this, kCaption, target->path, target->kind == kCsv ? csv : text);
    }
}

void RecordView::cmdClear_Click() {
    if (rule_.Admit(sender())) {
        lesson_.Clear();
    }
}

}  // namespace quorvane
