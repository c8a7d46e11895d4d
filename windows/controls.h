#pragma once

// The windows' controls, each placed at its designed rectangle: the main window's from its
// figures, the secondary windows' from one line of their design tables.

#include <QColor>
#include <QLabel>

#include "design.h"
#include "window_texts.h"

class QPushButton;

namespace quorvane {
class CellLabel;
}  // namespace quorvane

namespace quorvane::controls {

struct LabelDesign {
    const char* name;
    design::TwipRect rect;
    qreal points;
    bool bold;
    const QColor* color;  // nullptr keeps the palette's text colour
    const char* text;     // empty for a text that the window's load event fills in
};

struct PictureDesign {
    const char* name;
    design::TwipRect rect;
    const char* resource;
    const char* accessibleName;
};

struct ButtonDesign {
    const char* name;
    design::TwipRect rect;
    const char* text;
    const char* accessibleDescription;
};

// The picture both explanation windows show.
inline constexpr PictureDesign kHorsePicture{
    "Picture1", {120, 120, 825, 800}, ":/horse.gif", window_texts::kHorsePictureName.data()};

// A left-aligned, word-wrapped label whose lines are one em apart. The rectangles were drawn
// for a face that sets its lines that close; the faces that stand in for it on Linux add
// leading, which would push the last line of a full label out of its rectangle.
class EmLinedLabel : public QLabel {
    Q_OBJECT

public:
    explicit EmLinedLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An opaque label, as the explanation windows have them.
QLabel* AddLabel(QWidget& window, const LabelDesign& control);
// A label that lets the window's background show through.
QLabel* AddTransparentLabel(QWidget& window, const LabelDesign& control);
QLabel* AddPicture(QWidget& window, const PictureDesign& control);
QPushButton* AddButton(QWidget& window, const ButtonDesign& control);

// The main window's controls.
// A plain-text label, the window's background showing through.
QLabel* AddPlainLabel(QWidget& window, const char* name, const QString& text,
                      design::TwipRect rect);
QPushButton* AddButton(QWidget& window, const char* name, const QString& text,
                       design::TwipRect rect);
// Control-array elements are named after their array and index: "Label1_5".
QString ElementName(const char* array, int index);
// A cell of the storage table, or one of its headings.
CellLabel* AddCell(QWidget& window, const QString& name, const QString& text,
                   design::TwipRect rect);
// The next cell of a column: a copy of `above`, without its text, placed right below it.
CellLabel* AddCellBelow(const CellLabel& above, const QString& name);

}  // namespace quorvane::controls
