/*
 * Turns the engine's cell colours into Qt colours for painting.
 */
#include "cell_colors.h"

namespace quorvane {

QColor ToQColor(CellColor color) {
    const Rgb rgb = RgbOf(color);
    return {rgb.red, rgb.green, rgb.blue};
}

}  // namespace quorvane
