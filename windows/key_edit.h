#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace quorvane {

// The rule the search key holds to, whatever changes the box: at most one character, one
// Unicode code point, never half of a surrogate pair and never a control character (C0, C1,
// DEL), which would make a key that looks empty. `kept` is what of the box's text the edit
// leaves in place; `proposed` is the whole text after the edit. An edit that adds to a
// character the box keeps is refused (nothing is returned); otherwise the box takes the first
// character of what it was offered, control characters and stray surrogate halves skipped.
std::optional<QString> AdmitKey(QStringView kept, QStringView proposed);

// The input box for the search key. Every way of changing a line edit (typing, pasting,
// dropping, an input method, setText from code or from the accessibility interface, undo)
// passes its validator, which applies AdmitKey. Should anything still get past it, the box
// puts the rule back as soon as its text changes.
class KeyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit KeyEdit(QWidget* parent);

    // Key sequences that belong to the window's menus. A line edit claims several Ctrl keys
    // for editing (Ctrl+V, and Ctrl+U on X11); these it leaves to the menus.
    void SetWindowShortcuts(QList<QKeySequence> shortcuts) {
        windowShortcuts_ = std::move(shortcuts);
    }

    // While held, the box keeps its text whatever asks to change it (typing, pasting, setText
    // from code or from the accessibility interface); it looks as it does otherwise.
    void SetHeld(bool held);

protected:
    bool event(QEvent* event) override;

private:
    class OneCharacter;

    void TextChanged();
    void RememberUnselected();

    // The text after the last change, and what of it the next edit keeps if that edit
    // replaces the selection. Both are brought up to date after every validated change.
    QString held_;
    QString unselected_;
    QList<QKeySequence> windowShortcuts_;
    bool heldFast_ = false;
};

}  // namespace quorvane
