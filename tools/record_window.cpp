/*
 * Shows the search record in a separate top-level window: a list with one line per record line, a
 * label with the running total, and buttons to copy, save, clear and close. The constructor builds
 * and lays out the widgets, sizes the window, puts it beside its owner, then calls ShowNewLines,
 * which adds only the lines past those the list already holds and starts over when the record has
 * fewer lines than the list. Ctrl+C in the list is caught by the event filter and copies the
 * selected lines, while Copy copies the whole record. Save asks for a path, picks text or CSV, and
 * writes through QSaveFile, reporting any failure in a message box.
 */
#include "record_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "design.h"
#include "search_record.h"

namespace quorvane {
namespace {

// Given in twips; the constructor turns it into pixels with design::Pixels before resizing.
constexpr design::TwipSize kClientSize{6600, 6000};
// Room between the main window and this one, so both can be watched during a search.
constexpr int kGapTwips = 120;

const QString kSaveCaption = QStringLiteral("探索の記録を保存");
const QString kTextFilter = QStringLiteral("テキスト (*.txt)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kTextSuffix = QStringLiteral("txt");
const QString kCsvSuffix = QStringLiteral("csv");
// Spreadsheet programs read a CSV file as UTF-8 only when it starts with the byte order mark.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Passes the byte count rather than relying on a terminator, so every byte of the string is
// converted.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* MakeButton(const char* name, const QString& text, const QString& description,
                        QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleDescription(description);
    // Without this, QDialog makes whichever button has focus the default, and Enter could press
    // it.
    button->setAutoDefault(false);
    return button;
}

// Beside the main window, on its right where the screen has room, else as far right as fits.
void PlaceBeside(QWidget& window, const QWidget& owner) {
    const QRect frame = owner.frameGeometry();
    const QRect screen = owner.screen()->availableGeometry();
    // Example: if the owner's frame ends at x 999, the gap is 8 pixels and the window is 500 wide
    // on a screen ending at 1919, left is 1008 and fits; a 1000-wide window is pulled back to 920
    // so that it stays on screen.
    const int left = frame.right() + 1 + design::Pixels(kGapTwips);
    window.move(std::max(screen.left(), std::min(left, screen.right() + 1 - window.width())),
                std::max(screen.top(), frame.top()));
}

}  // namespace

RecordWindow::RecordWindow(SearchRecord& record, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      record_(record) {
    setObjectName(QStringLiteral("RecordWindow"));
    // Closing also deletes the window, so nothing may keep a pointer to it afterwards; the record
    // it refers to is left untouched.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);

    lstRecord = new QListWidget(this);
    lstRecord->setObjectName(QStringLiteral("lstRecord"));
    lstRecord->setAccessibleName(kCaption);
    // Lets Shift and Ctrl clicks select several lines for lstRecord_Copy to gather.
    lstRecord->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Ctrl+C copies the lines selected, not just the current one as a list would.
    lstRecord->installEventFilter(this);
    // Long lines wrap to the window's width rather than hide behind a scroll bar.
    lstRecord->setWordWrap(true);
    // Lays the items out again on every resize, so wrapped lines follow the new width.
    lstRecord->setResizeMode(QListView::Adjust);
    lstRecord->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    // Record text is shown as it is, never read as markup.
    lblTotal->setTextFormat(Qt::PlainText);

    cmdCopy = MakeButton("cmdCopy", design::kCopyText,
                         QStringLiteral("記録全体をクリップボードにコピーします"), this);
    cmdSave = MakeButton("cmdSave", QStringLiteral("保存..."),
                         QStringLiteral("記録をテキストまたは CSV のファイルに保存します"), this);
    cmdClear =
        MakeButton("cmdClear", QStringLiteral("クリア"), QStringLiteral("記録を消します"), this);
    cmdClose = MakeButton("cmdClose", design::kCloseText,
                          QStringLiteral("このウィンドウを閉じます。記録は残ります"), this);
    connect(cmdCopy, &QPushButton::clicked, this, &RecordWindow::cmdCopy_Click);
    connect(cmdSave, &QPushButton::clicked, this, &RecordWindow::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &RecordWindow::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &RecordWindow::cmdClose_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClear);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstRecord);
    layout->addWidget(lblTotal);
    layout->addLayout(buttons);

    resize(design::Pixels(kClientSize));
    if (parent != nullptr) {
        // Placed after resize, because PlaceBeside uses the window's width to keep it on screen.
        PlaceBeside(*this, *parent->window());
    }
    lstRecord->setFocus();
    ShowNewLines();
}

void RecordWindow::ShowNewLines() {
    const std::vector<RecordLine>& lines = record_.Lines();
    // A record shorter than the list means it was cleared. Example: the list holds 10 lines and
    // the record 3, so the list is emptied and the loop below adds all 3.
    if (static_cast<std::size_t>(lstRecord->count()) > lines.size()) {
        lstRecord->clear();
    }
    // Starts at the list's count, so lines already shown are taken as unchanged. With 4 shown and
    // 6 in the record, only rows 4 and 5 are added.
    for (auto i = static_cast<std::size_t>(lstRecord->count()); i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(FromUtf8(lines[i].text));
        if (lines[i].kind == RecordLine::Kind::Heading) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        lstRecord->addItem(item);  // the list owns it
    }
    // Keeps the newest line in view on every call, so the window follows a running search.
    lstRecord->scrollToBottom();
    lblTotal->setText(FromUtf8(record_.RunningScore()));
    for (QPushButton* button : {cmdCopy, cmdSave, cmdClear}) {
        // With an empty record there is nothing to copy, save or clear.
        button->setEnabled(!record_.Empty());
    }
}

void RecordWindow::cmdCopy_Click() {
    // Copies the whole record whatever is selected, unlike Ctrl+C in the list.
    QApplication::clipboard()->setText(FromUtf8(record_.Text()));
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstRecord && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        lstRecord_Copy();
        // Returning true consumes the key, so the list's own copy handling never runs.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RecordWindow::lstRecord_Copy() {
    QStringList lines;
    // Goes in row order, not in the order the lines were clicked. Selecting "a" and "b" gives
    // "a\nb\n"; with no selection the clipboard is left as it was.
    for (int row = 0; row < lstRecord->count(); ++row) {
        if (lstRecord->item(row)->isSelected()) {
            lines.append(lstRecord->item(row)->text() + QLatin1Char('\n'));
        }
    }
    if (!lines.isEmpty()) {
        QApplication::clipboard()->setText(lines.join(QString()));
    }
}

void RecordWindow::cmdSave_Click() {
    QFileDialog dialog(this, kSaveCaption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kTextFilter, kCsvFilter});
    dialog.setDefaultSuffix(kTextSuffix);
    dialog.setDirectory(design::SaveFolder(QStandardPaths::DocumentsLocation));
    dialog.selectFile(kCaption + QLatin1Char('.') + kTextSuffix);
    // The connection belongs to the dialog, so it ends before the captured reference could outlive
    // the dialog.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == kCsvFilter ? kCsvSuffix : kTextSuffix);
    });
    // Cancelling writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // A name that says which kind it is wins over the filter left selected.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // "x.csv" is saved as CSV and "x.txt" as text whatever the filter; "x.dat" follows the filter
    // left selected.
    const bool csv = suffix == kCsvSuffix ||
                     (suffix != kTextSuffix && dialog.selectedNameFilter() == kCsvFilter);
    Save(path, csv ? QByteArray(kUtf8Bom) + QByteArray::fromStdString(record_.Csv())
                   : QByteArray::fromStdString(record_.Text()));
}

void RecordWindow::Save(const QString& path, const QByteArray& contents) {
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed save
    // leaves any existing file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportFailure(path, QStringLiteral("このフォルダーにファイルを作れません。"),
                      file.errorString());
        return;
    }
    // A short write also counts as a failure, not only an error.
    if (file.write(contents) != contents.size() || !file.commit()) {
        ReportFailure(path, QStringLiteral("ファイルに書き込めませんでした。"), file.errorString());
    }
}

void RecordWindow::ReportFailure(const QString& path, const QString& what, const QString& why) {
    QMessageBox box(
        QMessageBox::Warning, kCaption,
        QStringLiteral("「%1」を保存できませんでした。").arg(QDir::toNativeSeparators(path)),
        QMessageBox::Ok, this);
    // A path that looks like markup is shown as written.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("%1（%2）").arg(what, why));
    box.exec();
}

void RecordWindow::cmdClear_Click() {
    // Only the record is cleared; the list empties on the next ShowNewLines call, which sees the
    // record shorter than the list.
    record_.Clear();
}

void RecordWindow::cmdClose_Click() {
    close();
}

}  // namespace quorvane
