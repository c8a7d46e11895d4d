#pragma once

// The learning panel: the tools as tabs in a dock at the right of the main window's table, so
// that a whole lesson fits one screen. It can be closed, and detached as a window of its own and
// docked again, as dock panels do. While it is docked the main window widens by the panel's
// width and the table keeps its designed size; closed or detached, the main window is exactly
// as designed again.

#include <QDockWidget>

class QMainWindow;
class QTabWidget;

namespace quorvane {

class ComparisonView;
class Lesson;
class OneRule;
class ProcedureView;
class RecordView;
class SizeView;
class StepReview;

class LearningPanel : public QDockWidget {
    Q_OBJECT

public:
    enum class Tool { Record, Comparison, Procedure, Size };

    // Builds every tool's view; docks itself in mainWindow, hidden.
    // Each tool changes what it holds only while `rule` lets it.
    LearningPanel(Lesson& lesson, StepReview& review, OneRule& rule, QMainWindow& mainWindow);

    // Opens the panel where it was (docked, unless the learner detached it) at the tool's tab,
    // with the keyboard in that tab.
    void Show(Tool tool);

    [[nodiscard]] RecordView& Record() const { return *record_; }
    [[nodiscard]] ComparisonView& Comparison() const { return *comparison_; }
    [[nodiscard]] ProcedureView& Procedure() const { return *procedure_; }
    [[nodiscard]] SizeView& Size() const { return *size_; }

    // Widens the main window for the panel beside the table, or gives back its designed size;
    // called when the panel moves and when the zoom changes.
    void FitMainWindow();
    // The same for a main window that has no panel yet.
    static void FitMainWindow(QMainWindow& mainWindow);

private:
    // Detached: just right of the main window, as far as the screen lets it.
    void PlaceBesideMainWindow();

    QMainWindow& mainWindow_;
    QTabWidget* tabs_;
    RecordView* record_;
    ComparisonView* comparison_;
    ProcedureView* procedure_;
    SizeView* size_;
};

}  // namespace quorvane
