#include "cell_colors.h"

namespace quorvane {

QColor ToQColor(CellColor color) {
    const Rgb rgb = RgbOf(color);
    return {rgb.red, rgb.green, rgb.blue};
}

QString ColorWord(CellColor color) {
    switch (color) {
        case CellColor::Green:
            return QStringLiteral("緑");
        case CellColor::Red:
            return QStringLiteral("赤");
        case CellColor::White:
            break;
    }
    return QStringLiteral("白");
}

}  // namespace quorvane
