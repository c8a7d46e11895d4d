#pragma once

// The learning tools, owned in one place: the listeners that the main window's searches tell
// (the record, the last key for the comparison's mark, the procedure tracker, and the predictor
// while the prediction mode is on), the 学習 menu that opens the tools, and the learning panel
// that shows them.
//
// The main window knows only this object: it hands its observer list to the searches through
// SearchDisplay::Observer(), adds the menu to its menu bar, and keeps the 予想 window clear of
// the table (TableOnScreen) and tells of clicks on the table (TableClicked).

#include <QList>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

#include "cell_cues.h"
#include "cue_column.h"
#include "last_search_key.h"
#include "predictor.h"
#include "procedure_tracker.h"
#include "search_observer.h"
#include "search_record.h"
#include "step_history.h"
#include "step_review.h"
#include "table_on_screen.h"

class QAction;
class QMainWindow;
class QMenu;
class QMessageBox;
class QRect;
class QWidget;

namespace quorvane {

class LearningPanel;
class PredictionDialog;
class SearchDisplay;

// Not a QObject: what it owns on the Qt side (its menu and windows) belongs to the main window.
class LearningTools : private PredictionAsker {
public:
    // The panel docks in `mainWindow`; the prediction mode's feedback is a prompt on `display`.
    // The menu's items act only while `idle` says so (the main window's one rule).
    LearningTools(QMainWindow& mainWindow, SearchDisplay& display, const TableOnScreen& table,
                  std::function<bool()> idle);
    ~LearningTools() override;
    LearningTools(const LearningTools&) = delete;
    LearningTools& operator=(const LearningTools&) = delete;

    // "学習(&L)": the record, the comparison, the procedure, the prediction mode and the words
    // beside the table.
    [[nodiscard]] QMenu* Menu() const { return menu_; }
    // Fits the main window to the table and the panel, after the zoom has changed their sizes.
    void FitMainWindow();
    // A click on the table's row `address` (its address or its letter): it answers the 予想
    // window while one waits.
    void TableClicked(int address);
    // Who listens to the searches; null while nobody does.
    [[nodiscard]] SearchObserver* Observer() { return observers_.Empty() ? nullptr : &observers_; }
    // The display a search of the main window runs on: the main window's, through the step
    // recorder. Ends any review first, so the search starts on the table as the last one left it.
    [[nodiscard]] SearchDisplay& BeginSearch();
    // Called with each prompt of the main window before it waits: while 自動で進める is on, a
    // step prompt of a search closes itself after the review's interval, counting down on OK.
    void PacePrompt(QMessageBox& box) const;
    // What a prompt must leave in view besides the table, in desktop coordinates: the newest
    // line of the record while the panel shows it.
    [[nodiscard]] QList<QRect> KeepInView() const;

private:
    // Makes the panel on first use, so that start-up does not wait for it.
    LearningPanel& Panel();
    void SetPredictionMode(bool on);

    // PredictionAsker: the 予想 window, and a prompt for feedback and score.
    std::optional<int> Ask(std::string_view question, int first) override;
    void Tell(std::string_view text) override;

    QMainWindow& mainWindow_;
    SearchDisplay& display_;
    const TableOnScreen& table_;
    std::function<bool()> idle_;

    ObserverList observers_;
    // Every search in words, kept from start-up on whether its window is open or not.
    SearchRecord record_;
    // For the comparison's mark; listens from the start, so that a window opened after a search
    // marks its key.
    LastSearchKey lastSearchKey_;
    // The words beside the table; listens from the start, before the prediction mode, so that
    // the words are there when the 予想 window or a feedback shows.
    CellCues cues_;
    CueColumn cueColumn_;
    // Where each search is in its procedure; listens from the start, so that the view shows the
    // last search whenever it opens.
    ProcedureTracker procedureTracker_;
    // Listens only while the prediction mode is on.
    Predictor predictor_{*this, record_};
    // The steps as they were shown, and the display in front of the main window that keeps them.
    StepHistory history_;
    StepRecorder recorder_{display_, history_};
    // Made when the record first opens: only there can a step be chosen or its speed set.
    std::unique_ptr<StepReview> review_;

    QMenu* menu_;
    QAction* sub3_1;  // "探索の記録(&R)"
    QAction* sub3_2;  // "探索回数の比較(&G)"
    QAction* sub3_3;  // "予想モード(&P)", checkable, off at every start
    QAction* sub3_4;  // "色以外でも示す(&C)", checkable, off at every start
    QAction* sub3_5;  // "手順(&J)"
    QAction* sub3_6;  // "自動で進める(&A)", checkable, off at every start

    // Made on first use; the main window owns it.
    QPointer<LearningPanel> panel_;
    // The 予想 window while it waits.
    QPointer<PredictionDialog> question_;
};

}  // namespace quorvane
