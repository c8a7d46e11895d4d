/*
 * Builds a window's controls from design records: each Add function makes a child of the given
 * window, names it, sets its text or picture and places it on the design's twip rectangle through
 * design::Place. EmLinedLabel draws wrapped text one em per line; AddTransparentLabel uses it for
 * designed labels, and AddLabel makes them opaque. Table cells are CellLabels, named by
 * ElementName, and AddCellBelow adds one under an existing cell.
 */
#include "controls.h"

#include <QFontInfo>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextLayout>

#include "cell_label.h"

namespace quorvane::controls {
namespace {

// Where the designed face puts the baseline in its em box.
constexpr qreal kBaselineInEm = 0.86;

}  // namespace

EmLinedLabel::EmLinedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

// Lays the text out itself instead of calling QLabel::paintEvent, so each line starts exactly one
// em below the last, whatever leading the font asks for.
void EmLinedLabel::paintEvent(QPaintEvent* /*event*/) {
    const QRect area = contentsRect();
    QTextOption option(alignment());
    // Breaks at word boundaries where it can, and inside a word when the word is wider than the
    // area.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text(), font(), this);
    layout.setTextOption(option);

    // With a 16-pixel face the baseline is 13.76, so the first baseline lies 13.76 px below the
    // top and each next one 16 px lower; ascent is subtracted because setPosition takes the top of
    // the line.
    const int em = QFontInfo(font()).pixelSize();
    const qreal baseline = em * kBaselineInEm;
    int top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, top + baseline - line.ascent()));
        top += em;
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

QLabel* AddTransparentLabel(QWidget& window, const LabelDesign& control) {
    auto* label = new EmLinedLabel(&window);
    label->setObjectName(QString::fromLatin1(control.name));
    label->setText(QString::fromUtf8(control.text));
    design::SetGothic(*label, control.points, control.bold);
    // A null colour leaves the palette's text colour in place.
    if (control.color != nullptr) {
        design::SetTextColor(*label, *control.color);
    }
    design::Place(*label, control.rect);
    return label;
}

QLabel* AddLabel(QWidget& window, const LabelDesign& control) {
    QLabel* label = AddTransparentLabel(window, control);
    // Opaque, as designed: a label covers whatever lies under its rectangle.
    label->setAutoFillBackground(true);
    return label;
}

QLabel* AddPicture(QWidget& window, const PictureDesign& control) {
    auto* picture = new QLabel(&window);
    picture->setObjectName(QString::fromLatin1(control.name));
    picture->setPixmap(QPixmap(QString::fromLatin1(control.resource)));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setAccessibleName(QString::fromUtf8(control.accessibleName));
    design::Place(*picture, control.rect);
    return picture;
}

QPushButton* AddButton(QWidget& window, const ButtonDesign& control) {
    QPushButton* button =
        AddButton(window, control.name, QString::fromUtf8(control.text), control.rect);
    button->setAccessibleDescription(QString::fromUtf8(control.accessibleDescription));
    return button;
}

QLabel* AddPlainLabel(QWidget& window, const char* name, const QString& text,
                      design::TwipRect rect) {
    auto* label = new QLabel(text, &window);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    design::Place(*label, rect);
    return label;
}

QPushButton* AddButton(QWidget& window, const char* name, const QString& text,
                       design::TwipRect rect) {
    QPushButton* button = design::MakeButton(name, text, &window);
    design::Place(*button, rect);
    return button;
}

// ("cell", 3) gives "cell_3".
QString ElementName(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

CellLabel* AddCell(QWidget& window, const QString& name, const QString& text,
                   design::TwipRect rect) {
    auto* cell = new CellLabel(text, &window);
    cell->setObjectName(name);
    design::Place(*cell, rect);
    return cell;
}

CellLabel* AddCellBelow(const CellLabel& above, const QString& name) {
    auto* cell = new CellLabel(QString(), above.parentWidget());
    // Kept hidden while it is set up; the show at the end is needed as well, since a child added
    // to a parent already shown stays hidden until shown.
    cell->hide();
    cell->setObjectName(name);
    cell->setAlignment(above.alignment());
    cell->setAccessibleDescription(above.accessibleDescription());
    // Reads back the rectangle design::Place gave the cell above, so that cell must have been
    // placed that way; with top 1200 and height 300 the new cell gets top 1500, one row lower,
    // with the same left, width and height.
    design::TwipRect rect = *design::PlacedAt(above);
    rect.top += rect.height;
    design::Place(*cell, rect);
    cell->show();
    return cell;
}

}  // namespace quorvane::controls
