#include "design.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorvane::design {

void Place(QWidget& widget, TwipRect rect) {
    widget.setGeometry(Pixels(rect));
}

namespace {

// The designed face under its two names, then the faces that stand in for it, best first.
const QStringList kGothicFaces{kGothicFamily,
                               QStringLiteral("MS PGothic"),
                               QStringLiteral("IPAPGothic"),
                               QStringLiteral("VL PGothic"),
                               QStringLiteral("Noto Sans CJK JP"),
                               QStringLiteral("Source Han Sans JP"),
                               QStringLiteral("TakaoPGothic")};

// The first of them installed, under the name the font database has for it. Asked for by that
// name, a font is found at once; asked for by any other, Qt first has fontconfig sort every
// installed face, once for each script in the text.
QString gothicFamily = kGothicFamily;

}  // namespace

void InstallGothicFont() {
    const QStringList installed = QFontDatabase::families();
    const auto found = std::ranges::find_if(kGothicFaces, [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    if (found != kGothicFaces.end()) {
        gothicFamily = *found;
    }
    QFont font = QApplication::font();
    if (found != kGothicFaces.end() &&
        kGenericFamilies.contains(font.family(), Qt::CaseInsensitive)) {
        // Qt draws a font that names a generic family first wholly in the family after it; the
        // Gothic named alone draws the same without the fallback queries.
        font.setFamilies({gothicFamily});
    } else {
        font.setFamilies({font.family(), gothicFamily});
    }
    QApplication::setFont(font);
}

QString GothicFamily() {
    return gothicFamily;
}

QFont Gothic(qreal points, bool bold) {
    QFont font(gothicFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

namespace {

// Enter presses a focused button as Space does, in a dialog or not; a dialog's default button
// is for Enter in its other controls.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new PushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QString SaveFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

namespace {

double Luminance(const QColor& color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

constexpr double kTextContrast = 4.5;
constexpr double kShareOfWhite = 0.85;

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void KeepLightBehindText(QWidget& window) {
    QPalette palette = window.palette();
    const QColor background = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const bool light = Contrast(kBlack, background) >= kShareOfWhite * Contrast(kBlack, kWhite) &&
                       Contrast(text, background) >= kTextContrast;
    if (light) {
        // The theme's own colours serve. Setting them anyway would give each window, and so
        // its buttons, a palette of its own, and the style caches its button pictures per
        // palette: every opening would leave some 37 KiB in Qt's pixmap cache.
        return;
    }
    palette.setColor(QPalette::Window, kWhite);
    palette.setColor(QPalette::WindowText, kBlack);
    window.setPalette(palette);
}

}  // namespace quorvane::design
