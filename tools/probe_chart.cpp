/*
 * Draws the probe counts as a grouped bar chart and works out every position afresh from the
 * widget's font, its size and the scroll bar's value whenever it paints, fits the scroll bar,
 * scrolls or shows a tooltip. LayOut is the one source of geometry: Paint draws from it,
 * FitScrollBar and ShowMark size and move the scroll bar by it, and the tooltip hit-tests against
 * it. The scroll bar's value is the only scrolling state; LayOut reads it as the keys' offset, so
 * changing it only needs a repaint. The selection model it shares supplies the mark, and each
 * change of selection refreshes the accessible description, brings the marked group into view and
 * repaints. Paint serves both the screen and the saved image, taking its size and palette from the
 * caller.
 */
#include "probe_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "chart_style.h"
#include "design.h"
#include "probe_count_model.h"
#include "storage_table.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

using chart::Blend;
using chart::DrawBar;
using chart::Snap;
using chart::StyleOf;
using chart::TextWidth;

const QString kAxisTitle = FromUtf8(tool_texts::kProbeAxis);
const QString kKeyAxisTitle = FromUtf8(tool_texts::kKeyAxis);
const QString kAccessibleName = FromUtf8(tool_texts::kChartName);

// The probe axis runs from 0 to the most a search can take: the linear scan into the sentinel.
constexpr int kMostProbes = kSentinelAddress;
// Grid steps that divide the axis evenly, finest first.
constexpr std::array kTickSteps{1, 3, 9, 27};
// A group's bars fill this share of its width; the rest keeps the groups apart.
constexpr qreal kBarsShare = 0.8;
// The gap before the keys that are not stored, in group widths.
constexpr qreal kSeparatorGroups = 0.5;
// However narrow the chart, this many keys' groups stay in view together.
constexpr qreal kLeastGroupsInView = 5;
// Bars need this many pixels to show their pattern.
constexpr qreal kMinimumBarWidth = 5;

// The room a key's label needs: plain, and bold when it is marked.
qreal KeyWidth(const QFont& font, const QString& key) {
    QFont bold = font;
    bold.setBold(true);
    // The larger of the two widths, so a label that turns bold when its key is marked fits the
    // rectangle it was already laid out in.
    return std::max(TextWidth(QFontMetricsF(font), key), TextWidth(QFontMetricsF(bold), key));
}

// The text's rectangle centred on x, kept within the given left and right.
QRectF CentredOn(qreal x, qreal top, qreal width, qreal height, qreal left, qreal right) {
    // The upper bound is never below `left`, so a text wider than the span starts at `left` rather
    // than making the clamp invalid; e.g. x 10, width 30, left 0, right 100 clamps -5 to 0.
    const qreal start = std::clamp(x - width / 2, left, std::max(left, right - width));
    return {start, top, width, height};
}

// Screen readers hear the chart as a chart, not as a blank pane.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    // Any other class gets nullptr, which leaves it to Qt's other accessibility factories.
    if (className == QLatin1String(ProbeChart::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

}  // namespace

QColor ProbeChart::MethodColor(SearchMethod method) {
    return StyleOf(method).color;
}

ProbeChart::ProbeChart(const ProbeCountModel& model, const QItemSelectionModel& marked,
                       QWidget* parent)
    : QWidget(parent),
      rows_(model.Keys()),
      marked_(marked),
      keysScroll_(new QScrollBar(Qt::Horizontal, this)) {
    // A function-local static, so the factory is installed once per process however many charts
    // are built; the comma expression turns the call into an initialiser.
    static const bool accessible = (QAccessible::installFactory(ChartAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("ProbeChart"));
    // Reachable by Tab, so that a screen reader says what the chart shows.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(kAccessibleName);
    setAccessibleDescription(Description());
    // Paint fills the whole area with the Base colour first, so Qt need not erase the background
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    keysScroll_->setObjectName(QStringLiteral("keysScroll"));
    // Named by the axis it scrolls; the chart itself takes the arrow keys for it.
    keysScroll_->setAccessibleName(kKeyAxisTitle);
    // Kept out of the Tab order so focus lands on the chart, whose keyPressEvent drives this bar.
    keysScroll_->setFocusPolicy(Qt::NoFocus);
    // Shown only by FitScrollBar, once the groups no longer fit the plot's width.
    keysScroll_->hide();
    // LayOut reads the value as the keys' offset, so a repaint is all a scroll needs.
    connect(keysScroll_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    // ShowMark may move the scroll bar, which repaints through the connection above; the update
    // after it covers a mark that needed no scroll.
    connect(&marked, &QItemSelectionModel::selectionChanged, this, [this] {
        setAccessibleDescription(Description());
        ShowMark();
        update();
    });
}

std::optional<std::size_t> ProbeChart::Mark() const {
    const QModelIndexList selected = marked_.selectedRows();
    // A mark needs exactly one selected row, and that row must be a key row: with 10 keys,
    // selecting row 10 or 11 (the model's summary rows after the keys) gives no mark.
    if (selected.size() != 1 || selected.front().row() >= static_cast<int>(rows_.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(selected.front().row());
}

QString ProbeChart::Description() const {
    QStringList bars;
    for (const SearchMethod method : kSearchMethods) {
        bars << QStringLiteral("%1（%2）")
                    .arg(FromUtf8(MethodName(method)),
                         QString::fromUtf8(StyleOf(method).hatchName));
    }
    QString text =
        QStringLiteral("横軸は探索文字、縦軸は探索回数（0〜%1 回）。文字ごとに %2 の棒。")
            .arg(kMostProbes)
            .arg(bars.join(QStringLiteral("、")));
    // The key range is named only when there are keys, since front() and back() need a row.
    if (!rows_.empty()) {
        text +=
            QStringLiteral("文字は %1〜%2").arg(KeyLabel(rows_.front()), KeyLabel(rows_.back()));
        text += QStringLiteral("。数値は「表」のタブで読めます。");
    }
    if (const std::optional<std::size_t> mark = Mark()) {
        text += QStringLiteral("最後に探索した文字「%1」を強調しています。")
                    .arg(QString::fromStdString(rows_.at(*mark).key));
    }
    return text;
}

qreal ProbeChart::MinimumGroupWidth() const {
    qreal widest = 0;
    for (const KeyProbes& row : rows_) {
        widest = std::max(widest, KeyWidth(font(), QString::fromStdString(row.key)));
    }
    const qreal room = QFontMetricsF(font()).height() / 2;
    // The widest label plus half a line, or room for each method's bar at the minimum bar width
    // inside the bars' share, whichever is larger; with three methods that is 5 × 3 / 0.8 = 18.75
    // px.
    return std::max(widest + room, kMinimumBarWidth * kSearchMethods.size() / kBarsShare);
}

ProbeChart::Geometry ProbeChart::LayOut(QSizeF size) const {
    const QFontMetricsF metrics(font());
    // Every spacing follows from the line height; for a 17 px line the pad is 9, the gap 4 and the
    // tick 6.
    const qreal line = std::ceil(metrics.height());
    const qreal pad = std::round(line / 2);
    const qreal gap = std::round(line / 4);
    const qreal tick = std::round(line / 3);
    const qreal right = size.width() - pad;
    Geometry g;
    const std::optional<std::size_t> mark = Mark();
    g.tickLength = tick;

    // The legend, flowing over as many rows as the width needs.
    const QSizeF swatch(std::round(line * 1.6), std::round(line * 0.8));
    qreal x = pad;
    qreal y = pad;
    for (const SearchMethod method : kSearchMethods) {
        const QString name = FromUtf8(MethodName(method));
        const qreal width = swatch.width() + gap + TextWidth(metrics, name);
        // An entry only wraps when it is not the first on its row, so an entry wider than the
        // whole row overflows instead of wrapping forever.
        if (x > pad && x + width > right) {
            x = pad;
            y += line + gap;
        }
        g.swatches.at(MethodIndex(method)) =
            QRectF(QPointF(x, y + (line - swatch.height()) / 2), swatch);
        g.texts.push_back({name,
                           QRectF(x + swatch.width() + gap, y, width - swatch.width() - gap, line),
                           false, Qt::AlignLeft | Qt::AlignVCenter});
        x += width + line;
    }
    y += line + 2 * gap;
    g.texts.push_back({kAxisTitle, QRectF(pad, y, TextWidth(metrics, kAxisTitle), line), false,
                       Qt::AlignLeft | Qt::AlignVCenter});
    y += line + gap;

    // The groups share the plot's width, with half a group's gap before the first key that is
    // not stored; where each would be narrower than its bars and label need, they scroll.
    const auto firstAbsent =
        std::ranges::find_if(rows_, [](const KeyProbes& r) { return !r.stored; });
    // The separator appears only when some rows precede the first key that is not stored and at
    // least one such key exists; with none absent, or the very first row absent, there is no gap.
    const bool separated = firstAbsent != rows_.begin() && firstAbsent != rows_.end();
    const qreal places = static_cast<qreal>(rows_.size()) + (separated ? kSeparatorGroups : 0);
    const qreal tickLabelWidth = TextWidth(metrics, QString::number(kMostProbes));
    const qreal plotLeft = pad + tickLabelWidth + gap + tick;
    const qreal plotWidth = std::max<qreal>(right - plotLeft, 1);
    // Groups share the plot equally but never shrink below the minimum: a 400 px plot and 8.5
    // places give 47 px each, yet a 60 px minimum makes the keys 510 px wide, so they scroll.
    const qreal unit = std::max(plotWidth / std::max<qreal>(places, 1), MinimumGroupWidth());
    g.keysWidth = unit * places;
    // The half-pixel margin keeps rounding from bringing up a scroll bar when the groups fit
    // exactly.
    const bool scrolls = g.keysWidth > plotWidth + 0.5;
    const qreal scrollBarHeight = scrolls ? keysScroll_->sizeHint().height() + gap : 0;
    // Clamped because the scroll bar's value may still belong to an earlier, wider layout until
    // FitScrollBar sets the new range.
    const qreal offset =
        scrolls ? std::clamp<qreal>(keysScroll_->value(), 0, g.keysWidth - plotWidth) : 0;

    // The plot: tick labels on its left, key labels (two lines), the scroll bar where the keys
    // scroll, and the axis title below.
    const qreal top = y + line / 2;  // room for half the top tick's label
    // Measured up from the bottom: the pad, the key-axis title line and its gap, the scroll bar,
    // then the two lines of key labels.
    const qreal keysTop = size.height() - pad - line - gap - scrollBarHeight - 2 * line;
    g.plot = QRectF(QPointF(plotLeft, top), QPointF(right, keysTop - gap - tick));
    g.keys = QRectF(g.plot.topLeft(), QPointF(right, keysTop + 2 * line));
    if (scrolls) {
        g.scrollBar =
            QRectF(g.plot.left(), g.keys.bottom() + gap, g.plot.width(), scrollBarHeight - gap);
    }

    // Ticks no closer than a line apart.
    const qreal perProbe = g.plot.height() / kMostProbes;
    // The finest step whose spacing reaches 1.2 lines, else the coarsest; e.g. at 5 px a probe and
    // a 17 px line, 1 and 3 give 5 and 15 px, below 20.4, so 9 (45 px) is chosen.
    int step = kTickSteps.back();
    for (const int candidate : kTickSteps) {
        if (candidate * perProbe >= line * 1.2) {
            step = candidate;
            break;
        }
    }
    const auto yOf = [&](int probes) { return g.plot.bottom() - probes * perProbe; };
    for (int probes = 0; probes <= kMostProbes; probes += step) {
        g.ticks.push_back(probes);
        g.texts.push_back({QString::number(probes),
                           QRectF(pad, yOf(probes) - line / 2, tickLabelWidth, line), false,
                           Qt::AlignRight | Qt::AlignVCenter});
    }

    const qreal keysLeft = g.plot.left() - offset;
    // Key labels are kept within all the groups, not just the view, so a label may scroll out with
    // its group rather than sticking to the view's edge.
    const qreal keysRight = std::max(right, keysLeft + g.keysWidth);
    // The bars share the group's 80 % equally, and each group starts with a margin of (1 − 0.8) /
    // 2 = 10 % of its width.
    const qreal barWidth = unit * kBarsShare / static_cast<qreal>(kSearchMethods.size());
    const std::size_t absentIndex = firstAbsent - rows_.begin();
    if (separated) {
        // The dashed line sits in the middle of the half-group gap, a quarter of a group before
        // the first key that is not stored.
        g.separator = keysLeft + unit * (static_cast<qreal>(absentIndex) + kSeparatorGroups / 2);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const KeyProbes& row = rows_.at(i);
        const qreal left =
            keysLeft +
            unit * (static_cast<qreal>(i) + (separated && i >= absentIndex ? kSeparatorGroups : 0));
        const qreal centre = left + unit / 2;
        g.groups.push_back(
            QRectF(QPointF(left, g.plot.top()), QPointF(left + unit, keysTop + line)));
        std::array<QRectF, 3> bars;
        for (const SearchMethod method : kSearchMethods) {
            const std::size_t m = MethodIndex(method);
            const qreal barLeft =
                left + unit * (1 - kBarsShare) / 2 + barWidth * static_cast<qreal>(m);
            // Counts beyond the axis draw as full-height bars and negative counts as empty ones;
            // the tooltip still shows the figures as they are.
            const int probes = std::clamp(row.probes.at(m), 0, kMostProbes);
            bars.at(m) =
                QRectF(QPointF(barLeft, yOf(probes)), QPointF(barLeft + barWidth, g.plot.bottom()));
        }
        g.bars.push_back(bars);
        const QString key = QString::fromStdString(row.key);
        const qreal keyWidth = KeyWidth(font(), key);
        // Only the marked key's label is bold, which is what makes Paint frame it.
        g.keyTexts.push_back(
            {key, CentredOn(centre, keysTop, keyWidth, line, keysLeft, keysRight), mark == i});
        if (!row.stored) {
            g.keyTexts.push_back({kNotStoredNote, CentredOn(centre, keysTop + line,
                                                            TextWidth(metrics, kNotStoredNote),
                                                            line, keysLeft, keysRight)});
        }
    }
    const qreal titleWidth = TextWidth(metrics, kKeyAxisTitle);
    g.texts.push_back(
        {kKeyAxisTitle, CentredOn(g.plot.center().x(), keysTop + 2 * line + gap + scrollBarHeight,
                                  titleWidth, line, pad, right)});
    return g;
}

void ProbeChart::Paint(QPainter& painter, QSizeF size, const QPalette& colors) const {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QColor text = colors.color(QPalette::Text);
    const QColor base = colors.color(QPalette::Base);
    const Geometry g = LayOut(size);
    // Bars, the band, the separator and the key labels are clipped to the keys' area, so groups
    // scrolled out of view never paint over the tick labels or the scroll bar.
    const auto inKeys = [&](const std::function<void()>& draw) {
        painter.save();
        painter.setClipRect(g.keys);
        draw();
        painter.restore();
    };

    painter.fillRect(QRectF(QPointF(0, 0), size), base);
    if (const std::optional<std::size_t> mark = Mark()) {
        QColor band = colors.color(QPalette::Highlight);
        // Translucent, so the grid lines and bars behind the marked group still show through.
        band.setAlphaF(0.25F);
        inKeys([&] { painter.fillRect(Snap(g.groups.at(*mark), ratio), band); });
    }

    // Grid lines, the separator and the axes: one pixel wide, on whole pixels.
    const qreal pixel = std::max(1.0, std::floor(ratio)) / ratio;
    const QColor grid = Blend(base, text, 0.25);
    for (const int probes : g.ticks) {
        const qreal y = g.plot.bottom() - probes * g.plot.height() / kMostProbes;
        painter.fillRect(Snap(QRectF(g.plot.left() - g.tickLength, y, g.tickLength, pixel), ratio),
                         text);
        painter.fillRect(Snap(QRectF(g.plot.left(), y, g.plot.width(), pixel), ratio), grid);
    }
    inKeys([&] {
        if (g.separator) {
            QPen dashed(Blend(base, text, 0.5), 1, Qt::DashLine);
            dashed.setCosmetic(true);
            painter.setPen(dashed);
            // Snapped to a device pixel and moved half a line width right, so the one-pixel dashed
            // line falls inside a single pixel column.
            const qreal x = Snap(QRectF(*g.separator, 0, 0, 0), ratio).left() + pixel / 2;
            painter.drawLine(QPointF(x, g.plot.top()), QPointF(x, g.plot.bottom()));
        }
        for (const std::array<QRectF, 3>& bars : g.bars) {
            for (const SearchMethod method : kSearchMethods) {
                DrawBar(painter, bars.at(MethodIndex(method)), method, colors, ratio);
            }
        }
    });
    // The legend's swatches are drawn outside the clip, since the legend never scrolls.
    for (const SearchMethod method : kSearchMethods) {
        DrawBar(painter, g.swatches.at(MethodIndex(method)), method, colors, ratio);
    }
    // The axes are drawn after the bars, so no bar covers them.
    painter.fillRect(Snap(QRectF(g.plot.left(), g.plot.top(), pixel, g.plot.height()), ratio),
                     text);
    painter.fillRect(Snap(QRectF(g.plot.left(), g.plot.bottom(), g.plot.width(), pixel), ratio),
                     text);

    QFont bold = font();
    bold.setBold(true);
    const auto draw = [&](const Text& label) {
        painter.setFont(label.bold ? bold : font());
        painter.setPen(text);
        if (label.bold) {
            // The marked key, on its group's band: bold and framed, in the text colour, which
            // the band keeps readable (the highlighted-text colour may be too pale on it).
            const qreal margin = std::round(QFontMetricsF(font()).height() / 6);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawRoundedRect(label.rect.adjusted(-margin, 0.5, margin, -0.5), margin,
                                    margin);
            painter.restore();
        }
        painter.drawText(label.rect, static_cast<int>(label.alignment), label.text);
    };
    // Fixed texts are drawn unclipped, key labels only inside the keys' area.
    std::ranges::for_each(g.texts, draw);
    inKeys([&] { std::ranges::for_each(g.keyTexts, draw); });
}

void ProbeChart::paintEvent(QPaintEvent* /*event*/) {
    chart::PaintOnScreen(*this, [this](QPainter& painter, QSizeF size, const QPalette& colors) {
        Paint(painter, size, colors);
    });
}

QSizeF ProbeChart::WholeSize() const {
    const Geometry g = LayOut(size());
    // Widens the widget by the part of the keys out of view: a 500 px widget with a 400 px plot
    // and 510 px of keys gives 610 px, at which the plot is 510 px and every group fits.
    return {width() + std::max<qreal>(g.keysWidth - g.plot.width(), 0),
            static_cast<qreal>(height())};
}

QImage ProbeChart::Image(qreal devicePixelRatio) const {
    // Laid out at the whole size, so the image holds every key with no scroll bar.
    return chart::PaperImage(*this, WholeSize(), devicePixelRatio,
                             [this](QPainter& painter, QSizeF size, const QPalette& colors) {
                                 Paint(painter, size, colors);
                             });
}

void ProbeChart::resizeEvent(QResizeEvent* /*event*/) {
    FitScrollBar();
}

void ProbeChart::FitScrollBar() {
    const Geometry g = LayOut(size());
    keysScroll_->setVisible(g.scrollBar.has_value());
    if (!g.scrollBar) {
        // Reset so that, if the keys scroll again later, they start from the first key.
        keysScroll_->setValue(0);
        return;
    }
    keysScroll_->setGeometry(g.scrollBar->toAlignedRect());
    // The range is the hidden width rounded up; it is set before ShowMark so that its setValue is
    // clamped to the new range.
    keysScroll_->setRange(0, static_cast<int>(std::ceil(g.keysWidth - g.plot.width())));
    keysScroll_->setPageStep(static_cast<int>(g.plot.width()));
    keysScroll_->setSingleStep(static_cast<int>(std::ceil(MinimumGroupWidth())));
    ShowMark();
}

void ProbeChart::ShowMark() {
    const std::optional<std::size_t> mark = Mark();
    if (!mark || keysScroll_->isHidden()) {
        return;
    }
    const Geometry g = LayOut(size());
    const QRectF group = g.groups.at(*mark);
    if (group.left() < g.plot.left() || group.right() > g.plot.right()) {
        // Moves by the distance between the group's centre and the plot's; QAbstractSlider clamps
        // the value to its range, so groups near either end only scroll as far as the end.
        keysScroll_->setValue(
            keysScroll_->value() +
            static_cast<int>(std::round(group.center().x() - g.plot.center().x())));
    }
}

void ProbeChart::keyPressEvent(QKeyEvent* event) {
    static const std::map<int, QAbstractSlider::SliderAction> kScrolls{
        {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
    };
    const auto scroll = kScrolls.find(event->key());
    // Only unmodified keys scroll, and only while the scroll bar is shown; everything else goes to
    // QWidget, which passes it to the parent.
    if (scroll == kScrolls.end() || event->modifiers() != Qt::NoModifier ||
        keysScroll_->isHidden()) {
        QWidget::keyPressEvent(event);
        return;
    }
    keysScroll_->triggerAction(scroll->second);
}

void ProbeChart::wheelEvent(QWheelEvent* event) {
    // Sideways turns scroll the keys; the others are left to the panel.
    if (event->angleDelta().x() == 0 || keysScroll_->isHidden()) {
        event->ignore();
        return;
    }
    // The scroll bar applies its own wheel handling to the sideways turn.
    QCoreApplication::sendEvent(keysScroll_, event);
}

bool ProbeChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const Geometry g = LayOut(size());
        for (std::size_t i = 0; i < g.groups.size(); ++i) {
            // A point must lie in the keys' area as well as in a group, so a group scrolled out of
            // view yields no tooltip.
            if (g.keys.contains(help->pos()) && g.groups.at(i).contains(help->pos())) {
                std::array<QString, kSearchMethods.size()> figures;
                for (std::size_t m = 0; m < figures.size(); ++m) {
                    figures.at(m) = QString::number(rows_.at(i).probes.at(m));
                }
                QToolTip::showText(
                    help->globalPos(),
                    KeyLabel(rows_.at(i)) + QStringLiteral(": ") + PerMethod(figures), this);
                return true;
            }
        }
        // Outside every group the tooltip is hidden and the event is still taken as handled.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // QWidget handles a font change first, so FitScrollBar lays out with the new font.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::FontChange) {
        FitScrollBar();  // a zoom step resizes the groups, whatever the widget's size
    }
    return handled;
}

QSize ProbeChart::sizeHint() const {
    const qreal line = QFontMetricsF(font()).height();
    // Always counts the half-group gap, whether or not a key is absent; the width is 1.6 times the
    // minimum for every group plus four lines, the height thirty lines.
    const qreal places = static_cast<qreal>(rows_.size()) + kSeparatorGroups;
    return QSize(static_cast<int>(std::ceil(places * MinimumGroupWidth() * 1.6 + line * 4)),
                 static_cast<int>(std::ceil(line * 30)));
}

QSize ProbeChart::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal line = std::ceil(metrics.height());
    const qreal left = TextWidth(metrics, QString::number(kMostProbes)) + line * 1.5;
    // The keys scroll: room for a few groups, and for the legend's widest entry on a row alone.
    qreal widest = 0;
    for (const SearchMethod method : kSearchMethods) {
        widest = std::max(widest, TextWidth(metrics, FromUtf8(MethodName(method))));
    }
    const qreal inside = std::max(kLeastGroupsInView * MinimumGroupWidth(), widest + line * 2);
    // The legend on as many as three rows, the axis title, a plot at least eight lines high,
    // the key labels, the scroll bar and the axis title.
    const qreal legendRows = static_cast<qreal>(kSearchMethods.size() - 1) * line * 1.25;
    return QSize(static_cast<int>(std::ceil(left + inside + line)),
                 static_cast<int>(std::ceil(line * 16 + legendRows +
                                            keysScroll_->sizeHint().height() + line / 4)));
}

}  // namespace quorvane
