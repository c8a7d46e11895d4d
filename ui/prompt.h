#pragma once

// The prompt every search pauses on, and the exit's: a plain message box captioned with the
// program's title, answered only by OK, placed beside the main window's storage table.

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace quorvane {

// Where a prompt goes, and whose it is.
struct PromptPlace {
    // The owner: the prompt's parent and flags are those dialog_placement.h gives its dialogs.
    QWidget& mainWindow;
    // The widget the table is laid out in, and the table's rectangle in it.
    const QWidget& tableArea;
    QRect table;
    // More to keep clear, in desktop coordinates, asked each time the prompt is shown.
    std::function<QList<QRect>()> alsoClear;
};

// Shows `text` in an application-modal box until it is answered (OK, Enter, Esc or the close
// box), clear of the table. `beforeExec` sees the box once it is made, before it is shown (a
// countdown on its OK, for instance).
void ShowPrompt(const QString& text, const PromptPlace& place,
                const std::function<void(QMessageBox&)>& beforeExec = {});

}  // namespace quorvane
