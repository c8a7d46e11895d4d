#include "cell_label.h"

#include <QPainter>

namespace quorvane {

CellLabel::CellLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void CellLabel::SetBackColor(const QColor& color) {
    if (color != backColor_) {
        backColor_ = color;
        update();
    }
}

void CellLabel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), backColor_);
    }
    QLabel::paintEvent(event);
}

}  // namespace quorvane
