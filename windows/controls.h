#pragma once

// The secondary windows' controls, each made from one line of its window's design table.

#include <QColor>
#include <QLabel>

#include "design.h"
#include "window_texts.h"

class QPushButton;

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

}  // namespace quorvane::controls
