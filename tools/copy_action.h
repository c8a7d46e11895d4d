#pragma once

// The one コピー of the learning tools: Ctrl+C while a tool's list or table has the focus, and
// the same item in its context menu, putting the text the tool gives on the clipboard.

#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace quorvane {

// Adds the action to the view; an empty text leaves the clipboard as it was.
QAction* AddCopyAction(QWidget& view, std::function<QString()> text);

}  // namespace quorvane
