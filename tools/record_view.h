#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include "design.h"
#include "tool_texts.h"

class QLabel;
class QPushButton;

namespace quorvane {

class RecordList;
class ReviewBar;
class Lesson;
class OneRule;
class SearchRecord;
class StepReview;

// "探索の記録", a tab of the learning panel: the record of the searches, one line per item,
// oldest first, following the searches live. It only shows the record, which the learning tools
// keep whether the panel is open or not.
class RecordView : public QWidget {
    Q_OBJECT

public:
    // The caption: the tab's text, the menu item's and the view's accessible name.
    static inline const QString kCaption = FromUtf8(tool_texts::kRecordCaption);

    // クリア acts only while `rule` lets it.
    RecordView(Lesson& lesson, StepReview& review, OneRule& rule, QWidget* parent);

    // Shows the lines the record has gained since, or starts over after a clear.
    void ShowNewLines();

    // Where the newest line is, in desktop coordinates, while the learner can see it; else
    // empty. A prompt keeps clear of it.
    [[nodiscard]] QRect NewestLineOnScreen() const;

protected:
    // Esc goes back to the latest table while a step is reviewed.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void cmdCopy_Click();
    void cmdSave_Click();
    void cmdClear_Click();

private:
    // The lines selected, each with its line end, as Ctrl+C copies them.
    [[nodiscard]] QString SelectedLines() const;
    // A line chosen: its step, where it tells one of a finished search, goes on the table.
    void ReviewLine(int row);
    // The line of the step under review becomes the current one.
    void FollowReview();

    class Lines;

    Lesson& lesson_;
    const SearchRecord& record_;
    StepReview& review_;
    OneRule& rule_;
    Lines* lines_;
    bool following_ = false;  // the view follows the record or the review: no choice of a step

    // In the order they appear on screen.
    RecordList* lstRecord;
    QLabel* lblTotal;  // the predictions' running total
    QWidget* reviewPlace;
    ReviewBar* reviewBar = nullptr;  // with the first review
    QPushButton* cmdCopy;
    QPushButton* cmdSave;
    QPushButton* cmdClear;
};

}  // namespace quorvane
