#include "record_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "copy_action.h"
#include "design.h"
#include "save_file.h"
#include "search_record.h"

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

RecordView::RecordView(SearchRecord& record, QWidget* parent) : QWidget(parent), record_(record) {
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
    layout->addWidget(lblTotal);
    layout->addLayout(buttons);
    setFocusProxy(lstRecord);
    ShowNewLines();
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
        lstRecord->selectionModel()->setCurrentIndex(
            lstRecord->model()->index(lstRecord->count() - 1, 0), QItemSelectionModel::NoUpdate);
    }
    lstRecord->scrollToBottom();
    lblTotal->setText(FromUtf8(record_.RunningScore()));
    for (QPushButton* button : {cmdCopy, cmdSave, cmdClear}) {
        button->setEnabled(!record_.Empty());
    }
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
