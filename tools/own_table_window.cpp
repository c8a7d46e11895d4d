/*
 * Shows the learner's own keys in a scrolling table and lets them be searched, sorted, saved and
 * hashed. OwnTableModel holds one letter and one colour per row, from kFirstAddress through the
 * table's size plus the sentinel's row, and a third column of cue words only while cues are set.
 * Typed keys, a file's bytes and each example all end in SetTable, which resets the model, writes
 * the keys back into the box, updates the summary and rebuilds the collision tab. SearchBy hands a
 * copy of the table to `run_`, which walks the search and calls back through the SearchDisplay
 * methods to colour rows, rewrite letters, set the probe count and prompt.
 */
#include "own_table_window.h"

#include <QAbstractButton>
#include <QBrush>
#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "collision_view.h"
#include "design.h"
#include "dialog_placement.h"
#include "own_keys.h"
#include "own_table_texts.h"
#include "save_file.h"
#include "search_methods.h"
#include "storage_table.h"

namespace quorvane {
namespace {

constexpr qreal kPoints = 9;  // the main window's controls' size
// The lines of text the window is tall enough for, where the screen allows.
constexpr int kTallEnoughLines = 36;

QString Utf8Of(std::string_view text) {
    return FromUtf8(text);
}

QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent) {
    return design::MakeButton(name, text, parent);
}

}  // namespace

const QString OwnTableWindow::kCaption = FromUtf8(own_table_texts::kCaption);
const QString OwnTableWindow::kSearchTab = FromUtf8(own_table_texts::kSearchTab);
// The words that say what the colours show, in a column of their own.
const QString OwnTableModel::kCuesHeading = QStringLiteral("説明");

// Rebuilds every row inside one model reset, so the view rereads the row count: one letter per
// address from kFirstAddress through Size(), then the sentinel's, so five keys give six rows;
// every colour starts white.
void OwnTableModel::SetTable(const SearchTable& table) {
    beginResetModel();
    letters_.clear();
    for (int address = kFirstAddress; address <= table.Size(); ++address) {
        letters_.push_back(table.Key(address));
    }
    letters_.push_back(table.SentinelLetter());
    colors_.assign(letters_.size(), CellColor::White);
    endResetModel();
}

// Uses at(), so an address outside the rows throws rather than reading past the vector.
CellColor OwnTableModel::Color(int address) const {
    return colors_.at(static_cast<std::size_t>(address - kFirstAddress));
}

// Only the address column is reported changed, since data() draws a background nowhere else.
void OwnTableModel::SetColor(int address, CellColor color) {
    // A search first whitens every row: a thousand unchanged rows tell the view nothing.
    if (address < kFirstAddress || address > Rows() || Color(address) == color) {
        return;
    }
    colors_[static_cast<std::size_t>(address - kFirstAddress)] = color;
    const QModelIndex cell = index(address - kFirstAddress, 0);
    emit dataChanged(cell, cell, {Qt::BackgroundRole});
}

// An address outside the rows gives an empty string rather than failing.
std::string OwnTableModel::Letter(int address) const {
    if (address < kFirstAddress || address > Rows()) {
        return {};
    }
    return letters_[static_cast<std::size_t>(address - kFirstAddress)];
}

// Out-of-range addresses are ignored; only the letter column is reported changed.
void OwnTableModel::SetLetter(int address, std::string_view letter) {
    if (address < kFirstAddress || address > Rows()) {
        return;
    }
    letters_[static_cast<std::size_t>(address - kFirstAddress)] = letter;
    const QModelIndex cell = index(address - kFirstAddress, 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

int OwnTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows();
}

int OwnTableModel::columnCount(const QModelIndex& parent) const {
    // The third column exists only while cues are set, so turning cues on or off changes the
    // column count.
    return parent.isValid() ? 0 : (cues_ ? 3 : 2);
}

// Appearing or vanishing cues change the column count, which only a full reset tells the view;
// equal cues, or none both times, change nothing.
void OwnTableModel::SetCues(const std::optional<CueRoles>& roles) {
    if (roles.has_value() != cues_.has_value()) {
        beginResetModel();
        cues_ = roles;
        endResetModel();
        return;
    }
    if (roles && *roles != *cues_) {
        // Only the rows whose words change: a thousand rows tell the view nothing.
        const CueRoles before = *cues_;
        cues_ = roles;
        // Both the old and the new rows are reported, since the old ones lose their words and the
        // new ones gain them; an address outside the rows is skipped, and one in both lists is
        // reported twice.
        for (const int address : {before.low, before.high, before.middle, before.probed,
                                  before.hashed, before.sentinel, roles->low, roles->high,
                                  roles->middle, roles->probed, roles->hashed, roles->sentinel}) {
            if (address >= kFirstAddress && address <= Rows()) {
                const QModelIndex cell = index(address - kFirstAddress, 2);
                emit dataChanged(cell, cell, {Qt::DisplayRole});
            }
        }
    }
}

// Row r is address r + kFirstAddress; the accessible text is the same as the shown text, so a
// screen reader reads what is on screen.
QVariant OwnTableModel::data(const QModelIndex& index, int role) const {
    const int address = index.row() + kFirstAddress;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
            case 0:
                return QString::number(address);
            case 1:
                return Utf8Of(Letter(address));
            default:
                return cues_ ? FromUtf8(CueWords(*cues_, address)) : QString();
        }
    }
    // The colour is painted in the address column only; the letter and cue columns keep the view's
    // own background.
    if (role == Qt::BackgroundRole && index.column() == 0) {
        const Rgb rgb = RgbOf(Color(address));
        return QBrush(QColor(rgb.red, rgb.green, rgb.blue));
    }
    if (role == Qt::ForegroundRole && index.column() == 0) {
        return QBrush(design::kBlack);  // readable on every address colour, whatever the style
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

// Only horizontal headings have text; the vertical header is hidden by the window.
QVariant OwnTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case 0:
            return QStringLiteral("アドレス");
        case 1:
            return QStringLiteral("格納データ");
        default:
            return kCuesHeading;
    }
}

// The one-key table is a starting value that the first example replaces at the end of
// construction, when `idle` allows; `content_` gets no parent until the scroll area takes it.
OwnTableWindow::OwnTableWindow(Run run, std::function<bool()> idle, std::function<void()> replaced)
    : QWidget(nullptr, Qt::Window),
      run_(std::move(run)),
      idle_(std::move(idle)),
      replaced_(std::move(replaced)),
      table_(OwnTable({"A"})),
      model_(new OwnTableModel(this)),
      tabs_(new QTabWidget(this)),
      content_(new QWidget),
      txtKeys(new QPlainTextEdit(this)),
      lblSummary(new QLabel(this)),
      lblMessage(new QLabel(this)),
      tblTable(new QTableView(this)),
      txtKey(new QLineEdit(this)),
      lblCount(new QLabel(this)) {
    setObjectName(QStringLiteral("OwnTableWindow"));
    setWindowTitle(kCaption);
    design::SetGothic(*this, kPoints);

    // Left: the keys and what to do with them.
    auto* keysLabel = new QLabel(FromUtf8(own_table_texts::kKeysLabel), this);
    keysLabel->setBuddy(txtKeys);
    txtKeys->setObjectName(QStringLiteral("txtKeys"));
    // The mnemonic marker is stripped so a screen reader does not read it as part of the name.
    txtKeys->setAccessibleName(keysLabel->text().remove(QStringLiteral("(&D)")));
    txtKeys->setAccessibleDescription(FromUtf8(own_table_texts::kKeysDescription));
    // Tab moves focus out of the box instead of typing a tab character into the keys.
    txtKeys->setTabChangesFocus(true);
    txtKeys->setLineWrapMode(QPlainTextEdit::NoWrap);

    const auto button = [this](const char* name, const QString& text, const QString& about) {
        QPushButton* b = MakeButton(name, text, this);
        b->setAccessibleDescription(about);
        return b;
    };
    namespace texts = own_table_texts;
    QPushButton* cmdMake =
        button("cmdMake", FromUtf8(texts::kMake), FromUtf8(texts::kMakeDescription));
    QPushButton* cmdOpen =
        button("cmdOpen", FromUtf8(texts::kOpen), FromUtf8(texts::kOpenDescription));
    QPushButton* cmdSave =
        button("cmdSave", FromUtf8(texts::kSave), FromUtf8(texts::kSaveDescription));
    QPushButton* cmdSort =
        button("cmdSort", FromUtf8(texts::kSort), FromUtf8(texts::kSortDescription));
    // None of these buttons goes through OneRule; each action checks `idle_` itself and drops the
    // click when not idle.
    connect(cmdMake, &QPushButton::clicked, this, [this] { MakeTable(); });
    // A click on a row answers the 予想 window, as on the main window's table.
    connect(tblTable, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // A click does nothing until SetRowClicked has given a receiver.
        if (rowClicked_) {
            rowClicked_(index.row() + kFirstAddress);
        }
    });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { Open(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { SortTable(); });

    auto* examples = new QHBoxLayout;
    examples->addWidget(new QLabel(FromUtf8(texts::kExamplesLabel), this));
    const std::vector<OwnExample>& list = OwnExamples();
    for (std::size_t i = 0; i < list.size(); ++i) {
        QPushButton* example =
            button("cmdExample", FromUtf8(list[i].name), FromUtf8(texts::kExampleDescription));
        // Names run cmdExample1, cmdExample2 and on, in the order OwnExamples lists them.
        example->setObjectName(QStringLiteral("cmdExample%1").arg(i + 1));
        connect(example, &QPushButton::clicked, this,
                [this, i] { ShowExample(static_cast<int>(i)); });
        examples->addWidget(example);
    }
    examples->addStretch();

    auto* fileButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdMake, cmdOpen, cmdSave, cmdSort}) {
        fileButtons->addWidget(b);
    }
    fileButtons->addStretch();

    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    for (QLabel* label : {lblSummary, lblMessage}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(keysLabel);
    left->addWidget(txtKeys, 1);
    left->addLayout(fileButtons);
    left->addLayout(examples);
    left->addWidget(lblSummary);
    left->addWidget(lblMessage);

    // Right: the key, the methods, the counter and the table.
    auto* keyLabel = new QLabel(FromUtf8(texts::kKeyLabel), this);
    keyLabel->setBuddy(txtKey);
    txtKey->setObjectName(QStringLiteral("txtKey"));
    txtKey->setAccessibleName(keyLabel->text().remove(QStringLiteral("(&K)")));
    // The key box refuses more characters than the longest key the table may hold.
    txtKey->setMaxLength(kLongestOwnKey);
    auto* search = new QGridLayout;
    search->addWidget(keyLabel, 0, 0);
    search->addWidget(txtKey, 0, 1);
    int column = 0;
    auto* methods = new QHBoxLayout;
    for (const SearchMethod method : kSearchMethods) {
        QPushButton* b = MakeButton("cmdMethod", FromUtf8(MethodName(method)), this);
        // Names run cmdMethod1 onwards in kSearchMethods order.
        b->setObjectName(QStringLiteral("cmdMethod%1").arg(++column));
        connect(b, &QPushButton::clicked, this, [this, method] { SearchBy(method); });
        methods->addWidget(b);
        methodButtons_.push_back(b);
    }
    auto* countLabel = new QLabel(FromUtf8(texts::kCountLabel), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setAccessibleName(FromUtf8(texts::kCountLabel));
    // Wide enough for five digits, so the label does not grow and shift the row as the count
    // rises.
    lblCount->setMinimumWidth(lblCount->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    methods->addWidget(countLabel);
    methods->addWidget(lblCount);

    tblTable->setObjectName(QStringLiteral("tblTable"));
    tblTable->setModel(model_);
    tblTable->setAccessibleName(FromUtf8(texts::kTableName));
    // The table is display only: clicks reach `clicked` above, and the search, not the learner,
    // changes its cells.
    tblTable->setSelectionMode(QAbstractItemView::NoSelection);
    tblTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking its cells.
    tblTable->setTabKeyNavigation(false);
    tblTable->verticalHeader()->hide();
    tblTable->horizontalHeader()->setStretchLastSection(true);
    tblTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Every row as tall as its font; a thousand rows are measured without asking each.
    tblTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto* right = new QVBoxLayout;
    right->addLayout(search);
    right->addLayout(methods);
    right->addWidget(tblTable, 1);

    // The table and its search first, at the top left, so that where a large zoom makes the
    // window larger than the screen they stay in view and the rest scrolls.
    auto* layout = new QHBoxLayout(content_);
    layout->addLayout(right, 1);
    layout->addLayout(left, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrWindow"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content_);
    // The same keys hashed into a table of the learner's size, where they may collide: a tab of
    // its own, made again with each table.
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(scroll, kSearchTab);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tabs_);

    // Runs the full replacement once so the model, summary and collision tab exist before any
    // example is asked for.
    SetTable(table_, {});
    lblMessage->clear();
    // Skipped when `idle_` says no, leaving the one-key table in place.
    ShowExample(0);
}

QString OwnTableWindow::Message() const {
    return lblMessage->text();
}

// Bounds the size by the screen's free area less the frame, then clamps the position; for a free
// area of 1920×1040 and a 16×40 frame the window is at most 1904×1000.
void OwnTableWindow::FitToScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    // What the window frame adds, once the window system has framed it.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    // The tab bar's height on top of the search page's contents.
    const QSize wanted = (content_->sizeHint() + QSize(0, tabs_->tabBar()->sizeHint().height()))
                             .expandedTo(QSize(0, fontMetrics().height() * kTallEnoughLines));
    // At least kTallEnoughLines lines of the window's font tall, even where the contents ask for
    // less.
    resize(wanted.boundedTo(available.size() - frame));
    const QSize outside = size() + frame;
    // Keeps the framed window's left and top edges where its right and bottom edges still fit on
    // the screen.
    move(std::clamp(x(), available.left(), available.left() + available.width() - outside.width()),
         std::clamp(y(), available.top(), available.top() + available.height() - outside.height()));
}

// The accessible name carries the same text, so assistive technology reports each new message.
void OwnTableWindow::Say(const QString& text) {
    lblMessage->setText(text);
    lblMessage->setAccessibleName(text);
}

void OwnTableWindow::ShowSummary() {
    const QString summary = FromUtf8(own_table_texts::Summary(table_));
    lblSummary->setText(summary);
    lblSummary->setAccessibleName(summary);
    tblTable->setAccessibleDescription(summary);
}

// `replaced_` is told while the old table is still held, before `table_` and the model change.
void OwnTableWindow::SetTable(const SearchTable& table, const QString& what) {
    if (replaced_) {
        replaced_();
    }
    table_ = table;
    model_->SetTable(table_);
    // Row height follows the font as it is when the table is set, 4 pixels above the line height.
    tblTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The box shows the table's keys as KeysText writes them, so the box and the table agree after
    // every replacement.
    txtKeys->setPlainText(FromUtf8(KeysText(table_)));
    lblCount->clear();
    ShowSummary();
    Say(what);
    MakeCollisions();
}

// The collision view gets the keys only, not the sentinel's row, and whether they are ordered as
// numbers.
void OwnTableWindow::MakeCollisions() {
    std::vector<std::string> keys;
    for (int address = kFirstAddress; address <= table_.Size(); ++address) {
        keys.push_back(table_.Key(address));
    }
    collisions_ = new CollisionView(std::move(keys), table_.Order() == KeyOrder::Number, nullptr);
    collisions_->SetIdle(idle_);
    // The collision tab and its scroll area are made once; later tables only swap the view inside
    // it.
    if (tabs_->count() < 2) {
        // In a scroll area, as the searches' page is: at a large zoom its least size would
        // otherwise push the window past the screen.
        auto* scroll = new QScrollArea(tabs_);
        scroll->setObjectName(QStringLiteral("scrCollisions"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        tabs_->addTab(scroll, CollisionView::kCaption);
    }
    // The scroll area deletes the view it held.
    static_cast<QScrollArea*>(tabs_->widget(1))->setWidget(collisions_);
}

// A refused text leaves the table and the box as they were; only the message says why.
void OwnTableWindow::MakeTable() {
    if (!idle_()) {
        return;
    }
    KeysRead read = KeysFromText(txtKeys->toPlainText().toStdString());
    if (!read.table) {
        Say(FromUtf8(read.refusal));
        return;
    }
    SetTable(*read.table, FromUtf8(own_table_texts::kMade));
}

// Does no idle check of its own; Open checks before asking for a file.
void OwnTableWindow::LoadBytes(const QByteArray& bytes, const QString& name) {
    KeysRead read = KeysFromFile(std::string_view(bytes.constData(), bytes.size()));
    if (!read.table) {
        Say(FromUtf8(own_table_texts::FileRefused(name.toStdString(), read.refusal)));
        return;
    }
    SetTable(*read.table, FromUtf8(own_table_texts::FileRead(name.toStdString())));
}

// Checked before the dialog opens, so no file dialog appears while something else runs.
void OwnTableWindow::Open() {
    if (!idle_()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("データを開く"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("テキスト・CSV (*.txt *.csv);;すべてのファイル (*)"));
    // An empty path is a cancelled dialog; nothing is said and the table stays.
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    // The message names the file and the system's reason, and says the current table remains.
    if (!file.open(QIODevice::ReadOnly)) {
        Say(name + QStringLiteral(": 開けませんでした（") + file.errorString() +
            QStringLiteral("）。今の表はそのままです。"));
        return;
    }
    // One byte more than is read whole, to tell a file that is too large.
    LoadBytes(file.read(static_cast<qint64>(kMostKeyFileBytes) + 1), name);
}

// Writes the keys in the same form the box shows; a cancelled choice or a failed write leaves the
// message unchanged.
void OwnTableWindow::Save() {
    if (!idle_()) {
        return;
    }
    const std::optional<SaveTarget> target = AskWhereToSave(
        this, QStringLiteral("データを保存"), FromUtf8(own_table_texts::kSaveFileName),
        {{QStringLiteral("テキスト (*.txt)"), QStringLiteral("txt")}},
        QStandardPaths::DocumentsLocation);
    if (target && SaveFile(this, QStringLiteral("データを保存"), target->path,
                           QByteArray::fromStdString(KeysText(table_)))) {
        Say(FromUtf8(own_table_texts::Saved(QFileInfo(target->path).fileName().toStdString())));
    }
}

// The message is built from the table before sorting, so it can describe what the sort changes.
void OwnTableWindow::SortTable() {
    if (!idle_()) {
        return;
    }
    const std::string what = own_table_texts::SortedWhat(table_);
    SetTable(table_.Sorted(), FromUtf8(what));
}

// Examples pass through the same reader as typed keys; at() throws for an index with no example.
void OwnTableWindow::ShowExample(int index) {
    if (!idle_()) {
        return;
    }
    const OwnExample& example = OwnExamples().at(static_cast<std::size_t>(index));
    KeysRead read = KeysFromText(example.keys);
    SetTable(*read.table, FromUtf8(own_table_texts::ExampleMade(example.name)));
}

// The question box is modal, so while it waits nothing else may start a search.
void OwnTableWindow::SearchBy(SearchMethod method) {
    if (!idle_()) {
        return;
    }
    if (method == SearchMethod::Binary && !table_.IsAscending()) {
        // Only the binary search needs ascending keys; the other methods run on any order.
        QMessageBox ask(QMessageBox::Question, kCaption,
                        FromUtf8(own_table_texts::kUnsortedBinaryQuestion),
                        QMessageBox::Yes | QMessageBox::No, this);
        // No is the default, so pressing Enter declines and no search starts.
        ask.setDefaultButton(QMessageBox::No);
        ask.setWindowModality(Qt::ApplicationModal);
        if (ask.exec() != QMessageBox::Yes) {
            return;
        }
    }
    // A copy: the table cannot change while the search is walked, whatever the box holds.
    const SearchTable table = table_;
    // The key is the box's text at this moment; later typing does not reach the running search.
    run_(method, txtKey->text().toStdString(), table, *this);
}

// Any colour is stored, but only red also scrolls the table.
void OwnTableWindow::SetAddressColor(int address, CellColor color) {
    model_->SetColor(address, color);
    if (color == CellColor::Red) {
        // A thousand rows do not fit: the row looked at is brought into view.
        tblTable->scrollTo(model_->index(address - kFirstAddress, 0));
    }
}

std::string OwnTableWindow::GetLetter(int address) const {
    return model_->Letter(address);
}

void OwnTableWindow::SetLetter(int address, std::string_view letter) {
    model_->SetLetter(address, letter);
}

void OwnTableWindow::SetProbeCount(std::string_view count) {
    lblCount->setText(FromUtf8(count));
}

std::string OwnTableWindow::GetSearchKey() const {
    return txtKey->text().toStdString();
}

// Prompts are placed against the whole visible area of the table view.
PromptPlace OwnTableWindow::Place() {
    return {*this, *tblTable, tblTable->rect(), {}};
}

// Shows the prompt beside the table, where Place says.
void OwnTableWindow::Prompt(std::string_view text) {
    ShowPrompt(FromUtf8(text), Place());
}

}  // namespace quorvane
