#include "chart_style.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "design.h"
#include "save_file.h"

namespace quorvane::chart {
namespace {

// Hatch lines: their width and distance, in pixels.
constexpr qreal kHatchWidth = 1.5;
constexpr qreal kHatchSpacing = 4.5;

const QString kNotPng = QStringLiteral("PNG 形式に変換できませんでした。");
// A saved picture's longest side: sharp on paper and a projector, and never the memory and time
// a picture of a huge window would take.
constexpr int kLongestImageSide = 4096;

}  // namespace

// Rounds a rectangle's edges to whole device pixels, so that fills have no blurred edge.
QRectF Snap(const QRectF& rect, qreal ratio) {
    const auto snap = [ratio](qreal v) { return std::round(v * ratio) / ratio; };
    return QRectF(QPointF(snap(rect.left()), snap(rect.top())),
                  QPointF(snap(rect.right()), snap(rect.bottom())));
}

// The colour a share of the way from one colour to another.
QColor Blend(const QColor& from, const QColor& to, qreal share) {
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// A bar or a legend swatch: an outline in the text colour, the method's colour inside, and its
// pattern cut out in the background colour.
void DrawBar(QPainter& painter, const QRectF& rect, SearchMethod method, const QPalette& palette,
             qreal ratio) {
    const QRectF outer = Snap(rect, ratio);
    if (outer.height() <= 0 || outer.width() <= 0) {
        return;
    }
    const MethodStyle style = StyleOf(method);
    painter.fillRect(outer, palette.color(QPalette::Text));
    const QRectF inner = Snap(outer.adjusted(1, 1, -1, -1), ratio);
    if (inner.height() <= 0 || inner.width() <= 0) {
        return;
    }
    painter.fillRect(inner, style.color);
    if (style.hatch == Hatch::None) {
        return;
    }
    painter.save();
    painter.setClipRect(inner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Base), kHatchWidth, Qt::SolidLine, Qt::FlatCap));
    // Lines start from the bar's foot, so that bars of one method show the same stripes.
    if (style.hatch == Hatch::Diagonal) {
        const qreal rise = inner.height();
        const int lines = static_cast<int>(std::ceil((inner.width() + rise) / kHatchSpacing));
        for (int i = 0; i < lines; ++i) {
            const qreal x = inner.left() - rise + i * kHatchSpacing;
            painter.drawLine(QPointF(x, inner.bottom()), QPointF(x + rise, inner.top()));
        }
    } else {
        const int lines = static_cast<int>(std::ceil(inner.height() / kHatchSpacing - 0.5));
        for (int i = 0; i < lines; ++i) {
            const qreal y = inner.bottom() - kHatchSpacing / 2 - i * kHatchSpacing;
            painter.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
        }
    }
    painter.restore();
}

// The room a line of text needs as drawText lays it out: its advance, widened where a glyph
// overhangs it.
qreal TextWidth(const QFontMetricsF& metrics, const QString& text) {
    return std::ceil(std::max(metrics.horizontalAdvance(text),
                              metrics.boundingRect(QRectF(), Qt::AlignLeft, text).width()));
}

void DrawMarker(QPainter& painter, QPointF centre, qreal size, SearchMethod method,
                const QPalette& palette) {
    const MethodStyle style = StyleOf(method);
    const qreal half = size / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Text), 1));
    painter.setBrush(style.color);
    switch (style.marker) {
        case Marker::Circle:
            painter.drawEllipse(centre, half, half);
            break;
        case Marker::Square:
            painter.drawRect(QRectF(centre.x() - half, centre.y() - half, size, size));
            break;
        case Marker::Triangle:
            painter.drawPolygon(QPolygonF{QPointF(centre.x(), centre.y() - half),
                                          QPointF(centre.x() + half, centre.y() + half),
                                          QPointF(centre.x() - half, centre.y() + half)});
            break;
    }
    painter.restore();
}

QPalette Paper(QPalette palette) {
    palette.setColor(QPalette::Text, design::kBlack);
    palette.setColor(QPalette::Base, design::kWhite);
    return palette;
}

qreal SaveRatio(const QWidget& chart, QSizeF size) {
    const qreal longest = std::max(size.width(), size.height());
    return std::min(std::max(chart.devicePixelRatioF(), 2.0),
                    kLongestImageSide / std::max(longest, 1.0));
}

void PaintOnScreen(QWidget& chart, const PaintChart& paint) {
    QStylePainter painter(&chart);
    paint(painter, chart.size(), chart.palette());
    if (chart.hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(&chart);
        option.backgroundColor = chart.palette().color(QPalette::Base);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

QImage PaperImage(const QWidget& chart, QSizeF size, qreal devicePixelRatio,
                  const PaintChart& paint) {
    const QSize pixels = (size * devicePixelRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paint(painter, size, Paper(chart.palette()));
    return image;
}

bool SavePng(QWidget* parent, const QString& title, const QString& path, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        ReportNotSaved(parent, title, path, kNotPng);
        return false;
    }
    return SaveFile(parent, title, path, png);
}

}  // namespace quorvane::chart
