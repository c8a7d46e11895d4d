#include "step_review.h"

#include <QStringList>

#include "cell_colors.h"
#include "design.h"
#include "search_methods.h"
#include "text_style.h"

namespace quorvane {
namespace {

// 「アドレス 13 が赤、6 が白。探索回数 2」: the cells whose colour changed, by colour.
QString Described(const TablePicture& from, const TablePicture& to) {
    QStringList parts;
    for (const CellColor color : {CellColor::Red, CellColor::Green, CellColor::White}) {
        QStringList addresses;
        for (int address = kFirstAddress; address <= static_cast<int>(to.colors.size());
             ++address) {
            if (to.Color(address) == color &&
                (address > static_cast<int>(from.colors.size()) || from.Color(address) != color)) {
                addresses.append(QString::number(address));
            }
        }
        if (!addresses.isEmpty()) {
            parts.append(addresses.join(QStringLiteral("・")) + QStringLiteral(" が") +
                         FromUtf8(ColorWord(color)));
        }
    }
    QString text = parts.isEmpty() ? QStringLiteral("色の変化なし")
                                   : QStringLiteral("アドレス ") + parts.join(QStringLiteral("、"));
    return text + QStringLiteral("。探索回数 ") +
           (to.counter.empty() ? QStringLiteral("なし") : FromUtf8(to.counter));
}

}  // namespace

StepReview::StepReview(const Lesson& lesson, SearchDisplay& table, QObject* parent)
    : QObject(parent), lesson_(lesson), history_(lesson.History()), table_(table) {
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
    return index && *index + 1 < history_.Find(current_.search)->steps.size();
}

QString StepReview::Caption() const {
    const StepHistory::Search* search = history_.Find(current_.search);
    if (!Active() || search == nullptr) {
        return {};
    }
    const QString step = current_.probe == StepTag::kResultStep
                             ? QStringLiteral("結果")
                             : QStringLiteral("%1回目").arg(current_.probe);
    return QStringLiteral("振り返り: %1%2 %3／%4回")
        .arg(FromUtf8(MethodName(search->method)), FromUtf8(text_style::Quoted(search->key)), step)
        .arg(search->probes);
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
        ShowIndex(0);
    }
    timer_.start(interval_);
    emit Changed();
}

void StepReview::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    if (Playing()) {
        timer_.start(interval_);
    }
    emit Changed();
}

void StepReview::End() {
    timer_.stop();
    if (!Active()) {
        return;
    }
    current_ = {};
    PaintPicture(Latest());
    emit Changed();
}

const TablePicture& StepReview::Latest() const {
    return onOwnTable_ ? lesson_.ShownOnOwnTable() : lesson_.Shown();
}

void StepReview::PaintPicture(const TablePicture& picture) {
    changes_ = Described(onTable_, picture);
    Paint(picture, onTable_, onOwnTable_ ? *ownTable_ : table_);
    onTable_ = picture;
}

}  // namespace quorvane
