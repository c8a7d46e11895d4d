#pragma once

// What every window, the specified ones and the learning tools' alike, is designed in:
// positions and sizes in twips, the Japanese Gothic face, the few text colours, engine text
// turned into Qt's, and the buttons and theme handling the windows share. Each
// figure lives in the window that uses it; the units live here.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "messages.h"
#include "zoom_steps.h"

class QPushButton;
class QWidget;

namespace quorvane {

// Text from the engine, which speaks UTF-8.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvane

namespace quorvane::design {

// The application's title, every prompt's caption.
inline const QString kApplicationTitle = FromUtf8(messages::kApplicationTitle);

// 15 twips to a device-independent pixel (1440 to the inch at 96 dpi) at 100 %; Qt's high-DPI
// scaling takes it from there to the screen.
inline constexpr int kTwipsPerPixel = 15;

// The zoom for projectors and the back of the classroom, in percent of the design, on top of
// the desktop's own scale. Every twip and point below goes through it.
inline constexpr std::array<int, 10> kZoomSteps = quorvane::kZoomSteps;
inline constexpr int kDesignZoom = quorvane::kDesignZoom;
int ZoomPercent();
// Also scales the application's default font, which prompts and the tools' views use.
void SetZoomPercent(int percent);

int Pixels(int twips);

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

struct TwipSize {
    int width;
    int height;
};

inline QRect Pixels(TwipRect r) {
    return {Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height)};
}
inline QSize Pixels(TwipSize s) {
    return {Pixels(s.width), Pixels(s.height)};
}

// Places a child widget at its designed rectangle, now and at every zoom (see Rezoom).
void Place(QWidget& widget, TwipRect rect);
// The rectangle a widget was placed at, if it was.
std::optional<TwipRect> PlacedAt(const QWidget& widget);
// Places a child widget at the rectangle `where` gives, in pixels, now and at every zoom once
// the widgets Place placed are in their new places: for what is laid out beside them.
void PlaceBy(QWidget& widget, std::function<QRect()> where);

// The designed face, which Linux desktops do not have under that name.
inline const QString kGothicFamily = QStringLiteral("ＭＳ Ｐゴシック");

// The families that Qt's font database lists for fontconfig's generic names without a face of
// their own. A font that names one of them, as the default UI font does where no desktop names
// one, is drawn in the family named after it.
inline const QStringList kGenericFamilies{QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                          QStringLiteral("Monospace")};

// Finds the designed face or the first installed of the proportional Japanese Gothic faces that
// stand in for it. Called once, before any window is made; also makes the default UI font fall
// back to it for Japanese, rather than to whichever fixed-width face fontconfig picks first.
void InstallGothicFont();

// The family InstallGothicFont found: the designed face's name where none is installed.
QString GothicFamily();

// The Gothic face at a designed point size, at the zoom.
QFont Gothic(qreal points, bool bold = false);
// Gives a widget the Gothic face at a designed size, now and at every zoom.
void SetGothic(QWidget& widget, qreal points, bool bold = false);

// Places and sizes again, at the current zoom, the window and every widget in it that Place,
// PlaceBy or SetGothic set up.
void Rezoom(QWidget& window);

inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlack{0, 0, 0};
inline const QColor kGrey{128, 128, 128};
inline const QColor kWhite{255, 255, 255};

// A push button named for the window's design. Enter and Space press it when it has the focus.
// Not an auto-default button: Enter in another control of the window does not press it.
QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent);

// Sets the colour a label draws its text in.
void SetTextColor(QWidget& widget, const QColor& color);

// The contrast ratio of two colours as WCAG 2 defines it: 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// The windows whose texts were designed in fixed colours for a light window keep one whatever
// the desktop's theme: their background and default text colour follow the theme where the
// theme's background is light enough, and are white and black where it is not (a dark theme).
// Light enough means that any dark text gets at least 85% of the contrast white would give it.
// Only these two colours are set, so buttons keep the theme's face and text colours, which a
// style may draw in its own way.
void KeepLightBehindText(QWidget& window);

// Some themes dim the text of a window that is not active, below what reads well from the back
// of a classroom; the learning tools are read while a prompt is active. Their widgets keep the
// active colours.
void KeepTextWhenInactive(QWidget& widget);

}  // namespace quorvane::design
