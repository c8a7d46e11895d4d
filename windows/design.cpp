/*
 * Places widgets at their designed twip rectangles through Pixels and builds fonts in one Gothic
 * family, which InstallGothicFont maps onto installed Japanese faces and adds to the application
 * font as a fallback.
 */
#include "design.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace quorvane::design {

void Place(QWidget& widget, TwipRect rect) {
    widget.setGeometry(Pixels(rect));
}

void InstallGothicFont() {
    // When kGothicFamily itself is not installed, Qt tries these substitutes in the order listed.
    QFont::insertSubstitutions(
        kGothicFamily, {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
                        QStringLiteral("TakaoPGothic")});
    QFont font = QApplication::font();
    // The default face stays first; the Gothic family only supplies characters that the default
    // face lacks.
    font.setFamilies({font.family(), kGothicFamily});
    QApplication::setFont(font);
}

QFont Gothic(qreal points, bool bold) {
    QFont font(kGothicFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    // Only WindowText changes; every other role keeps the widget's current palette.
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

}  // namespace quorvane::design
