#pragma once

// Where the main window's modal dialogs (the prompts among them) appear: beside the storage
// table, never over it, since the learner answers them while looking at the table.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace quorvane {

// The top-left corner of a dialog's frame of size `frame` (title bar and borders included),
// given the table's rectangle, the main window's frame and the available geometry of every
// screen, all in desktop coordinates. First choice: right of the table, vertically centred on
// it (it may reach past the main window's right edge); then left of the main window; then
// below it, then above it; always wholly on the screen that holds the main window. Where none
// of those fits, the one on that screen that covers least of the table. `alsoClear` are more
// rectangles to keep clear where there is room (a line the learner reads meanwhile): along
// each side the dialog then slides past them.
QPoint PositionClearOf(QSize frame, QRect table, QRect mainWindow, const QList<QRect>& screens,
                       const QList<QRect>& alsoClear = {});

// Places `dialog` by PositionClearOf each time it is shown, before the window system sees it, so
// that a window manager takes the position as the program's own. `table` is a rectangle in
// `owner`'s coordinates. Call once, before the first show() or exec(); it lasts as long as
// the dialog. `alsoClear`, asked each time, gives more rectangles to keep clear, in desktop
// coordinates. On Wayland the compositor places dialogs, and this does nothing there.
void KeepClearOf(QWidget& dialog, const QWidget& owner, QRect table,
                 std::function<QList<QRect>()> alsoClear = {});

// The flags of a dialog the learner must answer (a prompt, a question): a title and a close
// box, nothing to minimise or maximise it with.
Qt::WindowFlags AnswerableDialogFlags();

// The parent such a dialog of `mainWindow` takes. On X11 none: the dialog is then transient for
// the whole application, and a window manager that minimises it anyway (openbox offers the
// button whatever the flags say, and minimises a dialog's parent with it) takes no other window
// along. Elsewhere the main window, by which the compositor then places the dialog.
QWidget* AnswerableDialogParent(QWidget& mainWindow);

// Makes `window`, a top-level window, no larger than the available area of its screen (down to
// its minimum size) and moves it wholly onto that area, frame included: a window the program
// does not place itself (a file dialog, a detached panel) on a small or high-DPI screen.
void FitOnScreen(QWidget& window);
// Does the same each time `window` is shown or resized. Call once; it lasts as long as the
// window. On Wayland the compositor places windows, and this only sizes.
void KeepOnScreen(QWidget& window);

// On Wayland, shows `window` (an explanation, About, the detached panel) as a window of its
// own rather than a child of the main window, each time it is shown: weston gives the keyboard
// to a window's newest child whenever the window itself is clicked, so that with such a child
// open a click in the main window's key box left typing in the child. Elsewhere nothing. Call
// once; it lasts as long as the window.
void StandAloneOnWayland(QWidget& window);

// Brings `dialog` straight back whenever it is minimised, so the question never hides while
// the program waits for its answer. Call once; it lasts as long as the dialog.
void KeepInView(QWidget& dialog);

}  // namespace quorvane
