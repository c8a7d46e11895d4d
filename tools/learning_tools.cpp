#include "learning_tools.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "comparison_window.h"
#include "design.h"
#include "prediction_dialog.h"
#include "record_window.h"
#include "search_display.h"

namespace quorvane {
namespace {

const QString kMenuTitle = QStringLiteral("学習(&L)");
const QString kPredictionMode = QStringLiteral("予想モード");
const QString kAutoAdvance = QStringLiteral("自動で進める");

// Presses a prompt's OK once the time is up, its text counting the seconds down: 「OK (2)」.
class Countdown : public QObject {
public:
    Countdown(QMessageBox& box, int milliseconds)
        : QObject(&box), ok_(*box.button(QMessageBox::Ok)), text_(ok_.text()), end_(milliseconds) {
        clock_.start();
        Tick();
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(kTickMs);
    }

private:
    static constexpr int kTickMs = 100;

    void Tick() {
        const qint64 left = end_ - clock_.elapsed();
        if (left <= 0) {
            timer_.stop();
            ok_.click();
            return;
        }
        const auto seconds = static_cast<int>(std::ceil(static_cast<double>(left) / 1000));
        ok_.setText(QStringLiteral("%1 (%2)").arg(text_).arg(seconds));
    }

    QAbstractButton& ok_;
    QString text_;
    qint64 end_;
    QElapsedTimer clock_;
    QTimer timer_;
};

// Opens a tool's window, or brings it to the front if it is open already.
template <typename Window, typename... Contents>
void ShowWindow(QPointer<Window>& window, QWidget& owner, Contents&... contents) {
    if (window == nullptr) {
        window = new Window(contents..., &owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

LearningTools::LearningTools(QWidget& mainWindow, SearchDisplay& display,
                             const TableOnScreen& table)
    : mainWindow_(mainWindow),
      display_(display),
      table_(table),
      menu_(new QMenu(kMenuTitle, &mainWindow)),
      sub3_1(menu_->addAction(RecordWindow::kCaption)),
      sub3_2(menu_->addAction(ComparisonWindow::kCaption)),
      sub3_3(menu_->addAction(kPredictionMode)),
      sub3_4(menu_->addAction(kAutoAdvance)) {
    menu_->setObjectName(QStringLiteral("menu3"));
    sub3_1->setObjectName(QStringLiteral("sub3_1"));
    sub3_2->setObjectName(QStringLiteral("sub3_2"));
    sub3_3->setObjectName(QStringLiteral("sub3_3"));
    sub3_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    sub3_2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    sub3_3->setCheckable(true);
    sub3_4->setObjectName(QStringLiteral("sub3_4"));
    sub3_4->setCheckable(true);
    QObject::connect(sub3_1, &QAction::triggered, menu_, [this] { ShowRecord(); });
    QObject::connect(sub3_2, &QAction::triggered, menu_, [this] { ShowComparison(); });
    QObject::connect(sub3_3, &QAction::toggled, menu_, [this](bool on) { SetPredictionMode(on); });

    // The record and the comparison's mark listen to every search from the start.
    observers_.Add(record_);
    observers_.Add(lastSearchKey_);
    observers_.Add(history_);
    record_.SetChanged([this] {
        if (record_.Empty()) {
            // Cleared: its lines are gone, and with them the steps they led to.
            if (review_ != nullptr) {
                review_->End();
            }
            history_.Clear();
        }
        if (recordWindow_ != nullptr) {
            recordWindow_->ShowNewLines();
        }
    });
}

LearningTools::~LearningTools() {
    // The windows show what this object keeps, and the menu's items call it: they go with it.
    delete recordWindow_;
    delete comparisonWindow_;
    delete menu_;
}

void LearningTools::ShowRecord() {
    if (review_ == nullptr) {
        review_ = std::make_unique<StepReview>(history_, recorder_, display_);
    }
    ShowWindow(recordWindow_, mainWindow_, record_, *review_);
}

SearchDisplay& LearningTools::BeginSearch() {
    if (review_ != nullptr) {
        review_->End();
    }
    return recorder_;
}

void LearningTools::PacePrompt(QMessageBox& box) const {
    const std::optional<StepTag> step = recorder_.Prompting();
    // A result, a question of the prediction mode and its feedback always wait.
    if (sub3_4->isChecked() && step && step->probe != StepTag::kResultStep) {
        new Countdown(box, review_ != nullptr ? review_->Interval()
                                              : StepReview::kDefaultInterval);  // the box owns it
    }
}

void LearningTools::ShowComparison() {
    ShowWindow(comparisonWindow_, mainWindow_, lastSearchKey_);
}

void LearningTools::SetPredictionMode(bool on) {
    if (on) {
        observers_.Add(predictor_);
    } else {
        observers_.Remove(predictor_);
    }
}

std::optional<int> LearningTools::Ask(std::string_view question, int first) {
    PredictionDialog dialog(
        FromUtf8(question), first, [this](const QWidget* cell) { return table_.RowOf(cell); },
        &mainWindow_);
    table_.KeepClearOfTable(dialog);  // like the prompts: the learner may click the table meanwhile
    return dialog.Wait();
}

void LearningTools::Tell(std::string_view text) {
    display_.Prompt(text);
}

}  // namespace quorvane
