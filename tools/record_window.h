#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace quorvane {

class ReviewBar;
class SearchRecord;
class StepReview;

// "探索の記録": the record of the searches, one line per item, oldest first. Modeless, so it
// follows the searches live; it only shows the record, which the main window keeps whether the
// window is open or not. Closing destroys the window; the record stays.
class RecordWindow : public QDialog {
    Q_OBJECT

public:
    // The caption, which is also the menu item's text.
    static inline const QString kCaption = QStringLiteral("探索の記録");

    RecordWindow(SearchRecord& record, StepReview& review, QWidget* parent);

    // Shows the lines the record has gained since, or starts over after a clear.
    void ShowNewLines();

protected:
    // Esc goes back to the latest table while a step is reviewed, and closes otherwise.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void cmdCopy_Click();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdClose_Click();

private:
    // The lines selected, each with its line end, as Ctrl+C copies them.
    [[nodiscard]] QString SelectedLines() const;
    // A line chosen: its step, where it tells one of a finished search, goes on the table.
    void ReviewLine(int row);
    // The line of the step under review becomes the current one.
    void FollowReview();

    SearchRecord& record_;
    StepReview& review_;

    // In the order they appear on screen.
    QListWidget* lstRecord;
    QWidget* reviewPlace;
    ReviewBar* reviewBar = nullptr;  // with the first review
    QPushButton* cmdCopy;
    QPushButton* cmdSave;
    QPushButton* cmdClear;
    QPushButton* cmdClose;
};

}  // namespace quorvane
