#include "key_edit.h"

#include <QKeyEvent>
#include <QValidator>

namespace quorvane {
namespace {

// The length in UTF-16 units of the text's first code point; 0 if it starts with half a pair.
qsizetype FirstCodePointLength(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const QChar first = text.front();
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) {
        return 2;
    }
    return first.isSurrogate() ? 0 : 1;
}

}  // namespace

class KeyEdit::OneCharacter : public QValidator {
public:
    explicit OneCharacter(const KeyEdit& edit) : QValidator(nullptr), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        const qsizetype first = FirstCodePointLength(input);
        if (input.size() == first) {
            return Acceptable;
        }
        // The box already held a character that this edit does not replace: refuse.
        if (!edit_.staying_.isEmpty() || first == 0) {
            return Invalid;
        }
        input.truncate(first);
        pos = static_cast<int>(first);
        return Acceptable;
    }

private:
    const KeyEdit& edit_;
};

KeyEdit::KeyEdit(QWidget* parent) : QLineEdit(parent) {
    auto* validator = new OneCharacter(*this);
    validator->setParent(this);
    setValidator(validator);
    // Both signals come after an edit has been validated, so staying_ always describes the
    // state the next edit starts from.
    connect(this, &QLineEdit::textChanged, this, &KeyEdit::RememberWhatStays);
    connect(this, &QLineEdit::selectionChanged, this, &KeyEdit::RememberWhatStays);
}

void KeyEdit::RememberWhatStays() {
    staying_ = text();
    if (hasSelectedText()) {
        staying_.remove(selectionStart(), selectedText().size());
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
