#pragma once

// The learning tools on the desktop: the lesson (lesson.h: the searches run into steps, and
// every tool's logic listening to them), the 学習 menu that opens the tools, the learning panel
// that shows them, the 予想 window, the words beside the table, and the main window's searches
// walked step by step with a modal prompt at each pause.
//
// The main window knows only this object: it asks it to run a search (Search), adds the menu to
// its menu bar and tells of clicks on the table (TableClicked). The tools reach the window only
// through what they are handed: its display, its table on screen and its one rule.

#include <QList>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

#include "cue_column.h"
#include "lesson.h"
#include "prompt.h"
#include "search_observer.h"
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
class OneRule;
class OwnTableWindow;
class PredictionDialog;
class SearchDisplay;

// Not a QObject: what it owns on the Qt side (its menu and windows) belongs to the main window.
class LearningTools {
public:
    // The panel docks in `mainWindow`; the prediction mode's feedback is a prompt on `display`.
    // The menu's items and every tool's changes act only while `rule` lets them.
    LearningTools(QMainWindow& mainWindow, SearchDisplay& display, const TableOnScreen& table,
                  OneRule& rule);
    ~LearningTools();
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
    // Runs a search of the main window's table for `key` and walks it on the main window's
    // display, a modal prompt or question at each pause. Ends any review first, so the search
    // starts on the table as the last one left it.
    void Search(SearchMethod method, std::string_view key);
    // Walks a search of a table of the learner's own on its window's display, as Search does.
    void SearchOwnTable(SearchMethod method, std::string_view key, const SearchTable& table,
                        SearchDisplay& display);
    // What a prompt must leave in view besides the table, in desktop coordinates: the newest
    // line of the record while the panel shows it.
    [[nodiscard]] QList<QRect> KeepInView(bool answering = false) const;

private:
    // Makes the panel on first use, so that start-up does not wait for it.
    LearningPanel& Panel();
    void SetPredictionMode(bool on);
    // Walks the lesson's search on `display` to its end, each prompt where `place` says (for a
    // prediction's feedback, `answering`).
    void Walk(SearchDisplay& display, const std::function<PromptPlace(bool answering)>& place);
    // 自分の表で探索, made on first use.
    void ShowOwnTable();
    // The comparison follows the table the latest search ran on.
    void CompareLatestTable();
    // The words beside its rows, as 色以外でも示す and a review of one of its steps have them.
    void ShowOwnCues();

    // The 予想 window: the address chosen, or nothing for わからない.
    std::optional<int> Ask(std::string_view question, int first, const PromptPlace& place);
    // Called with each prompt of a search before it waits: while 自動で進める is on, a prompt
    // that shows a step of the search (`step`; not a result, a question or its feedback) closes
    // itself after the review's interval, counting down on OK.
    void Pace(QMessageBox& box, std::optional<StepTag> step) const;

    QMainWindow& mainWindow_;
    SearchDisplay& display_;
    const TableOnScreen& table_;
    OneRule& rule_;

    // Everything the tools know of the searches; the prediction mode is its switch.
    Lesson lesson_;
    CueColumn cueColumn_;
    // Made when the record first opens: only there can a step be chosen or its speed set.
    std::unique_ptr<StepReview> review_;

    QMenu* menu_;
    QAction* sub3_1;  // "探索の記録(&R)"
    QAction* sub3_2;  // "探索回数の比較(&G)"
    QAction* sub3_3;  // "予想モード(&P)", checkable, off at every start
    QAction* sub3_4;  // "色以外でも示す(&C)", checkable, off at every start
    QAction* sub3_5;  // "手順(&J)"
    QAction* sub3_6;  // "自動で進める(&A)", checkable, off at every start
    QAction* sub3_7;  // "データの大きさ(&D)"
    QAction* sub3_8;  // "自分の表で探索(&T)"

    // Made on first use; the main window owns it.
    QPointer<LearningPanel> panel_;
    // The 予想 window while it waits.
    QPointer<PredictionDialog> question_;
    // A window of its own, which this object owns.
    std::unique_ptr<OwnTableWindow> ownTable_;
};

}  // namespace quorvane
