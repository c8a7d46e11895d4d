#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>

namespace quorvane {

// The input box for the search key: it holds at most one character, one Unicode code point.
// A maximum length alone counts UTF-16 units and would cut an emoji in half, so a validator
// decides instead: while the box holds a character, anything that would add a second one is
// refused, as a full box refuses typing; text that goes into an empty box (typed, pasted,
// dropped or committed by an input method) keeps its first character.
class KeyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit KeyEdit(QWidget* parent);

    // Key sequences that belong to the window's menus. A line edit claims several Ctrl keys
    // for editing (Ctrl+V, and Ctrl+U on X11); these it leaves to the menus.
    void SetWindowShortcuts(QList<QKeySequence> shortcuts) {
        windowShortcuts_ = std::move(shortcuts);
    }

protected:
    bool event(QEvent* event) override;

private:
    class OneCharacter;

    void RememberWhatStays();

    // What the box keeps of its text if the pending edit replaces the selection.
    QString staying_;
    QList<QKeySequence> windowShortcuts_;
};

}  // namespace quorvane
