#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "size_figures.h"

class QPainter;
class QPalette;

namespace quorvane {

// The データの大きさ tab's chart: each method's most probes against the number of keys, the
// keys on a logarithmic axis, the probes on a linear or a logarithmic one; each method's
// measured points joined, in its colour and with a point shape of its own; and two dashed
// guides, N and log₂N + 1, each labelled. Drawn in vectors like the comparison's chart, in the
// palette's colours on screen and in the light design colours when saved. It draws the figures
// of the tab's table model, which the table shows too.
class GrowthChart : public QWidget {
    Q_OBJECT

public:
    // Draws `figures`, smallest size first, as they change.
    GrowthChart(const std::vector<SizeFigures>& figures, QWidget* parent);

    // The figures have changed; the axis spans the sizes chosen, from `fewest` to `most` (so
    // that it stays put while they are measured one by one).
    void Refresh(int fewest, int most);
    void SetLogarithmic(bool logarithmic);
    [[nodiscard]] bool Logarithmic() const { return logarithmic_; }

    struct Text {
        QString text;
        QRectF rect;
        Qt::Alignment alignment = Qt::AlignCenter;
    };
    // Where everything goes at a size, in the widget's font.
    struct Geometry {
        QRectF plot;
        // Per method (by SizeMethodIndex), a point per size.
        std::array<std::vector<QPointF>, kSizeMethods.size()> points;
        // The guides N and log₂N + 1, as polylines (clipped to the plot when drawn), and their
        // labels.
        std::array<std::vector<QPointF>, 2> guides;
        std::array<QRectF, 2> guideLabels;
        std::array<QRectF, kSizeMethods.size()> swatches;  // the legend's
        std::vector<qreal> xTicks;                         // x of each power of ten
        std::vector<qreal> yTicks;                         // y of each grid line
        qreal markerSize = 0;
        std::vector<Text> texts;
    };
    [[nodiscard]] Geometry LayOut(QSizeF size) const;

    static inline const QString kGuideN = QStringLiteral("N");
    static inline const QString kGuideLog = QStringLiteral("log₂N + 1");

    // The chart at the widget's size, in the light design colours: what is saved.
    [[nodiscard]] QImage Image(qreal devicePixelRatio) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter, QSizeF size, const QPalette& colors) const;
    [[nodiscard]] QString Description() const;

    const std::vector<SizeFigures>& figures_;
    int fewest_ = kOfferedSizes.front();
    int most_ = kOfferedSizes.back();
    bool logarithmic_ = false;
};

}  // namespace quorvane
