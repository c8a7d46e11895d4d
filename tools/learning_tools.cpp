#include "learning_tools.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>
#include <tuple>
#include <utility>

#include "comparison_view.h"
#include "design.h"
#include "dialog_placement.h"
#include "learning_panel.h"
#include "one_rule.h"
#include "own_table_window.h"
#include "prediction_dialog.h"
#include "prediction_texts.h"
#include "procedure_view.h"
#include "prompt.h"
#include "record_view.h"
#include "search_display.h"
#include "size_view.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

const QString kMenuTitle = FromUtf8(tool_texts::kMenu);
const QString kAutoAdvance = FromUtf8(tool_texts::kAutoAdvance);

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

}  // namespace

LearningTools::LearningTools(QMainWindow& mainWindow, SearchDisplay& display,
                             const TableOnScreen& table, OneRule& rule)
    : mainWindow_(mainWindow),
      display_(display),
      table_(table),
      rule_(rule),
      cueColumn_(lesson_.Cues(), table),
      menu_(new QMenu(kMenuTitle, &mainWindow)),
      sub3_1(menu_->addAction(RecordView::kCaption + QStringLiteral("(&R)"))),
      sub3_2(menu_->addAction(ComparisonView::kCaption + QStringLiteral("(&G)"))),
      sub3_3(menu_->addAction(FromUtf8(prediction_texts::kModeItem) + QStringLiteral("(&P)"))),
      sub3_4(menu_->addAction(FromUtf8(prediction_texts::kCuesItem) + QStringLiteral("(&C)"))),
      sub3_5(menu_->addAction(ProcedureView::kCaption + QStringLiteral("(&J)"))),
      sub3_6(menu_->addAction(kAutoAdvance + QStringLiteral("(&A)"))),
      sub3_7(menu_->addAction(SizeView::kCaption + QStringLiteral("(&D)"))),
      sub3_8(menu_->addAction(OwnTableWindow::kCaption + QStringLiteral("(&T)"))) {
    menu_->setObjectName(QStringLiteral("menu3"));
    // The views first, then the ways a search runs: 記録, 比較, 手順, データの大きさ | 予想モード,
    // 自動で進める, 色以外でも示す.
    menu_->insertAction(sub3_3, sub3_5);
    menu_->insertAction(sub3_3, sub3_7);
    menu_->insertSeparator(sub3_3);
    menu_->insertAction(sub3_4, sub3_6);

    // Each view opens the panel at its tab, from every window of the program, as the main
    // menu's items do (the rule refuses them meanwhile). Ctrl+P stays free for printing.
    for (const auto& [item, name, key, tool] :
         {std::tuple{sub3_1, "sub3_1", Qt::Key_R, LearningPanel::Tool::Record},
          std::tuple{sub3_2, "sub3_2", Qt::Key_G, LearningPanel::Tool::Comparison},
          std::tuple{sub3_5, "sub3_5", Qt::Key_J, LearningPanel::Tool::Procedure},
          std::tuple{sub3_7, "sub3_7", Qt::Key_D, LearningPanel::Tool::Size}}) {
        item->setObjectName(QLatin1String(name));
        item->setShortcut(QKeySequence(Qt::CTRL | key));
        item->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(item, &QAction::triggered, menu_, [this, tool = tool] {
            if (rule_.Idle()) {
                Panel().Show(tool);
            }
        });
    }
    // The modes: checkable, off at every start.
    for (const auto& [item, name] :
         {std::pair{sub3_3, "sub3_3"}, std::pair{sub3_4, "sub3_4"}, std::pair{sub3_6, "sub3_6"}}) {
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
    }
    // Its own window, after the modes. Ctrl+T is the main window's 探索法とは.
    menu_->insertSeparator(sub3_8);
    sub3_8->setObjectName(QStringLiteral("sub3_8"));
    sub3_8->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    sub3_8->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(sub3_8, &QAction::triggered, menu_, [this] {
        if (rule_.Idle()) {
            ShowOwnTable();
        }
    });
    QObject::connect(sub3_3, &QAction::toggled, menu_, [this](bool on) { SetPredictionMode(on); });
    QObject::connect(sub3_4, &QAction::toggled, menu_, [this](bool on) {
        cueColumn_.SetOn(on);
        ShowOwnCues();
    });

    // Each tool's view follows the lesson's listener it shows.
    lesson_.Cues().SetChanged([this] {
        // The words beside the main window's table are for its own searches.
        if (!lesson_.Terms().ownData) {
            cueColumn_.Update();
        } else {
            ShowOwnCues();
        }
    });
    lesson_.Procedure().SetChanged([this] {
        if (panel_ != nullptr) {
            panel_->Procedure().ShowLatest();
        }
    });
    lesson_.Record().SetChanged([this] {
        // Cleared, the record's lines are gone and with them the steps they led to.
        if (lesson_.Record().Empty() && review_ != nullptr) {
            review_->End();
        }
        if (panel_ != nullptr) {
            panel_->Record().ShowNewLines();
        }
    });
}

LearningTools::~LearningTools() {
    // The panel shows what this object keeps, and the menu's items call it: they go with it.
    ownTable_.reset();
    delete panel_;
    delete menu_;
}

LearningPanel& LearningTools::Panel() {
    if (panel_ == nullptr) {
        review_ = std::make_unique<StepReview>(lesson_, display_);
        review_->SetOwnTable(ownTable_.get());
        panel_ = new LearningPanel(lesson_, *review_, rule_, mainWindow_);
        CompareLatestTable();
        // One step, one picture: the words beside the table and 手順 follow the step reviewed.
        QObject::connect(review_.get(), &StepReview::Changed, menu_, [this] {
            const std::optional<StepHistory::Beside> beside = review_->Beside();
            const bool own = review_->OnOwnTable();
            cueColumn_.Review(beside && !own ? std::optional(beside->cues) : std::nullopt);
            ShowOwnCues();
            const ProcedureState* state =
                beside ? lesson_.Procedure().StateAfter(beside->search, beside->state) : nullptr;
            if (state != nullptr) {
                // On the figures of the table that search ran on.
                panel_->Procedure().ShowState(
                    *state, &lesson_.Procedure().Searches().at(beside->search).terms);
            } else {
                panel_->Procedure().ShowLatest();
            }
        });
        // Closed, the panel takes the review with it: the table shows the latest search again.
        // Docked or detached, it is hidden for a moment as it moves: only a panel still hidden
        // once the move is over was closed.
        QObject::connect(panel_, &QDockWidget::visibilityChanged, menu_, [this](bool visible) {
            if (!visible) {
                QTimer::singleShot(0, menu_, [this] {
                    if (panel_ != nullptr && panel_->isHidden()) {
                        review_->End();
                    }
                });
            }
        });
    }
    return *panel_;
}

void LearningTools::Search(SearchMethod method, std::string_view key) {
    if (review_ != nullptr) {
        review_->End();
    }
    if (lesson_.Running()) {
        return;  // the other window's search is being walked
    }
    lesson_.Start(method, key);
    CompareLatestTable();
    Walk(display_, [this](bool answering) {
        return PromptPlace{mainWindow_, table_.TableArea(), table_.TableRect(),
                           [this, answering] { return KeepInView(answering); }};
    });
}

void LearningTools::SearchOwnTable(SearchMethod method, std::string_view key,
                                   const SearchTable& table, SearchDisplay& display) {
    if (lesson_.Running()) {
        return;
    }
    if (review_ != nullptr) {
        review_->End();
    }
    lesson_.Start(method, key, table);
    CompareLatestTable();
    Walk(display, [this](bool /*answering*/) { return ownTable_->Place(); });
}

void LearningTools::ShowOwnTable() {
    if (ownTable_ == nullptr) {
        ownTable_ = std::make_unique<OwnTableWindow>(
            [this](SearchMethod method, std::string_view key, const SearchTable& table,
                   SearchDisplay& display) { SearchOwnTable(method, key, table, display); },
            [this] { return rule_.Idle() && !lesson_.Running(); },
            [this] {
                if (review_ != nullptr) {
                    review_->End();
                }
                lesson_.OwnTableReplaced();
            });
        ownTable_->SetRowClicked([this](int address) { TableClicked(address); });
        if (review_ != nullptr) {
            review_->SetOwnTable(ownTable_.get());
        }
        ShowOwnCues();
    }
    if (ownTable_->isHidden()) {
        ownTable_->FitToScreen();
    }
    ownTable_->show();
    ownTable_->raise();
    ownTable_->activateWindow();
}

void LearningTools::Walk(SearchDisplay& display,
                         const std::function<PromptPlace(bool answering)>& place) {
    while (const std::optional<Pause> pause = lesson_.Advance(display)) {
        if (pause->kind == Pause::Kind::Question) {
            lesson_.Answer(Ask(pause->text, pause->first, place(true)));
        } else {
            ShowPrompt(FromUtf8(pause->text), place(pause->kind == Pause::Kind::Feedback),
                       [this, step = pause->step](QMessageBox& box) { Pace(box, step); });
        }
    }
}

void LearningTools::Pace(QMessageBox& box, std::optional<StepTag> step) const {
    // A result, a question of the prediction mode and its feedback always wait.
    if (sub3_6->isChecked() && step && step->probe != StepTag::kResultStep) {
        new Countdown(box, review_ != nullptr ? review_->Interval()
                                              : StepReview::kDefaultInterval);  // the box owns it
    }
}

QList<QRect> LearningTools::KeepInView(bool answering) const {
    // What the step is about: the words beside the table in use, and, in the panel, the
    // record's newest line and 手順's marked line; for a prediction, the key and the count too.
    QList<QRect> parts = cueColumn_.WordsOnScreen();
    if (answering) {
        for (const QRect& part : table_.KeyAndCounter()) {
            parts.append(QRect(table_.TableArea().mapToGlobal(part.topLeft()), part.size()));
        }
    }
    if (panel_ != nullptr && panel_->isVisible()) {
        for (const QRect& line :
             {panel_->Record().NewestLineOnScreen(), panel_->Procedure().MarkedLineOnScreen()}) {
            if (!line.isEmpty()) {
                parts.append(line);
            }
        }
    }
    return parts;
}

void LearningTools::FitMainWindow() {
    if (panel_ != nullptr) {
        panel_->FitMainWindow();
    } else {
        LearningPanel::FitMainWindow(mainWindow_);
    }
    // The zoom has changed: the table of one's own follows it.
    if (ownTable_ != nullptr) {
        design::Rezoom(*ownTable_);
        ownTable_->FitToScreen();
    }
}

void LearningTools::SetPredictionMode(bool on) {
    if (!rule_.Idle()) {
        // Refused: the item keeps the state the running search started with.
        const QSignalBlocker blocker(sub3_3);
        sub3_3->setChecked(!on);
        return;
    }
    lesson_.SetPredictionMode(on);
    if (panel_ != nullptr) {
        panel_->Size().SetPredictionMode(on);
    }
}

std::optional<int> LearningTools::Ask(std::string_view question, int first,
                                      const PromptPlace& place) {
    PredictionDialog dialog(FromUtf8(question), first, lesson_.Terms().Sentinel());
    // Like the prompts: the learner may click the table meanwhile.
    KeepClearOf(dialog, place.tableArea, place.table, place.alsoClear);
    question_ = &dialog;
    return dialog.Wait();
}

void LearningTools::CompareLatestTable() {
    if (panel_ == nullptr) {
        return;
    }
    const std::optional<SearchTable>& own = lesson_.OwnTable();
    panel_->Comparison().ShowTable(own ? *own : SearchTable::Letters(),
                                   own ? lesson_.Terms().table + 1 : 0);
}

void LearningTools::ShowOwnCues() {
    if (ownTable_ == nullptr) {
        return;
    }
    std::optional<CueRoles> roles;
    if (sub3_4->isChecked()) {
        // The step reviewed on this window, else its latest search's, else none yet.
        const std::optional<StepHistory::Beside> beside =
            review_ != nullptr && review_->OnOwnTable() ? review_->Beside() : std::nullopt;
        roles = beside                    ? beside->cues
                : lesson_.Terms().ownData ? lesson_.Cues().Current()
                                          : CueRoles{};
    }
    ownTable_->SetCues(roles);
}

void LearningTools::TableClicked(int address) {
    if (question_ != nullptr) {
        question_->Choose(address);
    }
}

}  // namespace quorvane
