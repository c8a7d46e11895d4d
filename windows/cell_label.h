#pragma once

#include <QColor>
#include <QLabel>

namespace quorvane {

// A label that paints its own back colour. The colours of the table are what a search shows,
// so neither an application style sheet nor the platform theme may change them.
class CellLabel : public QLabel {
    Q_OBJECT

public:
    CellLabel(const QString& text, QWidget* parent);

    void SetBackColor(const QColor& color);

signals:
    // A press of the left mouse button on the cell.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor backColor_{Qt::white};
};

}  // namespace quorvane
