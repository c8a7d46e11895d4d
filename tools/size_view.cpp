/*
 * Builds the data-size tab. Check boxes and a typed field choose key counts, and a Worker measures
 * the ones not yet measured on its own thread. A timer polls that worker every 50 ms and files
 * what it finished into measured_, keyed by size. Update is the one place that turns measured_,
 * the chosen sizes and the quiz state into widgets: the progress row, the question, the table
 * model, the chart's range and the sentences. Nothing is measured before the first showEvent.
 * Restart replaces the worker whenever the choice or the load factor changes, while Cancel and
 * Stop keep what already finished.
 */
#include "size_view.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "address_answer.h"
#include "chart_style.h"
#include "copy_action.h"
#include "csv.h"
#include "design.h"
#include "growth_chart.h"
#include "prediction_texts.h"
#include "save_file.h"
#include "size_texts.h"
#include "text_style.h"

namespace quorvane {
namespace {

const QString kTableName = FromUtf8(size_texts::kTableName);
const QString kSizesName = QStringLiteral("データの個数");
const QString kTypedLabel = QStringLiteral("ほかの個数:");
const QString kAdd = QStringLiteral("追加");
const QString kLoadFactorLabel = QStringLiteral("ハッシュ表の負荷率 α:");
const QString kCancel = QStringLiteral("中止");
const QString kResume = QStringLiteral("再開");
const QString kMeasuring = FromUtf8(size_texts::kMeasuring);
const QString kCancelled = QStringLiteral("中止しました");
const QString kDecide = QStringLiteral("決定");
const QString kLogarithmic = QStringLiteral("縦軸を対数目盛にする");
const QString kSentencesLabel = FromUtf8(size_texts::kSentencesLabel);
const QString kSaveGraph = QStringLiteral("画像を保存...");
const QString kSaveTable = QStringLiteral("表を保存...");
const QString kSaveGraphCaption = QStringLiteral("グラフを画像として保存");
const QString kSaveTableCaption = QStringLiteral("表を CSV として保存");
const std::vector<FileKind> kPng{{QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("png")}};
const std::vector<FileKind> kCsv{{QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")}};
// How often the tab looks at the worker: often enough for a smooth bar.
constexpr int kPollMs = 50;
// The progress bar's range: a Share() of 0.4237 shows as 423.
constexpr int kProgressSteps = 1000;
// Size check boxes fill a grid three wide, row by row.
constexpr int kChoiceColumns = 3;

}  // namespace

// Measures sizes one after another on a thread of its own. It touches nothing but what it owns
// here; the tab takes the finished figures and the progress under the lock.
class SizeView::Worker {
public:
    // total_ is computed in the initializer list, before the body moves sizes into the thread's
    // lambda; the other order would cost an already moved-from vector.
    Worker(std::vector<int> sizes, double loadFactor) : total_(SweepCost(sizes)) {
        thread_ =
            std::jthread([this, sizes = std::move(sizes), loadFactor](const std::stop_token& stop) {
                double before = 0;
                for (const int keys : sizes) {
                    // The stop callback lets MeasureSize give up in the middle of a size. The
                    // progress callback's figure is added to the SweepCost of the sizes already
                    // done, so done_ climbs across the whole sweep rather than restarting for each
                    // size.
                    std::optional<SizeFigures> figures = MeasureSize(
                        keys, [&stop] { return stop.stop_requested(); },
                        [&](double done) { done_.store(before + done); }, loadFactor);
                    // Stopped: over_ stays false, and the partly measured size is never published.
                    if (!figures) {
                        return;
                    }
                    before += SweepCost({keys});
                    // Only the push is locked; done_ and over_ are atomics that the tab reads
                    // without the lock.
                    const std::lock_guard lock(mutex_);
                    finished_.push_back(*figures);
                }
                over_.store(true);
            });
    }
    // Stops and waits: at most one key's search.
    ~Worker() { thread_.request_stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Hands over the finished figures and leaves the list empty, so each figure is taken once.
    std::vector<SizeFigures> Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(finished_, {});
    }
    // The fraction of the sweep's cost that is done. A zero-cost sweep counts as complete rather
    // than dividing by zero.
    [[nodiscard]] double Share() const { return total_ > 0 ? done_.load() / total_ : 1; }
    [[nodiscard]] bool Over() const { return over_.load(); }

private:
    const double total_;
    std::atomic<double> done_{0};
    std::atomic<bool> over_{false};
    std::mutex mutex_;
    std::vector<SizeFigures> finished_;
    std::jthread thread_;  // last: stopped and joined before the rest goes
};

// The figures shown, a row per size and three columns per method: the table, the chart and the
// copy read it.
class SizeView::TableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A full reset, so attached views read the row and column counts again.
    void Set(std::vector<SizeFigures> figures) {
        beginResetModel();
        figures_ = std::move(figures);
        endResetModel();
    }
    [[nodiscard]] const std::vector<SizeFigures>& Figures() const { return figures_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(figures_.size());
    }
    [[nodiscard]] int columnCount(const QModelIndex& parent) const override {
        // Column 0 is the key count, then three columns per method, in kSizeMethods order.
        return parent.isValid() ? 0 : 1 + static_cast<int>(kSizeMethods.size() * kFigures);
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
            return {};
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        if (role != Qt::DisplayRole) {
            return {};
        }
        const SizeFigures& size = figures_.at(static_cast<std::size_t>(index.row()));
        if (index.column() == 0) {
            return FromUtf8(text_style::Grouped(std::int64_t{size.keys}));
        }
        // Example: column 5 gives 4, so the method is 4/3 = 1 (the second) and the figure is 4%3 =
        // 1, that method's mean cell.
        const auto column = static_cast<std::size_t>(index.column() - 1);
        const MethodFigures& method = size.methods.at(column / kFigures);
        switch (column % kFigures) {
            case 0:
                return FromUtf8(size_texts::MostCell(method));
            case 1:
                return FromUtf8(size_texts::MeanCell(method));
            default:
                return FromUtf8(size_texts::MissingCell(method));
        }
    }
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override {
        // Vertical headers, other roles and sections out of range go to the base class.
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
            section >= columnCount({})) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        if (section == 0) {
            return FromUtf8(size_texts::kKeysHeader);
        }
        const auto column = static_cast<std::size_t>(section - 1);
        constexpr std::array kNames{size_texts::kMost, size_texts::kMean, size_texts::kMissing};
        return FromUtf8(MethodName(kSizeMethods.at(column / kFigures))) + QLatin1Char('\n') +
               FromUtf8(kNames.at(column % kFigures));
    }

private:
    static constexpr std::size_t kFigures = 3;
    std::vector<SizeFigures> figures_;
};

SizeView::SizeView(PredictionKeeper& keeper, bool predicting, QWidget* parent)
    : QWidget(parent), quiz_(keeper), poll_(new QTimer(this)), model_(new TableModel(this)) {
    setObjectName(QStringLiteral("SizeView"));
    setAccessibleName(kCaption);
    quiz_.SetOn(predicting);
    // The timer runs only while a worker exists: Restart starts it, and Poll and Cancel stop it.
    connect(poll_, &QTimer::timeout, this, &SizeView::Poll);

    // Everything scrolls, so that the panel asks no more height than the table's: on a low
    // screen the tab scrolls rather than the main window growing past the screen's edge.
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("area"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(area);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    auto* layout = new QVBoxLayout(content);
    auto* sizesLabel = new QLabel(kSizesName + QLatin1Char(':'), this);
    layout->addWidget(sizesLabel);
    choices_ = new QGridLayout;
    layout->addLayout(choices_);
    MakeChoices();

    auto* typedRow = new QHBoxLayout;
    auto* typedLabel = new QLabel(kTypedLabel, this);
    typed_ = new QLineEdit(this);
    typed_->setObjectName(QStringLiteral("typed"));
    // chopped(1) drops the label's trailing colon for the accessible name.
    typed_->setAccessibleName(kTypedLabel.chopped(1));
    typed_->setAccessibleDescription(FromUtf8(size_texts::TypeASize()));
    typed_->setPlaceholderText(QStringLiteral("2,000"));
    typedLabel->setBuddy(typed_);
    add_ = design::MakeButton("add", kAdd, this);
    add_->setAccessibleDescription(QStringLiteral("入力した個数を測る個数に加えます"));
    connect(add_, &QPushButton::clicked, this, &SizeView::AddTyped);
    connect(typed_, &QLineEdit::returnPressed, this, &SizeView::AddTyped);
    typedRow->addWidget(typedLabel);
    typedRow->addWidget(typed_, 1);
    typedRow->addWidget(add_);
    layout->addLayout(typedRow);
    auto* loadRow = new QHBoxLayout;
    auto* loadLabel = new QLabel(kLoadFactorLabel, this);
    loadFactor_ = new QComboBox(this);
    loadFactor_->setObjectName(QStringLiteral("loadFactor"));
    for (const double alpha : kOfferedLoadFactors) {
        loadFactor_->addItem(QString::number(alpha));
    }
    // Opens on the offered entry equal to kDefaultLoadFactor.
    loadFactor_->setCurrentIndex(static_cast<int>(
        std::find(kOfferedLoadFactors.begin(), kOfferedLoadFactors.end(), kDefaultLoadFactor) -
        kOfferedLoadFactors.begin()));
    loadFactor_->setAccessibleName(kLoadFactorLabel.chopped(1));
    loadFactor_->setAccessibleDescription(FromUtf8(size_texts::HashSentence(LoadFactor())));
    loadLabel->setBuddy(loadFactor_);
    // Every size again: the figures shown are all of one load factor.
    connect(loadFactor_, &QComboBox::currentIndexChanged, this, [this] {
        loadFactor_->setAccessibleDescription(FromUtf8(size_texts::HashSentence(LoadFactor())));
        // Clearing measured_ makes every chosen size missing, so the new worker that Restart
        // builds with the new LoadFactor() measures all of them.
        measured_.clear();
        Restart();
    });
    loadRow->addWidget(loadLabel);
    loadRow->addWidget(loadFactor_);
    loadRow->addStretch();
    typedWhy_ = new QLabel(this);
    typedWhy_->setObjectName(QStringLiteral("typedWhy"));
    typedWhy_->setWordWrap(true);
    typedWhy_->hide();
    layout->addWidget(typedWhy_);
    layout->addLayout(loadRow);

    auto* progressRow = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, kProgressSteps);
    progress_->setAccessibleName(kMeasuring);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    cancel_ = design::MakeButton("cancel", kCancel, this);
    cancel_->setAccessibleDescription(QStringLiteral("測定をやめます"));
    resume_ = design::MakeButton("resume", kResume, this);
    resume_->setAccessibleDescription(QStringLiteral("残りの個数の測定を続けます"));
    connect(cancel_, &QPushButton::clicked, this, &SizeView::Cancel);
    // Resume reuses Restart, which measures only the sizes still missing.
    connect(resume_, &QPushButton::clicked, this, &SizeView::Restart);
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(status_);
    progressRow->addWidget(cancel_);
    progressRow->addWidget(resume_);
    layout->addLayout(progressRow);

    question_ = new QWidget(this);
    question_->setObjectName(QStringLiteral("question"));
    auto* questionLayout = new QGridLayout(question_);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    questionText_ = new QLabel(question_);
    questionText_->setObjectName(QStringLiteral("questionText"));
    questionText_->setWordWrap(true);
    answer_ = new QLineEdit(question_);
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setAccessibleDescription(FromUtf8(prediction_texts::TypeACount()));
    questionText_->setBuddy(answer_);
    decide_ = design::MakeButton("decide", kDecide, question_);
    skip_ = design::MakeButton("skip", FromUtf8(prediction_texts::kDontKnow), question_);
    skip_->setAccessibleDescription(FromUtf8(prediction_texts::kSkipDescription));
    connect(decide_, &QPushButton::clicked, this, [this] { Answer(false); });
    connect(answer_, &QLineEdit::returnPressed, this, [this] { Answer(false); });
    connect(skip_, &QPushButton::clicked, this, [this] { Answer(true); });
    questionLayout->addWidget(questionText_, 0, 0, 1, 3);
    questionLayout->addWidget(answer_, 1, 0);
    questionLayout->addWidget(decide_, 1, 1);
    questionLayout->addWidget(skip_, 1, 2);
    layout->addWidget(question_);
    feedback_ = new QLabel(this);
    feedback_->setObjectName(QStringLiteral("feedback"));
    feedback_->setWordWrap(true);
    feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    feedback_->hide();
    layout->addWidget(feedback_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    // The chart is built over the model's figure vector; Update calls Refresh after each Set on
    // the model.
    chart_ = new GrowthChart(model_->Figures(), tabs_);
    table_ = new QTableView(tabs_);
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(kTableName);
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Both copy actions read the model when they are invoked, so they give what the table shows at
    // that moment.
    const auto copy = [this] { return FromUtf8(size_texts::Tabbed(model_->Figures())); };
    AddCopyAction(*table_, copy);
    AddCopyAction(*chart_, copy);
    tabs_->addTab(chart_, chart::kGraphTab);
    tabs_->addTab(table_, chart::kTableTab);
    layout->addWidget(tabs_, 1);

    logarithmic_ = new QCheckBox(kLogarithmic, this);
    logarithmic_->setObjectName(QStringLiteral("logarithmic"));
    connect(logarithmic_, &QCheckBox::toggled, chart_, &GrowthChart::SetLogarithmic);
    layout->addWidget(logarithmic_);

    auto* sentencesLabel = new QLabel(kSentencesLabel, this);
    sentences_ = new QPlainTextEdit(this);
    sentences_->setObjectName(QStringLiteral("sentences"));
    sentences_->setReadOnly(true);
    sentences_->setTabChangesFocus(true);
    sentences_->setAccessibleName(kSentencesLabel);
    sentencesLabel->setBuddy(sentences_);
    // Four and a half text lines plus 8 pixels: a 16-pixel font gives 16*4.5+8 = 80.
    sentences_->setFixedHeight(
        static_cast<int>(std::ceil(sentences_->fontMetrics().height() * 4.5 + 8)));
    layout->addWidget(sentencesLabel);
    layout->addWidget(sentences_);

    auto* buttons = new QHBoxLayout;
    saveGraph_ = design::MakeButton("saveGraph", kSaveGraph, this);
    saveGraph_->setAccessibleDescription(QStringLiteral("グラフを PNG 画像のファイルに保存します"));
    saveTable_ = design::MakeButton("saveTable", kSaveTable, this);
    saveTable_->setAccessibleDescription(QStringLiteral("表を CSV のファイルに保存します"));
    connect(saveGraph_, &QPushButton::clicked, this, [this] {
        // Only one kind is offered, so the target's kind index is not looked at; the default file
        // name is the caption.
        if (const auto target = AskWhereToSave(this, kSaveGraphCaption, kCaption, kPng,
                                               QStandardPaths::PicturesLocation)) {
            SaveGraph(target->path);
        }
    });
    connect(saveTable_, &QPushButton::clicked, this, [this] {
        if (const auto target = AskWhereToSave(this, kSaveTableCaption, kCaption, kCsv,
                                               QStandardPaths::DocumentsLocation)) {
            SaveTable(target->path);
        }
    });
    buttons->addWidget(saveGraph_);
    buttons->addWidget(saveTable_);
    buttons->addStretch();
    layout->addLayout(buttons);
    area->setWidget(content);
    // Sets each row's visibility before the first show; nothing is measured until showEvent.
    Update();
}

SizeView::~SizeView() = default;

void SizeView::MakeChoices() {
    for (const int keys : kOfferedSizes) {
        // These boxes are checked while started_ is false, so their toggles restart nothing.
        AddChoice(keys)->setChecked(true);
    }
}

QCheckBox* SizeView::AddChoice(int keys) {
    auto* box = new QCheckBox(FromUtf8(text_style::Grouped(std::int64_t{keys})), this);
    box->setObjectName(QStringLiteral("size%1").arg(keys));
    box->setProperty("keys", keys);
    box->setAccessibleDescription(kSizesName);
    // The grid place comes from the box's index: the seventh box (index 6) lands at row 2, column
    // 0.
    const auto at = static_cast<int>(sizes_.size());
    choices_->addWidget(box, at / kChoiceColumns, at % kChoiceColumns);
    if (!sizes_.empty()) {
        // Keeps Tab moving through the boxes in the order they were added, with typed ones last.
        setTabOrder(sizes_.back(), box);
    }
    sizes_.push_back(box);
    // Before the first show, a toggle only changes the choice; showEvent does the first Restart.
    connect(box, &QCheckBox::toggled, this, [this] {
        if (started_) {
            Restart();
        }
    });
    return box;
}

void SizeView::AddTyped() {
    const std::string typed = typed_->text().trimmed().toStdString();
    const std::optional<std::int64_t> number = ReadWholeNumber(typed);
    // Rejects both text that does not parse and counts outside kFewestKeys..kMostKeys; NotASize is
    // told which of the two happened.
    if (!number || *number < kFewestKeys || *number > kMostKeys) {
        typedWhy_->setText(FromUtf8(size_texts::NotASize(typed, number.has_value())));
        typedWhy_->show();
        return;
    }
    typedWhy_->hide();
    typed_->clear();
    const auto keys = static_cast<int>(*number);
    const auto found = std::ranges::find_if(
        sizes_, [keys](const QCheckBox* box) { return box->property("keys").toInt() == keys; });
    // A typed size that is already offered reuses its box rather than adding a duplicate.
    QCheckBox* box = found != sizes_.end() ? *found : AddChoice(keys);
    // Already checked: the size is measured or being measured, so there is nothing to do.
    if (box->isChecked()) {
        return;
    }
    box->setChecked(true);  // restarts
    // Before the first show the toggle did not call Restart, so Update refreshes the view by hand.
    if (!started_) {
        Update();
    }
}

std::vector<int> SizeView::Chosen() const {
    std::vector<int> chosen;
    for (const QCheckBox* box : sizes_) {
        if (box->isChecked()) {
            chosen.push_back(box->property("keys").toInt());
        }
    }
    // Boxes are in the order they were added, typed sizes after the offered ones, so the list is
    // sorted here.
    std::ranges::sort(chosen);
    return chosen;
}

std::vector<SizeFigures> SizeView::Shown() const {
    std::vector<SizeFigures> shown;
    for (const int keys : Chosen()) {
        if (const auto found = measured_.find(keys);
            found != measured_.end() && quiz_.Shows(keys)) {
            shown.push_back(found->second);
        }
    }
    return shown;
}

bool SizeView::Measuring() const {
    // Until its figures are taken.
    return worker_ != nullptr;
}

void SizeView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first show starts measuring; a later show resumes only after Stop.
    if (!started_ || resumeOnShow_) {
        started_ = true;
        resumeOnShow_ = false;
        Restart();
    }
}

void SizeView::Restart() {
    // Destroys the old worker first, which stops and joins its thread, so two workers never run at
    // once.
    worker_.reset();
    std::vector<int> missing;
    for (const int keys : Chosen()) {
        if (!measured_.contains(keys)) {
            missing.push_back(keys);
        }
    }
    // With nothing missing, no worker is made and Measuring() turns false.
    if (!missing.empty()) {
        worker_ = std::make_unique<Worker>(std::move(missing), LoadFactor());
        poll_->start(kPollMs);
    }
    Update();
}

double SizeView::LoadFactor() const {
    return kOfferedLoadFactors.at(static_cast<std::size_t>(loadFactor_->currentIndex()));
}

void SizeView::Cancel() {
    // Takes what the worker has already finished before dropping it, so those sizes stay measured.
    Poll();
    worker_.reset();
    poll_->stop();
    Update();
}

void SizeView::Stop() {
    if (Measuring()) {
        Cancel();
        // Set only when something was running, so showEvent resumes it; a Stop while idle leaves
        // no pending resume.
        resumeOnShow_ = true;
    }
}

void SizeView::Poll() {
    // A tick that arrives after the worker is gone stops the timer.
    if (worker_ == nullptr) {
        poll_->stop();
        return;
    }
    for (SizeFigures& figures : worker_->Take()) {
        // Keyed by size: a size measured again replaces its old figures.
        measured_[figures.keys] = figures;
    }
    // The worker is released and the timer stopped only once the thread has said it is over, and
    // from then on Measuring() is false.
    if (worker_->Over()) {
        worker_.reset();
        poll_->stop();
    }
    Update();
}

void SizeView::SetPredictionMode(bool on) {
    quiz_.SetOn(on);
    if (!on) {
        feedback_->hide();
    }
    Update();
}

void SizeView::Answer(bool skip) {
    const std::optional<int> due = quiz_.Due();
    // If no question is due, or its size is not measured yet, the buttons and Enter do nothing.
    if (!due || !measured_.contains(*due)) {
        return;
    }
    std::optional<int> predicted;
    if (!skip) {
        const std::optional<std::int64_t> number =
            ReadWholeNumber(answer_->text().trimmed().toStdString());
        // A maximum from 1 to kMostKeys + 1 is accepted; anything else asks again without
        // recording an answer.
        if (!number || *number < 1 || *number > kMostKeys + 1) {
            feedback_->setText(FromUtf8(prediction_texts::TypeACount()));
            feedback_->show();
            return;
        }
        predicted = static_cast<int>(*number);
    }
    // Read before Update, which may hide the question and move the focus away.
    const bool focused = answer_->hasFocus() || decide_->hasFocus() || skip_->hasFocus();
    feedback_->setText(
        FromUtf8(quiz_.Answer(predicted, measured_.at(*due).Of(SearchMethod::Binary).most)));
    feedback_->show();
    answer_->clear();
    Update();
    // The keyboard stays with the questions while there are more, else goes to the chart.
    if (focused) {
        (question_->isVisible() ? static_cast<QWidget*>(answer_) : chart_)->setFocus();
    }
}

void SizeView::Update() {
    const bool measuring = Measuring();
    if (worker_ != nullptr) {
        // A Share of 0.4237 sets the bar to 423 of 1000.
        progress_->setValue(static_cast<int>(worker_->Share() * kProgressSteps));
    }
    std::size_t pending = 0;
    for (const int keys : Chosen()) {
        pending += measured_.contains(keys) ? 0 : 1;
    }
    // The bar and the status stay while any chosen size is unmeasured, so after a cancel they read
    // 中止しました beside 再開.
    progress_->setVisible(pending > 0);
    status_->setVisible(pending > 0);
    status_->setText(measuring ? kMeasuring : kCancelled);
    cancel_->setVisible(measuring);
    // No resume button before the first show, because that showEvent starts measuring by itself.
    resume_->setVisible(!measuring && pending > 0 && started_);
    progress_->setAccessibleDescription(status_->text());

    // The question of the smallest size not answered, once it is measured.
    quiz_.Choose(Chosen());
    const std::optional<int> due = quiz_.Due();
    const bool asking = due && measured_.contains(*due);
    if (asking) {
        questionText_->setText(FromUtf8(prediction_texts::MaximumQuestion(*due)));
        answer_->setAccessibleName(questionText_->text());
    }
    // A question that appears takes the keyboard from this tab (or its caption in the panel),
    // so that the learner can type the answer at once; from anywhere else it takes nothing.
    if (asking && question_->isHidden() && isVisible()) {
        const QWidget* focus = QApplication::focusWidget();
        // The grandparent is treated as the panel's tab widget that holds this page.
        const QWidget* tabs = parentWidget() != nullptr ? parentWidget()->parentWidget() : nullptr;
        if (focus != nullptr &&
            (isAncestorOf(focus) || (tabs != nullptr && tabs->isAncestorOf(focus)))) {
            // Shown before setFocus, because a hidden widget cannot take the focus.
            question_->show();
            answer_->setFocus();
        }
    }
    question_->setVisible(asking);

    const std::vector<SizeFigures> shown = Shown();
    const std::vector<int> chosen = Chosen();
    // Redraws only on a change, so a poll that brought nothing does not reset the table. chosen_
    // is compared too, because the chart's range follows the choice even when the figures are the
    // same.
    if (shown != model_->Figures() || chosen != chosen_) {
        chosen_ = chosen;
        model_->Set(shown);
        // The x range runs from the smallest to the largest chosen size, or over the offered range
        // when nothing is chosen.
        chart_->Refresh(chosen.empty() ? kOfferedSizes.front() : chosen.front(),
                        chosen.empty() ? kOfferedSizes.back() : chosen.back());
        QStringList sentences;
        for (const std::string& sentence : size_texts::Sentences(shown)) {
            sentences << FromUtf8(sentence);
        }
        sentences_->setPlainText(sentences.join(QLatin1Char('\n')));
    }
    // Saving the table needs at least one row; the graph button is never disabled here.
    saveTable_->setEnabled(!shown.empty());
}

bool SizeView::SaveGraph(const QString& path) {
    // The image is rendered at a ratio SaveRatio derives from the chart's current size; SavePng
    // reports any failure itself.
    return chart::SavePng(this, kCaption, path,
                          chart_->Image(chart::SaveRatio(*chart_, chart_->size())));
}

bool SizeView::SaveTable(const QString& path) {
    return SaveFile(
        this, kCaption, path,
        QByteArray::fromStdString(std::string(csv::kUtf8Bom) + size_texts::Csv(model_->Figures())));
}

}  // namespace quorvane
