#pragma once

// What every window, the specified ones and the learning tools' alike, is designed in:
// positions and sizes in twips, the Japanese Gothic face, the few text colours, engine text
// turned into Qt's, and the buttons, save folders and theme handling the windows share. Each
// figure lives in the window that uses it; the units live here.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string_view>

class QPushButton;
class QWidget;

namespace quorvane {

// Text from the engine, which speaks UTF-8.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvane

namespace quorvane::design {

inline const QString kApplicationTitle = QStringLiteral("Quorvane");

// 15 twips to a device-independent pixel (1440 to the inch at 96 dpi); Qt's high-DPI scaling
// takes it from there to the screen.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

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

constexpr QRect Pixels(TwipRect r) {
    return {Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height)};
}
constexpr QSize Pixels(TwipSize s) {
    return {Pixels(s.width), Pixels(s.height)};
}

// Places a child widget at its designed rectangle.
void Place(QWidget& widget, TwipRect rect);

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

// The Gothic face at a designed point size.
QFont Gothic(qreal points, bool bold = false);

inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlack{0, 0, 0};
inline const QColor kGrey{128, 128, 128};
inline const QColor kWhite{255, 255, 255};

// A push button named for the window's design. Enter and Space press it when it has the focus.
// Not an auto-default button: Enter in another control of the window does not press it.
QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent);

// Button texts that the learning tools' windows share.
inline const QString kCopyText = QStringLiteral("コピー");
inline const QString kCloseText = QStringLiteral("閉じる");

// Where a save dialog starts: the learner's folder for that kind of file, or home where there
// is none; never the folder the file dialog happened to visit last.
QString SaveFolder(QStandardPaths::StandardLocation location);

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

}  // namespace quorvane::design
