#include "learning_tools.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>

#include "comparison_window.h"
#include "design.h"
#include "prediction_dialog.h"
#include "record_window.h"
#include "search_display.h"

namespace quorvane {
namespace {

const QString kMenuTitle = QStringLiteral("学習(&L)");
const QString kPredictionMode = QStringLiteral("予想モード");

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
                             const TableOnScreen& table, std::function<bool()> idle)
    : mainWindow_(mainWindow),
      display_(display),
      table_(table),
      idle_(std::move(idle)),
      menu_(new QMenu(kMenuTitle, &mainWindow)),
      sub3_1(menu_->addAction(RecordWindow::kCaption + QStringLiteral("(&R)"))),
      sub3_2(menu_->addAction(ComparisonWindow::kCaption + QStringLiteral("(&G)"))),
      sub3_3(menu_->addAction(kPredictionMode + QStringLiteral("(&P)"))) {
    menu_->setObjectName(QStringLiteral("menu3"));
    sub3_1->setObjectName(QStringLiteral("sub3_1"));
    sub3_2->setObjectName(QStringLiteral("sub3_2"));
    sub3_3->setObjectName(QStringLiteral("sub3_3"));
    sub3_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    sub3_2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // From every window of the program, as the main menu's (the rule refuses them meanwhile).
    sub3_1->setShortcutContext(Qt::ApplicationShortcut);
    sub3_2->setShortcutContext(Qt::ApplicationShortcut);
    sub3_3->setCheckable(true);
    QObject::connect(sub3_1, &QAction::triggered, menu_, [this] { ShowRecord(); });
    QObject::connect(sub3_2, &QAction::triggered, menu_, [this] { ShowComparison(); });
    QObject::connect(sub3_3, &QAction::toggled, menu_, [this](bool on) { SetPredictionMode(on); });

    // The record and the comparison's mark listen to every search from the start.
    observers_.Add(record_);
    observers_.Add(lastSearchKey_);
    record_.SetChanged([this] {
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
    if (idle_()) {
        ShowWindow(recordWindow_, mainWindow_, record_);
    }
}

void LearningTools::ShowComparison() {
    if (idle_()) {
        ShowWindow(comparisonWindow_, mainWindow_, lastSearchKey_);
    }
}

void LearningTools::SetPredictionMode(bool on) {
    if (!idle_()) {
        // Refused: the item keeps the state the running search started with.
        const QSignalBlocker blocker(sub3_3);
        sub3_3->setChecked(!on);
        return;
    }
    if (on) {
        observers_.Add(predictor_);
    } else {
        observers_.Remove(predictor_);
    }
}

std::optional<int> LearningTools::Ask(std::string_view question, int first) {
    PredictionDialog dialog(FromUtf8(question), first);
    table_.KeepClearOfTable(dialog);  // like the prompts: the learner may click the table meanwhile
    question_ = &dialog;
    return dialog.Wait();
}

void LearningTools::TableClicked(int address) {
    if (question_ != nullptr) {
        question_->Choose(address);
    }
}

void LearningTools::Tell(std::string_view text) {
    display_.Prompt(text);
}

}  // namespace quorvane
