#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "probe_counts.h"

class QItemSelectionModel;
class QPainter;
class QPalette;
class QScrollBar;

namespace quorvane {
class ProbeCountModel;
}

namespace quorvane {

// The comparison as a grouped bar chart: a group per key along the bottom, a bar per method in
// each, probes up the side, and a legend. Methods differ in colour and in fill pattern. It is
// drawn in vectors, snapped to device pixels, at whatever size and scale factor the widget
// has; background, text and grid take the palette's colours, so it reads under light and dark
// themes alike. It draws the key rows of a probe count model, and marks the key row selected in
// a selection model it shares with the table.
//
// Where the width has no room for every key, only the keys scroll, under a scroll bar of their
// own (and with the arrow keys while the chart has the keyboard): the legend, the probe axis and
// the axis titles stay in view, and each mark brings its key into view.
class ProbeChart : public QWidget {
    Q_OBJECT

public:
    ProbeChart(const ProbeCountModel& model, const QItemSelectionModel& marked, QWidget* parent);

    // The key whose group is highlighted (an index into the model's keys), or none.
    [[nodiscard]] std::optional<std::size_t> Mark() const;

    // A text and the rectangle it is drawn in.
    struct Text {
        QString text;
        QRectF rect;
        bool bold = false;
        Qt::Alignment alignment = Qt::AlignCenter;
    };
    // Where everything goes at a size, in the widget's font.
    struct Geometry {
        QRectF plot;  // inside the two axes, in view
        QRectF keys;  // where the groups are in view: the plot and the key labels beneath it
        qreal keysWidth = 0;                                 // all the groups, in view or not
        std::optional<QRectF> scrollBar;                     // when the groups do not all fit
        std::vector<QRectF> groups;                          // a key's column, bars and label
        std::vector<std::array<QRectF, 3>> bars;             // per key, by method
        std::array<QRectF, kSearchMethods.size()> swatches;  // the legend's, by method
        std::vector<int> ticks;                              // probe counts with a grid line
        qreal tickLength = 0;                                // left of the axis
        std::optional<qreal> separator;  // x of the line before the keys not stored
        std::vector<Text> texts;         // fixed: the legend, the axes' labels and titles
        std::vector<Text> keyTexts;      // the keys' labels, scrolling with their groups
    };
    [[nodiscard]] Geometry LayOut(QSizeF size) const;

    // The size at which every key is in view: the widget's, widened where the keys scroll.
    [[nodiscard]] QSizeF WholeSize() const;
    // The chart at its whole size, at a device pixel ratio, in the light design colours
    // whatever the desktop's theme, so that it prints: what "画像を保存..." writes.
    [[nodiscard]] QImage Image(qreal devicePixelRatio) const;

    // A method's bar colour.
    static QColor MethodColor(SearchMethod method);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Fits the scroll bar to the keys at this size, and keeps the marked key in view.
    void FitScrollBar();
    // Scrolls the marked key's group into the middle of the view, unless it is wholly in view.
    void ShowMark();
    void Paint(QPainter& painter, QSizeF size, const QPalette& colors) const;
    // The width at which every group still has room for its bars and its label.
    [[nodiscard]] qreal MinimumGroupWidth() const;
    [[nodiscard]] QString Description() const;

    const std::vector<KeyProbes>& rows_;
    const QItemSelectionModel& marked_;
    QScrollBar* keysScroll_;
};

}  // namespace quorvane
