#pragma once

// The table's cell colours as the screen shows them and as words say them, the same for the
// main window's cells, their accessible descriptions and the step review's captions.

#include <QColor>
#include <QString>

#include "storage_table.h"

namespace quorvane {

QColor ToQColor(CellColor color);

// 「緑」, 「赤」 or 「白」.
QString ColorWord(CellColor color);

}  // namespace quorvane
