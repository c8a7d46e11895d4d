/*
 * Fills each cell's back colour itself before QLabel draws the text, so the colour set through
 * SetBackColor shows whatever the style or theme says; a left press also emits Clicked.
 */
#include "cell_label.h"

#include <QMouseEvent>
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

void CellLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit Clicked();
    }
}

}  // namespace quorvane
