#include "key_edit.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace quorvane {
namespace {

// Whether `edit` is `kept` with something put in: kept's start still leads it and kept's end
// still closes it. Offsets are UTF-16 units, as every path reports them, so text inserted
// between the halves of a surrogate pair counts as inserted too.
bool AddsTo(QStringView kept, QStringView edit) {
    if (kept.isEmpty() || edit.size() <= kept.size()) {
        return false;
    }
    const auto lead = std::mismatch(kept.begin(), kept.end(), edit.begin()).first - kept.begin();
    const QStringView rest = kept.sliced(lead);
    const auto close =
        std::mismatch(rest.rbegin(), rest.rend(), edit.rbegin()).first - rest.rbegin();
    return lead + close == kept.size();
}

// The first whole character of the text that is not a control character (Unicode category
// Cc: C0, DEL and C1, all in the BMP); an empty string if there is none.
QString FirstCharacter(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            return text.sliced(i, 2).toString();
        }
        if (!c.isSurrogate() && c.category() != QChar::Other_Control) {
            return QString(c);
        }
    }
    return {};
}

}  // namespace

std::optional<QString> AdmitKey(QStringView kept, QStringView proposed) {
    if (AddsTo(kept, proposed)) {
        return std::nullopt;
    }
    return FirstCharacter(proposed);
}

class KeyEdit::OneCharacter : public QValidator {
public:
    explicit OneCharacter(const KeyEdit& edit) : QValidator(nullptr), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        if (edit_.heldFast_) {
            input = edit_.held_;  // a setText, the one edit a read-only box still lets through
            pos = std::min(pos, static_cast<int>(input.size()));
            return Acceptable;
        }
        // setText clears the undo history, while an edit made in the box always leaves
        // something to undo. A setText (from code, or from the accessibility interface,
        // whose inserts and deletes arrive as one) replaces the whole text.
        const bool wholeText = !edit_.isUndoAvailable();
        const std::optional<QString> admitted =
            AdmitKey(wholeText ? edit_.held_ : edit_.unselected_, input);
        if (!admitted) {
            if (!wholeText) {
                return Invalid;  // the box undoes the edit, as a full box does
            }
            input = edit_.held_;  // setText cannot be undone: give back what the box held
        } else {
            input = *admitted;
        }
        pos = std::min(pos, static_cast<int>(input.size()));
        return Acceptable;
    }

private:
    const KeyEdit& edit_;
};

KeyEdit::KeyEdit(QWidget* parent) : QLineEdit(parent) {
    auto* validator = new OneCharacter(*this);
    validator->setParent(this);
    setValidator(validator);
    // Both signals come after an edit has been validated, so held_ and unselected_ always
    // describe the state the next edit starts from.
    connect(this, &QLineEdit::textChanged, this, &KeyEdit::TextChanged);
    connect(this, &QLineEdit::selectionChanged, this, &KeyEdit::RememberUnselected);
}

void KeyEdit::SetHeld(bool held) {
    heldFast_ = held;
    setReadOnly(held);
}

void KeyEdit::TextChanged() {
    const QString now = text();
    if (heldFast_ && now != held_) {
        setText(held_);
        return;
    }
    if (AdmitKey({}, now) != now) {
        // Something got past the validator: put the rule back at once. (Listeners connected
        // after this one then hear the mended text before the stray one: read text().)
        setText(AdmitKey(held_, now).value_or(held_));
        return;
    }
    held_ = now;
    RememberUnselected();
}

void KeyEdit::RememberUnselected() {
    unselected_ = text();
    if (hasSelectedText()) {
        unselected_.remove(selectionStart(), selectedText().size());
    }
}

bool KeyEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (windowShortcuts_.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();  // let the shortcut reach the menu
            return true;
        }
    }
    return QLineEdit::event(event);
}

}  // namespace quorvane
