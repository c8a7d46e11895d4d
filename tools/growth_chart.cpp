/*
 * Plots the largest measured probe count against data size, with one marked line per size method
 * and dashed N and log₂N + 1 guides. Keys run on a log axis of whole decades around fewest_ to
 * most_; probes run on a log or an even scale. LayOut turns the font and a given size into a
 * Geometry holding every position, and Paint only draws that Geometry. The same code therefore
 * serves paintEvent on screen and Image for export. Refresh and SetLogarithmic change the ranges
 * or the scale, then renew the accessible description and repaint.
 */
#include "growth_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "chart_style.h"
#include "design.h"
#include "size_texts.h"
#include "text_style.h"

namespace quorvane {
namespace {

const QString kProbesTitle = QStringLiteral("いちばん多い探索回数");
const QString kKeysTitle = QStringLiteral("データの個数（対数目盛）");
const QString kAccessibleName = QStringLiteral("データの大きさと探索回数のグラフ");
// Points along each guide: enough for a smooth curve on the widest screen.
constexpr int kGuideSteps = 120;

QString Grouped(double number) {
    // Rounds before grouping, so a value such as pow(10, 5) that lands just below 100000 still
    // prints as exactly 100,000.
    return FromUtf8(text_style::Grouped(static_cast<std::int64_t>(std::llround(number))));
}

// The smallest of 1, 2 and 5 times a power of ten that is at least `value`.
double NiceStep(double value) {
    // For 37, the power is 10 and the steps 10 and 20 fall short, so the result is 50; values
    // below 1 are treated as 1.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(value, 1.0))));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value) {
            return step * power;
        }
    }
    return 10 * power;
}

// Gives the chart the Chart role; returning nullptr for every other class leaves Qt to its default
// interfaces.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(GrowthChart::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

}  // namespace

GrowthChart::GrowthChart(const std::vector<SizeFigures>& figures, QWidget* parent)
    : QWidget(parent), figures_(figures) {
    // A function-local static, so the factory is installed once per process however many charts
    // are made.
    static const bool accessible = (QAccessible::installFactory(ChartAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("GrowthChart"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(kAccessibleName);
    setAccessibleDescription(Description());
    // Paint fills the whole area with the base colour first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GrowthChart::Refresh(int fewest, int most) {
    // log10 needs a positive count, so 0 becomes 1, and most is kept at least fewest; Refresh(0,
    // 0), for example, gives 1 and 1.
    fewest_ = std::max(fewest, 1);
    most_ = std::max(most, fewest_);
    setAccessibleDescription(Description());
    update();
}

void GrowthChart::SetLogarithmic(bool logarithmic) {
    logarithmic_ = logarithmic;
    setAccessibleDescription(Description());
    update();
}

QString GrowthChart::Description() const {
    QStringList methods;
    for (const SearchMethod method : kSizeMethods) {
        methods << QStringLiteral("%1（%2）")
                       .arg(FromUtf8(MethodName(method)),
                            QString::fromUtf8(chart::StyleOf(method).markerName));
    }
    QString text = QStringLiteral(
                       "横軸はデータの個数（対数目盛）、縦軸はいちばん多い探索回数（%1）。"
                       "%2の点を線で結び、N と log₂N + 1 の目安を破線で示します。")
                       .arg(logarithmic_ ? QStringLiteral("対数目盛") : QStringLiteral("等間隔"),
                            methods.join(QStringLiteral("、")));
    // Points to the table only when there are measured figures to read there.
    if (!figures_.empty()) {
        text += QStringLiteral("数値は「表」のタブで読めます。");
    }
    return text;
}

GrowthChart::Geometry GrowthChart::LayOut(QSizeF size) const {
    const QFontMetricsF metrics(font());
    const qreal line = std::ceil(metrics.height());
    const qreal pad = std::round(line / 2);
    const qreal gap = std::round(line / 4);
    const qreal tick = std::round(line / 3);
    const qreal right = size.width() - pad;
    Geometry g;
    g.markerSize = std::round(line / 2);

    // The legend, flowing over as many rows as the width needs.
    const QSizeF swatch(std::round(line * 1.6), std::round(line * 0.8));
    qreal x = pad;
    qreal y = pad;
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        const QString name = FromUtf8(MethodName(kSizeMethods.at(m)));
        const qreal width = swatch.width() + gap + chart::TextWidth(metrics, name);
        // Wraps only a name that is not first on its row, so a name wider than the chart still
        // gets a row of its own.
        if (x > pad && x + width > right) {
            x = pad;
            y += line + gap;
        }
        g.swatches.at(m) = QRectF(QPointF(x, y + (line - swatch.height()) / 2), swatch);
        g.texts.push_back({name,
                           QRectF(x + swatch.width() + gap, y, width - swatch.width() - gap, line),
                           Qt::AlignLeft | Qt::AlignVCenter});
        x += width + line;
    }
    y += line + 2 * gap;
    g.texts.push_back({kProbesTitle, QRectF(pad, y, chart::TextWidth(metrics, kProbesTitle), line),
                       Qt::AlignLeft | Qt::AlignVCenter});
    y += line + gap;

    // The ranges: whole powers of ten of keys around the sizes chosen, and probes up to the
    // most shown (to the largest size while none is).
    const double fewest = fewest_;
    const double most = most_;
    // With no figures, the probe axis rises to `most`, where the N guide ends; otherwise it rises
    // to the largest measured count, at least 1.
    double highest = figures_.empty() ? most : 1;
    for (const SizeFigures& size : figures_) {
        for (const MethodFigures& method : size.methods) {
            highest = std::max(highest, static_cast<double>(method.most));
        }
    }
    // For fewest 300 and most 5000, the axis runs from decade 2 to ceil(3.7) = 4, that is 100 to
    // 10,000. For fewest = most = 1000, the lastDecade clamp lifts the end from 3 to 4, so xOf
    // never divides by zero.
    const double firstDecade = std::floor(std::log10(fewest));
    const double lastDecade = std::max(std::ceil(std::log10(most)), firstDecade + 1);
    double top = 0;
    double step = 0;
    if (logarithmic_) {
        // Here top counts decades: a highest of 37 gives ceil(1.57) = 2, so the axis ends at 100.
        top = std::max(1.0, std::ceil(std::log10(highest)));
    } else {
        // A highest of 37 gives NiceStep(9.25) = 10 and a top of 40, so the axis gets four steps.
        step = NiceStep(highest / 4);
        top = std::ceil(highest / step) * step;
    }

    // The top label is the widest one, so its width reserves room for every tick label.
    const qreal tickLabelWidth =
        chart::TextWidth(metrics, Grouped(logarithmic_ ? std::pow(10.0, top) : top));
    const qreal plotTop = y + line / 2;
    // Leaves two lines at the bottom, one for the key tick labels and one for the axis title.
    const qreal keysTop = size.height() - pad - 2 * line - gap;
    g.plot = QRectF(QPointF(pad + tickLabelWidth + gap + tick, plotTop),
                    QPointF(right - line, keysTop - gap - tick));
    const auto xOf = [&](double keys) {
        return g.plot.left() +
               (std::log10(keys) - firstDecade) / (lastDecade - firstDecade) * g.plot.width();
    };
    const auto yOf = [&](double probes) {
        // On the log scale, counts below 1 are clamped to 1 so that they sit on the axis instead
        // of taking the log of 0.
        const double share = logarithmic_ ? std::log10(std::max(probes, 1.0)) / top : probes / top;
        return g.plot.bottom() - share * g.plot.height();
    };

    // Ticks: every power of ten across, labelled where there is room (every other one, or
    // fewer, counted back from the largest, which is always labelled); grid lines up the side.
    std::vector<Text> keyLabels;
    // Counted in whole numbers: a floating-point counter may miss its end.
    for (auto decade = static_cast<int>(firstDecade); decade <= static_cast<int>(lastDecade);
         ++decade) {
        const double keys = std::pow(10.0, decade);
        const qreal at = xOf(keys);
        g.xTicks.push_back(at);
        const QString label = Grouped(keys);
        const qreal width = chart::TextWidth(metrics, label);
        keyLabels.push_back(
            {label, QRectF(std::clamp(at - width / 2, pad, right - width), keysTop, width, line)});
    }
    // Tries strides 1, 2, 3 and so on, always keeping the largest label, and uses the first stride
    // whose labels do not touch. A stride equal to the count keeps a single label, and there are
    // always at least two decades, so the loop always places some labels.
    for (std::size_t stride = 1; stride <= keyLabels.size(); ++stride) {
        std::vector<Text> chosen;
        for (std::size_t i = keyLabels.size(); i-- > 0;) {
            if ((keyLabels.size() - 1 - i) % stride == 0) {
                chosen.push_back(keyLabels[i]);
            }
        }
        const bool apart = std::ranges::adjacent_find(chosen, [gap](const Text& a, const Text& b) {
                               // Chosen runs right to left, so b is the left neighbour; the pair
                               // is too close once b's right edge plus the gap reaches a's left
                               // edge.
                               return b.rect.right() + gap >= a.rect.left();
                           }) == chosen.end();
        if (apart) {
            g.texts.insert(g.texts.end(), chosen.begin(), chosen.end());
            break;
        }
    }
    if (logarithmic_) {
        for (int decade = 0; decade <= static_cast<int>(top); ++decade) {
            g.yTicks.push_back(yOf(std::pow(10.0, decade)));
        }
    } else {
        // top is a whole number of steps, so 40 with a step of 10 gives four steps and five lines,
        // from 0 to 40.
        const auto steps = static_cast<int>(std::lround(top / step));
        for (int i = 0; i <= steps; ++i) {
            g.yTicks.push_back(yOf(i * step));
        }
    }
    // Labels no closer than a line apart: every other one, or fewer, where the plot is low.
    const qreal spacing = g.yTicks.size() > 1 ? g.yTicks.front() - g.yTicks.at(1) : line;
    // If the line height is 16 and ticks are 7 pixels apart, for example, ceil(16 / 7) = 3, so
    // every third tick is labelled.
    const auto labelEvery = static_cast<std::size_t>(std::max(1.0, std::ceil(line / spacing)));
    for (std::size_t i = 0; i < g.yTicks.size(); i += labelEvery) {
        const double value =
            logarithmic_ ? std::pow(10.0, static_cast<double>(i)) : static_cast<double>(i) * step;
        g.texts.push_back({Grouped(value),
                           QRectF(pad, g.yTicks.at(i) - line / 2, tickLabelWidth, line),
                           Qt::AlignRight | Qt::AlignVCenter});
    }
    const qreal keysTitleWidth = chart::TextWidth(metrics, kKeysTitle);
    // The upper bound is kept at least pad, because std::clamp needs low ≤ high when the title is
    // wider than the space.
    g.texts.push_back({kKeysTitle, QRectF(std::clamp(g.plot.center().x() - keysTitleWidth / 2, pad,
                                                     std::max(pad, right - keysTitleWidth)),
                                          keysTop + line + gap, keysTitleWidth, line)});

    // The measured points.
    for (const SizeFigures& size : figures_) {
        for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
            // size.methods is indexed in kSizeMethods order, and the points follow figures_ order
            // from left to right.
            g.points.at(m).emplace_back(xOf(size.keys), yOf(size.methods.at(m).most));
        }
    }

    // The guides across the whole axis, and each one's label where it leaves the plot or ends.
    const std::array<double (*)(double), 2> guides{[](double keys) { return keys; },
                                                   [](double keys) { return std::log2(keys) + 1; }};
    const std::array<QString, 2> names{kGuideN, kGuideLog};
    for (std::size_t i = 0; i < guides.size(); ++i) {
        QPointF end;
        for (int s = 0; s <= kGuideSteps; ++s) {
            // Sampled evenly in log space, so the curve is equally smooth across every decade.
            const double decade = firstDecade + (lastDecade - firstDecade) * s / kGuideSteps;
            const double keys = std::pow(10.0, decade);
            const QPointF point(xOf(keys), yOf(guides.at(i)(keys)));
            g.guides.at(i).push_back(point);
            // Screen y grows downward, so `end` is the last point still inside the top: where the
            // guide leaves the plot, or else its right end.
            if (point.y() >= g.plot.top()) {
                end = point;
            }
        }
        const qreal width = chart::TextWidth(metrics, names.at(i));
        // Left of the end and above the line, inside the plot.
        const qreal left =
            std::clamp(end.x() - width - gap, g.plot.left() + gap, g.plot.right() - width - gap);
        const qreal top = std::clamp(end.y() - line - gap, g.plot.top(), g.plot.bottom() - line);
        g.guideLabels.at(i) = QRectF(left, top, width, line);
    }
    // Two labels never on top of each other: the lower moves below its line.
    if (g.guideLabels[0].intersects(g.guideLabels[1])) {
        // Moves the second label under the first, but never below the plot's bottom line.
        g.guideLabels[1].moveTop(std::min(g.guideLabels[0].bottom() + gap, g.plot.bottom() - line));
    }
    return g;
}

void GrowthChart::Paint(QPainter& painter, QSizeF size, const QPalette& colors) const {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QColor text = colors.color(QPalette::Text);
    const QColor base = colors.color(QPalette::Base);
    const Geometry g = LayOut(size);

    painter.fillRect(QRectF(QPointF(0, 0), size), base);
    // One device pixel in logical units: 1 at ratio 2, and 1/1.5 at ratio 1.5.
    const qreal pixel = std::max(1.0, std::floor(ratio)) / ratio;
    const QColor grid = chart::Blend(base, text, 0.25);
    for (const qreal y : g.yTicks) {
        painter.fillRect(chart::Snap(QRectF(g.plot.left(), y, g.plot.width(), pixel), ratio), grid);
    }
    for (const qreal x : g.xTicks) {
        painter.fillRect(chart::Snap(QRectF(x, g.plot.top(), pixel, g.plot.height()), ratio), grid);
    }

    painter.save();
    // Widened by one pixel up and right so lines along the plot's edges are not cut, while guides
    // that rise past the top are clipped.
    painter.setClipRect(g.plot.adjusted(0, -pixel, pixel, 0));
    painter.setRenderHint(QPainter::Antialiasing);
    QPen dashed(chart::Blend(base, text, 0.6), std::max(1.0, std::round(g.markerSize / 5)),
                Qt::DashLine);
    painter.setPen(dashed);
    for (const std::vector<QPointF>& guide : g.guides) {
        painter.drawPolyline(guide.data(), static_cast<int>(guide.size()));
    }
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        const std::vector<QPointF>& points = g.points.at(m);
        painter.setPen(QPen(chart::StyleOf(kSizeMethods.at(m)).color,
                            std::max(2.0, std::round(g.markerSize / 3))));
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    painter.restore();
    // Markers are drawn after the clip is lifted, so a point on the plot's edge is drawn whole.
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        for (const QPointF& point : g.points.at(m)) {
            chart::DrawMarker(painter, point, g.markerSize, kSizeMethods.at(m), colors);
        }
        // The legend: a stretch of the method's line with its point.
        const QRectF& swatch = g.swatches.at(m);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(chart::StyleOf(kSizeMethods.at(m)).color,
                            std::max(2.0, std::round(g.markerSize / 3))));
        painter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                         QPointF(swatch.right(), swatch.center().y()));
        painter.restore();
        chart::DrawMarker(painter, swatch.center(), g.markerSize, kSizeMethods.at(m), colors);
    }
    // The axes are drawn after the lines so that they lie on top of them.
    painter.fillRect(
        chart::Snap(QRectF(g.plot.left(), g.plot.top(), pixel, g.plot.height()), ratio), text);
    painter.fillRect(
        chart::Snap(QRectF(g.plot.left(), g.plot.bottom(), g.plot.width(), pixel), ratio), text);

    painter.setPen(text);
    painter.setFont(font());
    for (const Text& label : g.texts) {
        painter.drawText(label.rect, static_cast<int>(label.alignment), label.text);
    }
    const std::array<QString, 2> names{kGuideN, kGuideLog};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // On a patch of the background, so that the grid does not cross the words.
        painter.fillRect(g.guideLabels.at(i), base);
        painter.drawText(g.guideLabels.at(i), Qt::AlignCenter, names.at(i));
    }
}

void GrowthChart::paintEvent(QPaintEvent* /*event*/) {
    chart::PaintOnScreen(*this, [this](QPainter& painter, QSizeF size, const QPalette& colors) {
        Paint(painter, size, colors);
    });
}

QImage GrowthChart::Image(qreal devicePixelRatio) const {
    // Exports at the widget's current size, scaled by the ratio passed in.
    return chart::PaperImage(*this, size(), devicePixelRatio,
                             [this](QPainter& painter, QSizeF size, const QPalette& colors) {
                                 Paint(painter, size, colors);
                             });
}

QSize GrowthChart::sizeHint() const {
    const qreal line = QFontMetricsF(font()).height();
    // About 30 lines wide and 18 high in the widget's font, leaving room for the legend, both
    // titles and the tick labels.
    return QSize(static_cast<int>(std::ceil(line * 30)), static_cast<int>(std::ceil(line * 18)));
}

QSize GrowthChart::minimumSizeHint() const {
    const qreal line = QFontMetricsF(font()).height();
    return QSize(static_cast<int>(std::ceil(line * 16)), static_cast<int>(std::ceil(line * 12)));
}

}  // namespace quorvane
