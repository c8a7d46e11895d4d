#pragma once

// What the learning tools' charts share: how each method is drawn (its colour and fill
// pattern, so that the charts read without colour too), drawing on whole device pixels, and
// the light picture a chart is saved as.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>

#include "search_observer.h"

class QFontMetricsF;
class QPainter;
class QWidget;

namespace quorvane::chart {

// The captions of the two views a chart tool offers of its figures.
inline const QString kGraphTab = QStringLiteral("グラフ");
inline const QString kTableTab = QStringLiteral("表");

enum class Hatch : std::uint8_t { None, Diagonal, Horizontal };
// The shape a method's points take on a line chart.
enum class Marker : std::uint8_t { Circle, Square, Triangle };

// How a method looks in a chart: the colours are Okabe and Ito's, told apart by most colour-blind
// readers, and each method has a fill pattern and a point's shape of its own as well.
struct MethodStyle {
    QColor color;
    Hatch hatch;
    const char* hatchName;  // for the chart's description
    Marker marker;
    const char* markerName;
};

inline MethodStyle StyleOf(SearchMethod method) {
    switch (method) {
        case SearchMethod::Binary:
            return {QColor(230, 159, 0), Hatch::Diagonal, "斜線", Marker::Square, "四角"};
        case SearchMethod::Hash:
            return {QColor(0, 158, 115), Hatch::Horizontal, "横線", Marker::Triangle, "三角"};
        case SearchMethod::Linear:
            break;
    }
    return {QColor(0, 114, 178), Hatch::None, "塗りつぶし", Marker::Circle, "丸"};
}

// Rounds a rectangle's edges to whole device pixels, so that fills have no blurred edge.
QRectF Snap(const QRectF& rect, qreal ratio);
// The colour a share of the way from one colour to another.
QColor Blend(const QColor& from, const QColor& to, qreal share);
// A bar or a legend swatch: an outline in the text colour, the method's colour inside, and its
// pattern cut out in the background colour.
void DrawBar(QPainter& painter, const QRectF& rect, SearchMethod method, const QPalette& palette,
             qreal ratio);
// The room a line of text needs as drawText lays it out: its advance, widened where a glyph
// overhangs it.
qreal TextWidth(const QFontMetricsF& metrics, const QString& text);
// A method's point on a line chart, centred on `centre`, `size` across.
void DrawMarker(QPainter& painter, QPointF centre, qreal size, SearchMethod method,
                const QPalette& palette);

// The light design colours a saved chart is drawn in, whatever the desktop's theme.
QPalette Paper(QPalette palette);
// The device pixel ratio a chart of this size, drawn by this widget, is saved at: as sharp as on
// this screen, never coarser than twice the design size, never too large.
qreal SaveRatio(const QWidget& chart, QSizeF size);
// How a chart draws itself on a painter of a size in the given colours.
using PaintChart = std::function<void(QPainter&, QSizeF, const QPalette&)>;
// Paints `chart` on screen in its own colours, with the focus frame while it has the keyboard.
void PaintOnScreen(QWidget& chart, const PaintChart& paint);
// The chart at a size as a picture for paper: the light colours, at the device pixel ratio given.
QImage PaperImage(const QWidget& chart, QSizeF size, qreal devicePixelRatio,
                  const PaintChart& paint);

// Writes the picture to a PNG file, whole or not at all; says what failed in a message box.
bool SavePng(QWidget* parent, const QString& title, const QString& path, const QImage& image);

}  // namespace quorvane::chart
