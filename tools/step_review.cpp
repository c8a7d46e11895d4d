/*
 * Lets the learner step through a finished search's stored table pictures and replay them on a
 * timer. Back, Next, the timer and ShowIndex all reach Show through a step index within current_'s
 * search. End puts back the latest picture. PaintPicture compares against onTable_ to get the
 * screen-reader text, paints, then records the picture, so onTable_ holds what the painted table
 * shows. Changed follows each visible change.
 */
#include "step_review.h"

#include <QStringList>

#include "cell_colors.h"
#include "design.h"
#include "search_methods.h"
#include "text_style.h"
#include "tool_texts.h"

namespace quorvane {
StepReview::StepReview(const Lesson& lesson, SearchDisplay& table, QObject* parent)
    : QObject(parent), lesson_(lesson), history_(lesson.History()), table_(table) {
    // Each tick moves one step. At the last step the timer stops itself, and Changed reports that
    // playing ended.
    connect(&timer_, &QTimer::timeout, this, [this] {
        Next();
        if (!CanGoOn()) {
            timer_.stop();
            emit Changed();
        }
    });
}

bool StepReview::CanGoBack() const {
    const std::optional<std::size_t> index = history_.IndexOf(current_);
    return index && *index > 0;
}

bool StepReview::CanGoOn() const {
    const std::optional<std::size_t> index = history_.IndexOf(current_);
    // The last step is at steps.size() - 1, so with 4 steps an index of 3 cannot go on.
    return index && *index + 1 < history_.Find(current_.search)->steps.size();
}

QString StepReview::Caption() const {
    const StepHistory::Search* search = history_.Find(current_.search);
    if (!Active() || search == nullptr) {
        return {};
    }
    return FromUtf8(tool_texts::ReviewCaption(*search, current_.probe));
}

bool StepReview::Show(StepTag tag) {
    const StepHistory::Search* search = history_.Find(tag.search);
    // Nothing while a search runs: the table is that search's (a screen reader can select a
    // line even while a prompt waits).
    const bool searching = !history_.Searches().empty() && !history_.Searches().back().finished;
    if (search == nullptr || !search->finished || searching) {
        return false;
    }
    // A search of the learner's table is shown on its window, while that table is there.
    const bool own = search->table != 0;
    if (own && (ownTable_ == nullptr || search->table != lesson_.OwnTableNumber())) {
        return false;
    }
    const std::optional<TablePicture> picture = history_.Picture(tag);
    if (!picture) {
        return false;
    }
    if (Active() && tag == current_) {
        return true;  // a click both moves and selects: say once what changed
    }
    if (Active() && own != onOwnTable_) {
        PaintPicture(Latest());  // the other table as its last search left it
    }
    // Starting a review or switching tables resets onTable_ to that table's latest picture, so the
    // change text describes what the table really showed.
    if (!Active() || own != onOwnTable_) {
        onOwnTable_ = own;
        onTable_ = Latest();
    }
    current_ = tag;
    PaintPicture(*picture);
    emit Changed();
    return true;
}

void StepReview::ShowIndex(std::size_t index) {
    const StepHistory::Search* search = history_.Find(current_.search);
    if (search != nullptr && index < search->steps.size()) {
        Show({current_.search, search->steps[index].probe});
    }
}

void StepReview::Back() {
    if (CanGoBack()) {
        ShowIndex(*history_.IndexOf(current_) - 1);
    }
}

void StepReview::Next() {
    if (CanGoOn()) {
        ShowIndex(*history_.IndexOf(current_) + 1);
    }
}

void StepReview::PlayOrPause() {
    if (Playing()) {
        timer_.stop();
        emit Changed();
        return;
    }
    if (!Active()) {
        return;
    }
    if (!CanGoOn()) {
        // From the last step, play starts again at the first.
        ShowIndex(0);
    }
    timer_.start(interval_);
    emit Changed();
}

void StepReview::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    if (Playing()) {
        // Restarting applies the new interval from the next tick.
        timer_.start(interval_);
    }
    emit Changed();
}

void StepReview::End() {
    timer_.stop();
    if (!Active()) {
        return;
    }
    // Clearing current_ makes Active false, while onOwnTable_ still picks which table gets its
    // latest picture back.
    current_ = {};
    PaintPicture(Latest());
    emit Changed();
}

const TablePicture& StepReview::Latest() const {
    return onOwnTable_ ? lesson_.ShownOnOwnTable() : lesson_.Shown();
}

void StepReview::PaintPicture(const TablePicture& picture) {
    // The changes are worked out against the old picture before onTable_ is overwritten.
    changes_ = FromUtf8(tool_texts::ReviewChanges(onTable_, picture));
    Paint(picture, onTable_, onOwnTable_ ? *ownTable_ : table_);
    onTable_ = picture;
}

}  // namespace quorvane
