/*
 * Gives a view one copy action for both Ctrl+C and its context menu. The text callback is asked
 * again on every trigger, so what is copied always follows the view's current state.
 */
#include "copy_action.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QWidget>
#include <utility>

#include "design.h"
#include "tool_texts.h"

namespace quorvane {

QAction* AddCopyAction(QWidget& view, std::function<QString()> text) {
    auto* copy = new QAction(FromUtf8(tool_texts::kCopy), &view);
    copy->setShortcut(QKeySequence::Copy);
    // The view's own Ctrl+C would copy one cell or line only.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, &view, [text = std::move(text)] {
        const QString copied = text();
        if (!copied.isEmpty()) {
            QApplication::clipboard()->setText(copied);
        }
    });
    view.addAction(copy);
    // Turns the actions added to the view into its context menu.
    view.setContextMenuPolicy(Qt::ActionsContextMenu);
    return copy;
}

}  // namespace quorvane
