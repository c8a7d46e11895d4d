#pragma once

// The learning tools, owned in one place: the listeners that the main window's searches tell
// (the record, the last key for the comparison's mark, and the predictor while the prediction
// mode is on), the 学習 menu that opens the tools, and the tools' windows.
//
// The main window knows only this object: it hands its observer list to the searches through
// SearchDisplay::Observer(), adds the menu to its menu bar, and answers the two questions the
// 予想 window has about the table (TableOnScreen).

#include <QPointer>
#include <memory>
#include <optional>

#include "last_search_key.h"
#include "predictor.h"
#include "search_observer.h"
#include "search_record.h"
#include "step_history.h"
#include "step_review.h"

class QAction;
class QMenu;
class QMessageBox;
class QWidget;

namespace quorvane {

class ComparisonWindow;
class RecordWindow;
class SearchDisplay;

// What a tool needs of the main window's storage table.
class TableOnScreen {
public:
    virtual ~TableOnScreen() = default;

    // The address a widget stands for, if it is an address or letter cell.
    [[nodiscard]] virtual std::optional<int> RowOf(const QWidget* widget) const = 0;
    // Keeps a dialog of the main window clear of the table each time it is shown.
    virtual void KeepClearOfTable(QWidget& dialog) const = 0;

protected:
    TableOnScreen() = default;
    TableOnScreen(const TableOnScreen&) = default;
    TableOnScreen& operator=(const TableOnScreen&) = default;
};

// Not a QObject: what it owns on the Qt side (its menu and windows) belongs to the main window.
class LearningTools : private PredictionAsker {
public:
    // The tools' windows belong to `mainWindow`; the prediction mode's feedback is a prompt on
    // `display`.
    LearningTools(QWidget& mainWindow, SearchDisplay& display, const TableOnScreen& table);
    ~LearningTools() override;
    LearningTools(const LearningTools&) = delete;
    LearningTools& operator=(const LearningTools&) = delete;

    // "学習(&L)": the record, the comparison and the prediction mode.
    [[nodiscard]] QMenu* Menu() const { return menu_; }
    // Who listens to the searches; null while nobody does.
    [[nodiscard]] SearchObserver* Observer() { return observers_.Empty() ? nullptr : &observers_; }
    // The display a search of the main window runs on: the main window's, through the step
    // recorder. Ends any review first, so the search starts on the table as the last one left it.
    [[nodiscard]] SearchDisplay& BeginSearch();
    // Called with each prompt of the main window before it waits: while 自動で進める is on, a
    // step prompt of a search closes itself after the review's interval, counting down on OK.
    void PacePrompt(QMessageBox& box) const;

private:
    void ShowRecord();
    void ShowComparison();
    void SetPredictionMode(bool on);

    // PredictionAsker: the 予想 window, and a prompt for feedback and score.
    std::optional<int> Ask(std::string_view question, int first) override;
    void Tell(std::string_view text) override;

    QWidget& mainWindow_;
    SearchDisplay& display_;
    const TableOnScreen& table_;

    ObserverList observers_;
    // Every search in words, kept from start-up on whether its window is open or not.
    SearchRecord record_;
    // For the comparison's mark; listens from the start, so that a window opened after a search
    // marks its key.
    LastSearchKey lastSearchKey_;
    // Listens only while the prediction mode is on.
    Predictor predictor_{*this, record_};
    // The steps as they were shown, and the display in front of the main window that keeps them.
    StepHistory history_;
    StepRecorder recorder_{display_, history_};
    // Made when the record first opens: only there can a step be chosen or its speed set.
    std::unique_ptr<StepReview> review_;

    QMenu* menu_;
    QAction* sub3_1;  // "探索の記録"
    QAction* sub3_2;  // "探索回数の比較"
    QAction* sub3_3;  // "予想モード", checkable, off at every start
    QAction* sub3_4;  // "自動で進める", checkable, off at every start

    // The windows while they are open; each destroys itself when closed.
    QPointer<RecordWindow> recordWindow_;
    QPointer<ComparisonWindow> comparisonWindow_;
};

}  // namespace quorvane
