#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>

#include "lesson.h"
#include "step_history.h"
#include "tool_texts.h"

namespace quorvane {

// Going back over a finished search: shows one of its stored steps on the main window's table
// (every address cell's colour and the counter; what stood beside it, for the tools that show
// it, through Beside), steps back and forth, replays
// the search one step per interval without prompts, and shows the table as the last search
// left it again. The interval is also how long a prompt waits while 自動で進める is on.
class StepReview : public QObject {
    Q_OBJECT

public:
    // The speeds offered, in milliseconds per step; the default first.
    static constexpr int kDefaultInterval = tool_texts::kDefaultInterval;
    static constexpr std::array kIntervals = tool_texts::kIntervals;

    // Paints on `table`, the main window's own display, behind the lesson's back: a review is
    // no search. The lesson keeps the steps and what the searches left on the table.
    StepReview(const Lesson& lesson, SearchDisplay& table, QObject* parent = nullptr);

    // The window of the learner's own table, where the steps of its searches are shown.
    void SetOwnTable(SearchDisplay* display) { ownTable_ = display; }

    [[nodiscard]] bool Active() const { return current_.IsStep(); }
    // Whether the step shown is on the learner's own table.
    [[nodiscard]] bool OnOwnTable() const { return Active() && onOwnTable_; }
    [[nodiscard]] StepTag Current() const { return current_; }
    [[nodiscard]] bool Playing() const { return timer_.isActive(); }
    [[nodiscard]] bool CanGoBack() const;
    [[nodiscard]] bool CanGoOn() const;
    [[nodiscard]] int Interval() const { return interval_; }

    // What was shown beside the table at the step shown; empty while no review is shown.
    [[nodiscard]] std::optional<StepHistory::Beside> Beside() const {
        return history_.BesideAt(current_);
    }
    // 「振り返り: ２分探索法「K」 2回目／4回」; empty while no review is shown.
    [[nodiscard]] QString Caption() const;
    // What the last change did to the table, in words, for a screen reader.
    [[nodiscard]] const QString& Changes() const { return changes_; }

    // Shows a step of a finished search; returns false, changing nothing, for any other tag.
    bool Show(StepTag tag);
    void Back();
    void Next();
    // Replays from the step shown (from the first where the last is shown), or pauses.
    void PlayOrPause();
    void SetInterval(int milliseconds);
    // 最新に戻る: the table as the last search left it.
    void End();

signals:
    void Changed();

private:
    void ShowIndex(std::size_t index);
    void PaintPicture(const TablePicture& picture);
    // What the table reviewed shows when no review is shown.
    [[nodiscard]] const TablePicture& Latest() const;

    const Lesson& lesson_;
    const StepHistory& history_;
    SearchDisplay& table_;
    SearchDisplay* ownTable_ = nullptr;
    bool onOwnTable_ = false;  // the step shown is on the learner's table
    StepTag current_;
    TablePicture onTable_;  // what the table shows while a review is shown
    QString changes_;
    QTimer timer_;
    int interval_ = kDefaultInterval;
};

}  // namespace quorvane
