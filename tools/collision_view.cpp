/*
 * Builds the hash table tool: controls for the cell count, hash rule and collision way, buttons
 * that insert the given keys in order or search for or delete a typed key, and three tabs holding
 * the table beside its procedure, a record of every step, and the load-factor chart. Each
 * operation runs on table_ at once. Walk then stores copies of the table before and after,
 * together with the steps, in walked_, and replays the steps one by one at prompts. recordSteps_
 * maps each record row to an operation and a step, so choosing a row replays that step. shown_
 * points at the table on view.
 */
#include "collision_view.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "cell_colors.h"
#include "collision_chart.h"
#include "collision_texts.h"
#include "design.h"
#include "messages.h"
#include "prediction_texts.h"
#include "procedure_view.h"
#include "prompt.h"
#include "text_style.h"

namespace quorvane {
namespace {

namespace words = collision_texts;
const QString kCellsLabel = FromUtf8(words::kCellsLabel);
const QString kRuleLabel = FromUtf8(words::kRuleLabel);
const QString kCollisionLabel = FromUtf8(words::kCollisionLabel);
const QString kWorking = QStringLiteral("ハッシュ値の計算も示す");
const QString kPredicting = FromUtf8(prediction_texts::kModeItem);
const QString kInsert = FromUtf8(words::kInsert);
const QString kInsertRest = QStringLiteral("残りをまとめて格納");
const QString kEmpty = FromUtf8(words::kEmpty);
const QString kKeyLabel = FromUtf8(words::kKeyLabel);
const QString kSearch = FromUtf8(words::kSearch);
const QString kDelete = FromUtf8(words::kDelete);
const QString kTableTab = FromUtf8(words::kTableName);
const QString kChartTab = QStringLiteral("負荷率と探索回数");
const QString kRecordTab = FromUtf8(words::kRecordName);
const QString kProcedureLabel = ProcedureView::kCaption + QLatin1Char(':');
const QString kMarker = FromUtf8(words::kMarker);
const QString kUnmarked = QStringLiteral("　 ");
// How the record names an operation.
QString OperationWord(Operation operation) {
    return FromUtf8(words::OperationWord(operation));
}
const QString kEmptyWord = FromUtf8(words::kEmptyWord);
const QString kAddressHeader = QStringLiteral("アドレス");
const QString kDataHeader = QStringLiteral("格納データ");
// These arrays follow the combo boxes' item order: ReadSettings turns an index into a value, and
// SetSettings turns a value into an index.
constexpr std::array kRules{HashRule::Offset13, HashRule::Plain};
constexpr std::array kCollisions{Collision::LinearProbing, Collision::Chaining};
// The 削除済み cell's look, besides its word: grey diagonal lines, never a plain colour.
const QColor kDeletedHatch{150, 150, 150};

// The question in a modal box of its own: a number, or nothing for わからない (its cancel).
std::optional<int> AskNumber(const CollisionQuestion& question, QWidget* parent) {
    // Takes whole numbers from the question's first value up to kMostCells squared, starting at
    // that first value. Any result other than the accept button gives an empty answer.
    QInputDialog dialog(parent);
    dialog.setWindowTitle(FromUtf8(prediction_texts::kCaption));
    dialog.setLabelText(FromUtf8(question.text));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(question.first, kMostCells * kMostCells);
    dialog.setIntValue(question.first);
    dialog.setOkButtonText(FromUtf8(prediction_texts::kDecide));
    dialog.setCancelButtonText(FromUtf8(prediction_texts::kDontKnow));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.intValue();
}

}  // namespace

// The hash table's rows: an address cell coloured as the step leaves it, and what the cell
// holds (a key, a chain, 削除済み drawn hatched and in italics, or nothing).
class CollisionModel : public QAbstractTableModel {
public:
    explicit CollisionModel(QObject* parent) : QAbstractTableModel(parent) {}

    // Points the model at a table, which must outlive its use here, and clears every colour to
    // white. A full model reset happens only for the first table or when the row count differs,
    // for example going from 7 cells to 11. Otherwise the views are only told that every cell
    // changed.
    void Show(const CollisionTable& table) {
        const bool resized = table_ == nullptr || Rows() != table.Settings().cells;
        if (resized) {
            beginResetModel();
        }
        table_ = &table;
        colors_.assign(static_cast<std::size_t>(table.Settings().cells), CellColor::White);
        if (resized) {
            endResetModel();
        } else {
            Changed();
        }
    }
    // Addresses are 1-based, so address 3 colours row 2. Cells not listed go back to white, and an
    // address outside the table throws from at().
    void SetColors(const std::vector<std::pair<int, CellColor>>& colors) {
        std::fill(colors_.begin(), colors_.end(), CellColor::White);
        for (const auto& [address, color] : colors) {
            colors_.at(static_cast<std::size_t>(address - 1)) = color;
        }
        Changed();
    }
    [[nodiscard]] CellColor Color(int address) const {
        return colors_.at(static_cast<std::size_t>(address - 1));
    }
    [[nodiscard]] int Rows() const { return static_cast<int>(colors_.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Rows();
    }
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 2;
    }
    // Column 0 shows the address over its step colour and gives the colour's word to screen
    // readers, so colour is not the only sign. Column 1 reads the cell from the table last shown.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        const int address = index.row() + 1;
        if (index.column() == 0) {
            switch (role) {
                case Qt::DisplayRole:
                    return FromUtf8(AddressText(address));
                case Qt::BackgroundRole:
                    return QBrush(ToQColor(Color(address)));
                case Qt::ForegroundRole:
                    return QBrush(design::kBlack);
                case Qt::AccessibleDescriptionRole:
                    return FromUtf8(ColorWord(Color(address)));
                case Qt::TextAlignmentRole:
                    return QVariant::fromValue(Qt::AlignCenter);
                default:
                    return {};
            }
        }
        const HashCell& cell = table_->Cell(address);
        switch (role) {
            case Qt::DisplayRole:
                return FromUtf8(quorvane::CellText(cell));
            case Qt::AccessibleTextRole:
                return cell.Empty() ? kEmptyWord : FromUtf8(quorvane::CellText(cell));
            case Qt::BackgroundRole:
                return cell.deleted ? QBrush(kDeletedHatch, Qt::BDiagPattern) : QVariant();
            case Qt::FontRole:
                if (cell.deleted) {
                    QFont font;
                    font.setItalic(true);
                    return font;
                }
                return {};
            default:
                return {};
        }
    }
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            return section == 0 ? kAddressHeader : kDataHeader;
        }
        return {};
    }

private:
    // Skipped for an empty model, where index(Rows() - 1, 1) would not be a valid index.
    void Changed() {
        if (Rows() > 0) {
            emit dataChanged(index(0, 0), index(Rows() - 1, 1));
        }
    }

    const CollisionTable* table_ = nullptr;
    std::vector<CellColor> colors_;
};

// Starts with one cell per key, raised or lowered into the range kFewestCells to kMostCells.
CollisionView::CollisionView(std::vector<std::string> keys, bool wholeNumbers, QWidget* parent)
    : QWidget(parent),
      keys_(std::move(keys)),
      table_({std::clamp(static_cast<int>(keys_.size()), kFewestCells, kMostCells)}, wholeNumbers),
      model_(new CollisionModel(this)) {
    setObjectName(QStringLiteral("CollisionView"));
    setAccessibleName(kCaption);
    auto* layout = new QVBoxLayout(this);

    auto* settings = new QFormLayout;
    cells_ = new QSpinBox(this);
    cells_->setObjectName(QStringLiteral("cells"));
    cells_->setRange(kFewestCells, kMostCells);
    cells_->setValue(table_.Settings().cells);
    // chopped(1) drops the label's last character to form the accessible name; the other controls
    // do the same.
    cells_->setAccessibleName(kCellsLabel.chopped(1));
    cells_->setAccessibleDescription(FromUtf8(words::kCellsDescription));
    rule_ = new QComboBox(this);
    rule_->setObjectName(QStringLiteral("rule"));
    for (const HashRule rule : kRules) {
        rule_->addItem(FromUtf8(RuleName(rule)));
    }
    rule_->setAccessibleName(kRuleLabel.chopped(1));
    rule_->setAccessibleDescription(FromUtf8(words::kRuleDescription));
    collision_ = new QComboBox(this);
    collision_->setObjectName(QStringLiteral("collision"));
    for (const Collision collision : kCollisions) {
        collision_->addItem(FromUtf8(CollisionName(collision)));
    }
    collision_->setAccessibleName(kCollisionLabel.chopped(1));
    collision_->setAccessibleDescription(FromUtf8(words::kCollisionDescription));
    settings->addRow(kCellsLabel, cells_);
    settings->addRow(kRuleLabel, rule_);
    settings->addRow(kCollisionLabel, collision_);
    layout->addLayout(settings);
    working_ = new QCheckBox(kWorking, this);
    working_->setObjectName(QStringLiteral("working"));
    working_->setAccessibleDescription(
        QStringLiteral("最初の確認で、文字コードとハッシュ値の求め方も示します"));
    predicting_ = new QCheckBox(kPredicting, this);
    predicting_->setObjectName(QStringLiteral("predicting"));
    predicting_->setAccessibleDescription(
        QStringLiteral("格納の前に入るアドレスを、探索と削除の前に調べる回数を予想します"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(working_);
    checks->addWidget(predicting_);
    checks->addStretch();
    layout->addLayout(checks);
    // A change to any of the three settings goes through ReadSettings, which builds a new empty
    // table and restarts the keys.
    const auto changed = [this] { ReadSettings(); };
    connect(cells_, &QSpinBox::valueChanged, this, changed);
    connect(rule_, &QComboBox::currentIndexChanged, this, changed);
    connect(collision_, &QComboBox::currentIndexChanged, this, changed);

    auto* insertRow = new QHBoxLayout;
    nextLabel_ = new QLabel(this);
    nextLabel_->setObjectName(QStringLiteral("next"));
    insert_ = design::MakeButton("insert", kInsert, this);
    insertRest_ = design::MakeButton("insertRest", kInsertRest, this);
    insertRest_->setAccessibleDescription(QStringLiteral("残りのデータを確認なしで順に格納します"));
    empty_ = design::MakeButton("empty", kEmpty, this);
    empty_->setAccessibleDescription(FromUtf8(words::kEmptyDescription));
    connect(insert_, &QPushButton::clicked, this, &CollisionView::InsertNext);
    connect(insertRest_, &QPushButton::clicked, this, &CollisionView::InsertRest);
    // Emptying is ignored unless Idle() holds, as every operation here is.
    connect(empty_, &QPushButton::clicked, this, [this] {
        if (Idle()) {
            Reset();
        }
    });
    insertRow->addWidget(insert_);
    insertRow->addWidget(insertRest_);
    insertRow->addWidget(empty_);
    insertRow->addStretch();
    layout->addWidget(nextLabel_);
    layout->addLayout(insertRow);

    auto* keyRow = new QHBoxLayout;
    auto* keyLabel = new QLabel(kKeyLabel, this);
    key_ = new QLineEdit(this);
    key_->setObjectName(QStringLiteral("key"));
    key_->setAccessibleName(kKeyLabel.chopped(1));
    keyLabel->setBuddy(key_);
    search_ = design::MakeButton("search", kSearch, this);
    search_->setAccessibleDescription(FromUtf8(words::kSearchDescription));
    delete_ = design::MakeButton("delete", kDelete, this);
    delete_->setAccessibleDescription(FromUtf8(words::kDeleteDescription));
    connect(search_, &QPushButton::clicked, this, [this] { SearchFor(key_->text()); });
    connect(key_, &QLineEdit::returnPressed, this, [this] { SearchFor(key_->text()); });
    connect(delete_, &QPushButton::clicked, this, [this] { Delete(key_->text()); });
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(key_, 1);
    keyRow->addWidget(search_);
    keyRow->addWidget(delete_);
    layout->addLayout(keyRow);

    auto* figures = new QHBoxLayout;
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("counter"));
    load_ = new QLabel(this);
    load_->setObjectName(QStringLiteral("load"));
    figures->addWidget(counter_);
    figures->addStretch();
    figures->addWidget(load_);
    layout->addLayout(figures);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    view_ = new QTableView(tabs_);
    view_->setObjectName(QStringLiteral("hashTable"));
    view_->setAccessibleName(kTableTab);
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(true);
    auto* chartPage = new QWidget(tabs_);
    auto* chartLayout = new QVBoxLayout(chartPage);
    chart_ = new CollisionChart(chartPage);
    chartFigures_ = new QPlainTextEdit(chartPage);
    chartFigures_->setObjectName(QStringLiteral("chartFigures"));
    chartFigures_->setAccessibleName(QStringLiteral("負荷率と平均の探索回数の表"));
    chartFigures_->setReadOnly(true);
    chartFigures_->setTabChangesFocus(true);
    chartLayout->addWidget(chart_, 1);
    chartLayout->addWidget(chartFigures_);
    auto* tablePage = new QWidget(tabs_);
    auto* tableLayout = new QHBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    // The table view is created under tabs_ and then moved into tablePage, where the layout places
    // it.
    view_->setParent(tablePage);
    auto* procedureColumn = new QVBoxLayout;
    auto* procedureLabel = new QLabel(kProcedureLabel, tablePage);
    procedure_ = new QListWidget(tablePage);
    procedure_->setObjectName(QStringLiteral("procedure"));
    procedure_->setAccessibleName(kProcedureLabel.chopped(1));
    procedureLabel->setBuddy(procedure_);
    variables_ = new QLabel(tablePage);
    variables_->setObjectName(QStringLiteral("variables"));
    variables_->setWordWrap(true);
    variables_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    procedureColumn->addWidget(procedureLabel);
    procedureColumn->addWidget(procedure_, 1);
    procedureColumn->addWidget(variables_);
    tableLayout->addWidget(view_, 2);
    tableLayout->addLayout(procedureColumn, 3);
    record_ = new QListWidget(tabs_);
    record_->setObjectName(QStringLiteral("record"));
    record_->setAccessibleName(kRecordTab);
    record_->setAccessibleDescription(
        QStringLiteral("行を選ぶと、その手順のときのハッシュ表・回数・手順を表示します"));
    record_->setWordWrap(true);
    // Choosing a record row replays the step it stands for. Walk blocks this signal while it adds
    // and selects rows itself.
    connect(record_, &QListWidget::currentRowChanged, this, &CollisionView::Review);
    tabs_->addTab(tablePage, kTableTab);
    tabs_->addTab(record_, kRecordTab);
    tabs_->addTab(chartPage, kChartTab);
    // Measured only once the learner looks: a second or so for each way.
    connect(tabs_, &QTabWidget::currentChanged, this, [this, chartPage](int index) {
        if (tabs_->widget(index) == chartPage) {
            ShowFigures();
        }
    });
    layout->addWidget(tabs_, 1);

    // The initial state: the live table on view with white cells, the chart on the current way,
    // and the labels filled in.
    shown_ = &table_;
    model_->Show(table_);
    chart_->SetCollision(table_.Settings().collision);
    Update();
}

void CollisionView::SetPredicting(bool on) {
    predicting_->setChecked(on);
}

void CollisionView::SetSettings(HashSettings settings) {
    // Out-of-range counts are clamped first, so a count above kMostCells becomes kMostCells. Each
    // enum value is then turned into its position in kRules or kCollisions.
    settings.cells = std::clamp(settings.cells, kFewestCells, kMostCells);
    // The controls' signals come back to ReadSettings, which empties the table once.
    const QSignalBlocker blockCells(cells_);
    const QSignalBlocker blockRule(rule_);
    const QSignalBlocker blockCollision(collision_);
    cells_->setValue(settings.cells);
    rule_->setCurrentIndex(
        static_cast<int>(std::find(kRules.begin(), kRules.end(), settings.rule) - kRules.begin()));
    collision_->setCurrentIndex(
        static_cast<int>(std::find(kCollisions.begin(), kCollisions.end(), settings.collision) -
                         kCollisions.begin()));
    ReadSettings();
}

// Rebuilds table_ from the three controls, keeping whether keys are whole numbers. The chart
// figures are refreshed now only while the chart tab is on view, and otherwise on the next switch
// to it. Reset then restarts from the first key.
void CollisionView::ReadSettings() {
    table_ =
        CollisionTable({cells_->value(), kRules.at(static_cast<std::size_t>(rule_->currentIndex())),
                        kCollisions.at(static_cast<std::size_t>(collision_->currentIndex()))},
                       table_.WholeNumbers());
    chart_->SetCollision(table_.Settings().collision);
    if (tabs_->currentWidget() == chart_->parentWidget()) {
        ShowFigures();
    }
    Reset();
}

// Empties the table under the same settings and starts over at the first key with a zero count.
// The record and the stored walks are kept.
void CollisionView::Reset() {
    table_ = CollisionTable(table_.Settings(), table_.WholeNumbers());
    next_ = 0;
    probes_ = 0;
    shown_ = &table_;
    model_->Show(table_);
    Update();
}

// With no idle_ set, operations always proceed; otherwise its answer decides.
bool CollisionView::Idle() const {
    return !idle_ || idle_();
}

void CollisionView::InsertNext() {
    // Does nothing once every key is in or while not idle. The table is copied before inserting,
    // so the walk can show the cells as they were.
    if (next_ >= keys_.size() || !Idle()) {
        return;
    }
    const CollisionTable before = table_;
    const OperationRun run = table_.Insert(keys_[next_]);
    // A key refused stays next, so that nothing is lost; one met again is done with.
    if (run.outcome != OperationRun::Outcome::Full) {
        ++next_;
    }
    Walk(before, run);
}

// Inserts the remaining keys without prompts until they run out or one is refused as full. For
// example, with 5 keys, next_ at 2 and room for two more, keys 2 and 3 go in, the summary counts
// 2, and key 4 is walked step by step and stays next.
void CollisionView::InsertRest() {
    if (!Idle()) {
        return;
    }
    const CollisionTable before = table_;
    const std::size_t first = next_;
    std::optional<OperationRun> refused;
    while (next_ < keys_.size()) {
        OperationRun run = table_.Insert(keys_[next_]);
        if (run.outcome == OperationRun::Outcome::Full) {
            refused = std::move(run);
            break;
        }
        ++next_;
    }
    if (next_ > first) {
        // One line for them all; choosing it shows the table they left.
        CollisionStep step;
        step.text = StoredTogether(static_cast<int>(next_ - first));
        // changed makes Show pick the after copy, which is table_ as it stood at this point; the
        // summary is step 0 of its own walk.
        step.changed = true;
        walked_.push_back({before, table_, Operation::Insert, {step}});
        record_->addItem(FromUtf8(step.text));
        recordSteps_.emplace_back(walked_.size() - 1, 0);
    }
    if (refused) {
        // Shown step by step: the learner sees why, and the key stays next.
        Walk(table_, *refused);
        return;
    }
    // Without a refusal no walk follows, so the live table is put back on view here.
    shown_ = &table_;
    model_->Show(table_);
    Update();
}

// Passes the current table as the before copy, since the search is run on table_ itself.
void CollisionView::SearchFor(const QString& key) {
    if (!Idle()) {
        return;
    }
    Walk(table_, table_.Search(key.toStdString()));
}

void CollisionView::Delete(const QString& key) {
    if (!Idle()) {
        return;
    }
    const CollisionTable before = table_;
    const OperationRun run = table_.Delete(key.toStdString());
    Walk(before, run);
}

// Records one operation and replays it. It switches to the table tab and stores the before copy,
// the table now and the steps, with the hash working when that box is ticked. When predicting is
// on, it asks for a number before any step. Each step adds its record line, shows the table and
// procedure at that step, and waits at a prompt. The prediction feedback follows the last step,
// and finally the live table returns.
void CollisionView::Walk(CollisionTable before, const OperationRun& run) {
    tabs_->setCurrentIndex(0);
    const std::string working = working_->isChecked()
                                    ? HashWorking(run.key, table_.WholeNumbers(), table_.Settings())
                                    : std::string();
    walked_.push_back({std::move(before), table_, run.operation,
                       CollisionSteps(run, table_.Settings(), working)});
    const Walked& walked = walked_.back();
    const std::optional<CollisionQuestion> question =
        predicting_->isChecked() ? QuestionFor(run) : std::nullopt;
    std::optional<int> predicted;
    if (question) {
        // ask_, when set, answers in place of the modal box.
        predicted = ask_ ? ask_(*question) : AskNumber(*question, this);
        record_->addItem(QStringLiteral("%1%2 予想: %3")
                             .arg(OperationWord(walked.operation),
                                  FromUtf8(text_style::Quoted(run.key)),
                                  predicted ? QString::number(*predicted)
                                            : FromUtf8(prediction_texts::kDontKnow)));
        recordSteps_.emplace_back(walked_.size() - 1, 0);
    }
    // Clear of the table, and of 手順 beside it whose marked line the prompt speaks of.
    const PromptPlace place{
        *window(), *this,
        view_->geometry().translated(view_->parentWidget()->mapTo(this, QPoint())), [this] {
            // The procedure's rectangle is read in screen coordinates each time it is asked for,
            // whereas the table's rectangle is fixed here in this widget's coordinates.
            return QList<QRect>{QRect(procedure_->mapToGlobal(QPoint()), procedure_->size())};
        }};
    for (std::size_t i = 0; i < walked.steps.size(); ++i) {
        const CollisionStep& step = walked.steps[i];
        // The record first: its line is there while the prompt waits.
        {
            // Blocked so that setCurrentRow does not run Review, which would show the same step
            // again before the Show call below.
            const QSignalBlocker quiet(record_);
            record_->addItem(FromUtf8(
                words::RecordLine(walked.operation, run.key, static_cast<int>(i + 1), step.text)));
            // The row maps to this operation and to step i counted from 0, while the record line
            // numbers the step from 1.
            recordSteps_.emplace_back(walked_.size() - 1, i);
            record_->setCurrentRow(record_->count() - 1);
        }
        Show(walked, i);
        ShowPrompt(FromUtf8(step.text), place);
    }
    if (question) {
        // Once the operation has shown the answer.
        const QString feedback = FromUtf8(Feedback(run, predicted));
        record_->addItem(QStringLiteral("%1%2 %3").arg(
            OperationWord(walked.operation), FromUtf8(text_style::Quoted(run.key)), feedback));
        // The feedback row replays the operation's last step.
        recordSteps_.emplace_back(walked_.size() - 1, walked.steps.size() - 1);
        ShowPrompt(feedback, place);
    }
    // The table as the operation left it, its last colours kept until the next.
    shown_ = &table_;
    model_->Show(table_);
    if (!walked.steps.empty()) {
        // Show clears the colours to white, so the last step's colours are put back after it.
        model_->SetColors(walked.steps.back().colors);
    }
    Update();
}

void CollisionView::Show(const Walked& walked, std::size_t index) {
    const CollisionStep& step = walked.steps.at(index);
    shown_ = step.changed ? &walked.after : &walked.before;
    model_->Show(*shown_);
    model_->SetColors(step.colors);
    if (!step.colors.empty()) {
        // Colour lists use 1-based addresses, hence the minus one to get the model row.
        view_->scrollTo(model_->index(step.colors.back().first - 1, 0));
    }
    probes_ = step.probes;
    const CollisionProcedure& procedure = ProcedureFor(walked.operation, walked.after.Settings());
    procedure_->clear();
    for (const std::string& comment : procedure.comments) {
        procedure_->addItem(kUnmarked + FromUtf8(comment));
    }
    for (std::size_t line = 0; line < procedure.lines.size(); ++line) {
        procedure_->addItem((step.line == line ? kMarker : kUnmarked) +
                            FromUtf8(procedure.lines[line]));
    }
    if (step.line) {
        const int row = static_cast<int>(procedure.comments.size() + *step.line);
        procedure_->setCurrentRow(row);
        // The marked line's text also becomes the list's accessible description.
        procedure_->setAccessibleDescription(procedure_->item(row)->text());
    }
    QStringList variables;
    for (const auto& [name, value] : step.variables) {
        variables << FromUtf8(name) + QStringLiteral(" = ") + FromUtf8(value);
    }
    // Variables read as name = value and are joined by commas, so two give "a = 1, b = 2".
    variables_->setText(variables.join(QStringLiteral(", ")));
    Update();
}

// Ignores rows outside the record, such as -1 when the list has no current row.
void CollisionView::Review(int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= recordSteps_.size()) {
        return;
    }
    const auto [operation, step] = recordSteps_.at(static_cast<std::size_t>(line));
    Show(walked_.at(operation), step);
}

QStringList CollisionView::RecordLines() const {
    QStringList lines;
    for (int row = 0; row < record_->count(); ++row) {
        lines << record_->item(row)->text();
    }
    return lines;
}

QStringList CollisionView::ProcedureLines() const {
    QStringList lines;
    for (int row = 0; row < procedure_->count(); ++row) {
        lines << procedure_->item(row)->text();
    }
    return lines;
}

// Found by the marker prefix that Show puts on the marked line; returns -1 when no line carries
// it.
int CollisionView::MarkedLine() const {
    for (int row = 0; row < procedure_->count(); ++row) {
        if (procedure_->item(row)->text().startsWith(kMarker)) {
            return row;
        }
    }
    return -1;
}

QString CollisionView::VariablesText() const {
    return variables_->text();
}

// Calls chart_->Table(), so the first visit to a way measures it here. The figures follow the
// formula and probe-count texts after a blank line.
void CollisionView::ShowFigures() {
    const Collision collision = table_.Settings().collision;
    chartFigures_->setPlainText(
        FromUtf8(FormulaText(collision) + "。" + ProbeCountText(collision)) +
        QStringLiteral("\n\n") + chart_->Table());
}

// After the last key, the label gets an empty key and both insert buttons are disabled. The
// counter and load read probes_ and shown_, so they follow a replayed step too.
void CollisionView::Update() {
    const int keys = static_cast<int>(keys_.size());
    nextLabel_->setText(FromUtf8(words::NextToInsert(next_ < keys_.size() ? keys_[next_] : "",
                                                     static_cast<int>(next_), keys)));
    insert_->setEnabled(next_ < keys_.size());
    insertRest_->setEnabled(next_ < keys_.size());
    insert_->setAccessibleDescription(nextLabel_->text());
    counter_->setText(CounterText());
    load_->setText(LoadText());
}

CellColor CollisionView::Color(int address) const {
    return model_->Color(address);
}

// Reads the text the model displays in column 1 for that address.
QString CollisionView::CellText(int address) const {
    return model_->index(address - 1, 1).data().toString();
}

QString CollisionView::CounterText() const {
    return FromUtf8(words::Counter(probes_));
}

// Counts the shown table's stored keys against its cells, so a reviewed step shows the load at
// that point.
QString CollisionView::LoadText() const {
    return FromUtf8(words::Load(shown_->Stored(), shown_->Settings().cells));
}

}  // namespace quorvane
