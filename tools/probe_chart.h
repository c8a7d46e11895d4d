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
        QRectF plot;                                         // inside the two axes
        std::vector<QRectF> groups;                          // a key's column, bars and label
        std::vector<std::array<QRectF, 3>> bars;             // per key, by method
        std::array<QRectF, kSearchMethods.size()> swatches;  // the legend's, by method
        std::vector<int> ticks;                              // probe counts with a grid line
        qreal tickLength = 0;                                // left of the axis
        std::optional<qreal> separator;  // x of the line before the keys not stored
        std::vector<Text> texts;
    };
    [[nodiscard]] Geometry LayOut(QSizeF size) const;

    // The chart at the widget's size, at a device pixel ratio, in the light design colours
    // whatever the desktop's theme, so that it prints: what "画像を保存..." writes.
    [[nodiscard]] QImage Image(qreal devicePixelRatio) const;

    // A method's bar colour.
    static QColor MethodColor(SearchMethod method);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Paint(QPainter& painter, QSizeF size, const QPalette& colors) const;
    // The width at which every group still has room for its bars and its label.
    [[nodiscard]] qreal MinimumGroupWidth() const;
    [[nodiscard]] QString Description() const;

    const std::vector<KeyProbes>& rows_;
    const QItemSelectionModel& marked_;
};

}  // namespace quorvane
