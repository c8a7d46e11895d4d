#include "learning_tools.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

#include "comparison_window.h"
#include "design.h"
#include "prediction_dialog.h"
#include "procedure_view.h"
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
                             const TableOnScreen& table)
    : mainWindow_(mainWindow),
      display_(display),
      table_(table),
      menu_(new QMenu(kMenuTitle, &mainWindow)),
      sub3_1(menu_->addAction(RecordWindow::kCaption)),
      sub3_2(menu_->addAction(ComparisonWindow::kCaption)),
      sub3_3(menu_->addAction(kPredictionMode)),
      sub3_4(menu_->addAction(ProcedureView::kCaption)) {
    menu_->setObjectName(QStringLiteral("menu3"));
    sub3_1->setObjectName(QStringLiteral("sub3_1"));
    sub3_2->setObjectName(QStringLiteral("sub3_2"));
    sub3_3->setObjectName(QStringLiteral("sub3_3"));
    sub3_4->setObjectName(QStringLiteral("sub3_4"));
    sub3_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    sub3_2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    sub3_3->setCheckable(true);
    // Ctrl+P stays free for printing.
    sub3_4->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    QObject::connect(sub3_1, &QAction::triggered, menu_, [this] { ShowRecord(); });
    QObject::connect(sub3_2, &QAction::triggered, menu_, [this] { ShowComparison(); });
    QObject::connect(sub3_3, &QAction::toggled, menu_, [this](bool on) { SetPredictionMode(on); });
    QObject::connect(sub3_4, &QAction::triggered, menu_, [this] { ShowProcedure(); });

    // The record, the comparison's mark and the procedure listen to every search from the start.
    observers_.Add(record_);
    observers_.Add(lastSearchKey_);
    observers_.Add(procedureTracker_);
    procedureTracker_.SetChanged([this] {
        if (procedureView_ != nullptr) {
            procedureView_->ShowLatest();
        }
    });
    record_.SetChanged([this] {
        if (recordWindow_ != nullptr) {
            recordWindow_->ShowNewLines();
        }
        // The steps kept for the procedure are those of the searches in the record.
        if (record_.Empty()) {
            procedureTracker_.Clear();
        }
    });
}

LearningTools::~LearningTools() {
    // The windows show what this object keeps, and the menu's items call it: they go with it.
    delete recordWindow_;
    delete comparisonWindow_;
    delete procedureWindow_;
    delete menu_;
}

void LearningTools::ShowRecord() {
    ShowWindow(recordWindow_, mainWindow_, record_);
}

void LearningTools::ShowComparison() {
    ShowWindow(comparisonWindow_, mainWindow_, lastSearchKey_);
}

void LearningTools::ShowProcedure() {
    if (procedureWindow_ == nullptr) {
        procedureWindow_ =
            new QDialog(&mainWindow_, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        procedureWindow_->setObjectName(QStringLiteral("ProcedureWindow"));
        procedureWindow_->setWindowTitle(ProcedureView::kCaption);
        procedureView_ = new ProcedureView(procedureTracker_, procedureWindow_);
        (new QVBoxLayout(procedureWindow_))->addWidget(procedureView_);
    }
    procedureWindow_->show();
    procedureWindow_->raise();
    procedureWindow_->activateWindow();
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
