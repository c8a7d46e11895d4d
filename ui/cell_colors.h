#pragma once

// The table's cell colours as the screen shows them, the same for the main window's cells and
// every tool's; the words for them are the engine's (ColorWord, storage_table.h).

#include <QColor>

#include "storage_table.h"

namespace quorvane {

QColor ToQColor(CellColor color);

}  // namespace quorvane
