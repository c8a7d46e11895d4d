/*
 * Draws, for the collision way last set, the average probe counts against the load factor α. It
 * shows a legend, a grid with probe labels on the left and α from 0 to 1 below, the formula curves
 * dashed, and the measured averages as solid polylines with circles for stored keys and squares
 * for missing ones. Averages() measures a way on its first use and keeps the result in measured_,
 * so Paint and Table read the same cached vector. SetCollision only records the way and repaints;
 * measuring waits for the next paint or Table call.
 */
#include "collision_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "chart_style.h"
#include "design.h"

namespace quorvane {
namespace {

const QString kAlphaTitle = QStringLiteral("負荷率 α");
const QString kProbesTitle = QStringLiteral("平均の探索回数");
const QString kStored = QStringLiteral("見つかるとき");
const QString kMissing = QStringLiteral("見つからないとき");
const QString kMeasured = QStringLiteral("（測定、実線）");
const QString kFormula = QStringLiteral("式（破線）");
// Okabe and Ito's blue and vermilion: told apart by most colour-blind readers, and the two
// series differ in their points' shape too.
const QColor kStoredColor{0, 114, 178};
const QColor kMissingColor{213, 94, 0};
// Points along each formula's curve.
constexpr int kCurveSteps = 200;

// Draws one point, a square or a circle, filled in the series colour and outlined in the text
// colour. It changes the painter's pen and brush without restoring them, so callers set the pen
// again before drawing anything more.
void DrawPoint(QPainter& painter, QPointF centre, qreal size, bool square, const QColor& color,
               const QPalette& palette) {
    const qreal half = size / 2;
    painter.setPen(QPen(palette.color(QPalette::Text), 1));
    painter.setBrush(color);
    if (square) {
        painter.drawRect(QRectF(centre.x() - half, centre.y() - half, size, size));
    } else {
        painter.drawEllipse(centre, half, half);
    }
}

}  // namespace

// StrongFocus lets the chart take the keyboard, so PaintOnScreen draws its focus frame. The opaque
// attribute holds because Paint fills the whole widget with the base colour before anything else.
CollisionChart::CollisionChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CollisionChart"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("負荷率と平均の探索回数のグラフ"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CollisionChart::SetCollision(Collision collision) {
    collision_ = collision;
    setAccessibleDescription(
        QStringLiteral("横軸は負荷率 α、縦軸は%1の平均の探索回数。見つかるとき（丸）と見つから"
                       "ないとき（四角）の測定値を実線で結び、%2")
            .arg(FromUtf8(CollisionName(collision)), FromUtf8(FormulaText(collision))));
    update();
}

// Looks the way up in measured_ and measures only on a miss, so each way is measured at most once
// per chart. The returned reference stays valid after later inserts, since a std::map never moves
// its elements.
const std::vector<AverageProbes>& CollisionChart::Averages() {
    auto found = measured_.find(collision_);
    if (found == measured_.end()) {
        found = measured_.emplace(collision_, MeasureAverages(collision_)).first;
    }
    return found->second;
}

QString CollisionChart::Table() {
    QString text;
    for (const AverageProbes& average : Averages()) {
        text +=
            QStringLiteral("α = %1: 見つかるとき %2 回（式 %3）、見つからないとき %4 回（式 %5）\n")
                .arg(average.alpha, 0, 'f', 1)
                .arg(average.stored, 0, 'f', 2)
                .arg(average.storedFormula, 0, 'f', 2)
                .arg(average.missing, 0, 'f', 2)
                .arg(average.missingFormula, 0, 'f', 2);
    }
    return text;
}

QSize CollisionChart::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 24, line * 16};
}

QSize CollisionChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 14, line * 10};
}

void CollisionChart::paintEvent(QPaintEvent* /*event*/) {
    chart::PaintOnScreen(*this, [this](QPainter& painter, QSizeF size, const QPalette& colors) {
        Paint(painter, size, colors);
    });
}

// Lays the chart out from the top, with y as the running cursor: legend rows, the probe axis
// title, then the plot, whose top depends on how many legend rows fitted. It works on any painter
// and palette, so the same code serves the screen and a saved picture.
void CollisionChart::Paint(QPainter& painter, QSizeF size, const QPalette& colors) {
    const std::vector<AverageProbes>& averages = Averages();
    painter.fillRect(QRectF(QPointF(), size), colors.color(QPalette::Base));
    const QColor text = colors.color(QPalette::Text);
    const QFontMetricsF metrics(font());
    const qreal line = std::ceil(metrics.height());
    const qreal pad = std::round(line / 2);
    const qreal tick = std::round(line / 3);

    // The legend: one row per series kind.
    qreal y = pad;
    const qreal swatch = std::round(line * 1.6);
    // Draws one legend entry at x on the current row y, which it captures by reference. It returns
    // the x where a next entry may start: past the label, plus one line of gap.
    const auto legend = [&](qreal x, const QString& name, const QColor& color, bool square) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 2));
        painter.drawLine(QPointF(x, y + line / 2), QPointF(x + swatch, y + line / 2));
        DrawPoint(painter, QPointF(x + swatch / 2, y + line / 2), line / 2, square, color, colors);
        painter.setPen(text);
        const QString label = name + kMeasured;
        painter.drawText(QRectF(x + swatch + tick, y, chart::TextWidth(metrics, label), line),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        return x + swatch + tick + chart::TextWidth(metrics, label) + line;
    };
    qreal x = legend(pad, kStored, kStoredColor, false);
    // The second entry moves to a new row when not even a width of two swatches fits after the
    // first; its label's width is not part of this check.
    if (x + swatch * 2 > size.width()) {
        x = pad;
        y += line;
    }
    legend(x, kMissing, kMissingColor, true);
    y += line;
    painter.setPen(QPen(text, 2, Qt::DashLine));
    painter.drawLine(QPointF(pad, y + line / 2), QPointF(pad + swatch, y + line / 2));
    painter.setPen(text);
    painter.drawText(QRectF(pad + swatch + tick, y, chart::TextWidth(metrics, kFormula), line),
                     Qt::AlignLeft | Qt::AlignVCenter, kFormula);
    y += line + tick;
    painter.drawText(QRectF(pad, y, chart::TextWidth(metrics, kProbesTitle), line),
                     Qt::AlignLeft | Qt::AlignVCenter, kProbesTitle);
    y += line;

    // The ranges: α from 0 to 1, probes up to a whole number above every figure.
    double highest = 1;
    for (const AverageProbes& average : averages) {
        highest = std::max({highest, average.stored, average.missing, average.storedFormula,
                            average.missingFormula});
    }
    // The grid step grows with the largest value, and the top is rounded up to a whole step. For
    // example, 3.2 gives step 0.5 and top 3.5, 12.3 gives step 2 and top 14, and 47 gives step 10
    // and top 50. Because highest starts at 1, an empty list still gives a top of 1.
    const double step = highest <= 5 ? 0.5 : highest <= 20 ? 2 : 10;
    const double top = std::ceil(highest / step) * step;
    const qreal labelWidth = chart::TextWidth(metrics, QString::number(top));
    const QRectF plot(pad + labelWidth + tick, y + tick, 0, 0);
    // Below the area there is room for two lines, the α labels and the α title, plus the padding.
    // When the widget is too small for any area, only the legend is drawn.
    const QRectF area(plot.left(), plot.top(), size.width() - pad - plot.left(),
                      size.height() - 2 * line - pad - plot.top());
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    // Maps α in 0..1 across the area and probes from 0 at the bottom to top at the top; values
    // above top are held on the top edge.
    const auto at = [&](double alpha, double probes) {
        return QPointF(area.left() + alpha * area.width(),
                       area.bottom() - std::min(probes, top) / top * area.height());
    };

    // The grid and the axes' labels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor grid = chart::Blend(colors.color(QPalette::Base), text, 0.2);
    // lround keeps a quotient such as 3.5 / 0.5 from landing just below 7 and losing the top grid
    // line.
    const int gridLines = static_cast<int>(std::lround(top / step));
    for (int row = 0; row <= gridLines; ++row) {
        const double probes = row * step;
        const qreal gy = at(0, probes).y();
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), gy), QPointF(area.right(), gy));
        painter.setPen(text);
        painter.drawText(QRectF(pad, gy - line / 2, labelWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(probes));
    }
    // Eleven ticks, one at each tenth of α. Only the even ones are labelled (0, 0.2 … 1), so
    // labels two lines wide do not collide.
    for (int tenths = 0; tenths <= 10; ++tenths) {
        const QPointF foot = at(tenths / 10.0, 0);
        painter.setPen(text);
        painter.drawLine(foot, foot + QPointF(0, tick));
        if (tenths % 2 == 0) {
            painter.drawText(QRectF(foot.x() - line, foot.y() + tick, 2 * line, line),
                             Qt::AlignCenter, QString::number(tenths / 10.0));
        }
    }
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawText(QRectF(area.left(), area.bottom() + tick + line, area.width(), line),
                     Qt::AlignCenter, kAlphaTitle);

    // The formulas dashed, then the measured points joined.
    painter.save();
    // The clip reaches one pixel above and to the right of the area, so lines running along its
    // top and right edges are not cut in half.
    painter.setClipRect(area.adjusted(0, -1, 1, 0));
    painter.setRenderHint(QPainter::Antialiasing);
    // The curves stop at the last measured α, so they span the same range as the points; with no
    // figures they run to 1.
    const double last = averages.empty() ? 1.0 : averages.back().alpha;
    // Samples the formula at kCurveSteps + 1 evenly spaced α values, 201 points from 0 to last,
    // and strokes them as one dashed path.
    const auto curve = [&](const QColor& color, auto formula) {
        QPainterPath path;
        for (int i = 0; i <= kCurveSteps; ++i) {
            const double alpha = last * i / kCurveSteps;
            const QPointF point = at(alpha, formula(collision_, alpha));
            if (i == 0) {
                path.moveTo(point);
            } else {
                path.lineTo(point);
            }
        }
        painter.setPen(QPen(color, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    curve(kStoredColor, StoredFormula);
    curve(kMissingColor, MissingFormula);
    // Joins the measured values in list order with a solid line, then draws each point on top of
    // that line.
    const auto series = [&](const QColor& color, bool square, auto value) {
        QPolygonF points;
        for (const AverageProbes& average : averages) {
            points << at(average.alpha, value(average));
        }
        painter.setPen(QPen(color, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points);
        for (const QPointF& point : points) {
            DrawPoint(painter, point, line / 2, square, color, colors);
        }
    };
    series(kStoredColor, false, [](const AverageProbes& a) { return a.stored; });
    series(kMissingColor, true, [](const AverageProbes& a) { return a.missing; });
    painter.restore();
}

}  // namespace quorvane
