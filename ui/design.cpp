#include "design.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvane::design {

namespace {

int zoomPercent = kDesignZoom;

// Where a widget's design is kept, for the next zoom.
constexpr char kTwipsProperty[] = "quorvaneTwips";
constexpr char kPointsProperty[] = "quorvanePoints";
constexpr char kBoldProperty[] = "quorvaneBold";
constexpr char kWhereProperty[] = "quorvaneWhere";

using Where = std::function<QRect()>;

}  // namespace

int ZoomPercent() {
    return zoomPercent;
}

void SetZoomPercent(int percent) {
    // The desktop's own default font, as it was before any zoom.
    static const QFont base = QApplication::font();
    zoomPercent = percent;
    QFont font = base;
    if (base.pointSizeF() > 0) {
        font.setPointSizeF(base.pointSizeF() * percent / kDesignZoom);
    } else {
        font.setPixelSize(base.pixelSize() * percent / kDesignZoom);
    }
    QApplication::setFont(font);
    // Widgets hear of it through posted events: now, so that sizes measured next are new.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
}

int Pixels(int twips) {
    // Rounded to the nearest pixel, as at 100 %: (twips + 7) / 15.
    const long scaled = std::lround(static_cast<double>(twips) * zoomPercent / kDesignZoom);
    return static_cast<int>((scaled + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

void Place(QWidget& widget, TwipRect rect) {
    widget.setProperty(kTwipsProperty, QRect(rect.left, rect.top, rect.width, rect.height));
    widget.setGeometry(Pixels(rect));
}

std::optional<TwipRect> PlacedAt(const QWidget& widget) {
    const QVariant twips = widget.property(kTwipsProperty);
    if (!twips.isValid()) {
        return std::nullopt;
    }
    const QRect r = twips.toRect();
    return TwipRect{r.x(), r.y(), r.width(), r.height()};
}

void PlaceBy(QWidget& widget, std::function<QRect()> where) {
    widget.setGeometry(where());
    widget.setProperty(kWhereProperty, QVariant::fromValue(Where(std::move(where))));
}

void SetGothic(QWidget& widget, qreal points, bool bold) {
    widget.setProperty(kPointsProperty, points);
    widget.setProperty(kBoldProperty, bold);
    widget.setFont(Gothic(points, bold));
}

void Rezoom(QWidget& window) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : std::as_const(widgets)) {
        const QVariant points = widget->property(kPointsProperty);
        if (points.isValid()) {
            widget->setFont(Gothic(points.toReal(), widget->property(kBoldProperty).toBool()));
        }
        if (const std::optional<TwipRect> rect = PlacedAt(*widget)) {
            widget->setGeometry(Pixels(*rect));
        }
        widget->updateGeometry();
    }
    // Once everything designed is in place: what PlaceBy placed is measured from it.
    for (QWidget* widget : std::as_const(widgets)) {
        const QVariant where = widget->property(kWhereProperty);
        if (where.isValid()) {
            widget->setGeometry(where.value<Where>()());
        }
    }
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
    // Widgets hear of it through posted events: now, so that sizes measured next are new.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
}

QString GothicFamily() {
    return gothicFamily;
}

QFont Gothic(qreal points, bool bold) {
    QFont font(gothicFamily);
    font.setPointSizeF(points * zoomPercent / kDesignZoom);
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

void KeepTextWhenInactive(QWidget& widget) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base,
          QPalette::Window, QPalette::Button, QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    widget.setPalette(palette);
}

}  // namespace quorvane::design
