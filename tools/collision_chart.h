#pragma once

#include <QSize>
#include <QWidget>
#include <map>
#include <vector>

#include "collision_table.h"

class QPainter;
class QPalette;

namespace quorvane {

// The average probes against the load factor α for one way of handling collisions: the
// averages measured (collision_table.h) for keys stored (circles) and keys missing (squares),
// each joined by a solid line, beside the textbook's formulas drawn dashed in the same colours.
// Measured when first drawn, once per way, and kept.
class CollisionChart : public QWidget {
    Q_OBJECT

public:
    explicit CollisionChart(QWidget* parent);

    void SetCollision(Collision collision);
    // The figures measured for the way shown (measuring them if not yet done).
    const std::vector<AverageProbes>& Averages();
    // The figures as lines of text: α, measured and formula for stored and missing keys.
    QString Table();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter, QSizeF size, const QPalette& colors);

    Collision collision_ = Collision::LinearProbing;
    std::map<Collision, std::vector<AverageProbes>> measured_;
};

}  // namespace quorvane
