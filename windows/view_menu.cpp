/*
 * Runs the window's zoom from a menu. The in, out and reset items move through design::kZoomSteps,
 * and a submenu built on first opening lists each step as a checkable item. SetZoom sets the
 * design's zoom, rezooms the window, calls fitWindow_, then ShowZoom. ShowZoom greys out what
 * cannot go further or would not fit the screen. It runs at construction, just before each
 * opening, and through the event filter whenever the window resizes, moves or shows.
 */
#include "view_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "design.h"
#include "window_texts.h"

namespace quorvane {
namespace {

namespace texts = window_texts;
const QString kTitle = FromUtf8(texts::kViewMenu);
const QString kTooLarge = FromUtf8(texts::kZoomTooLarge);

// 「125 %」
QString Percent(int percent) {
    return QString::number(percent) + FromUtf8(texts::kPercentSuffix);
}

// The step after or before the current zoom, or the current one at either end.
int NextStep(int direction) {
    const auto& steps = design::kZoomSteps;
    const int now = design::ZoomPercent();
    if (direction > 0) {
        const auto next = std::ranges::upper_bound(steps, now);
        return next == steps.end() ? now : *next;
    }
    const auto next = std::ranges::lower_bound(steps, now);
    return next == steps.begin() ? now : *std::prev(next);
}

}  // namespace

ViewMenu::ViewMenu(QWidget& window, std::function<void()> fitWindow)
    : QMenu(kTitle, &window),
      zoomIn(addAction(FromUtf8(texts::kZoomIn))),
      zoomOut(addAction(FromUtf8(texts::kZoomOut))),
      zoomReset(addAction(FromUtf8(texts::kZoomReset))),
      window_(window),
      fitWindow_(std::move(fitWindow)) {
    setObjectName(QStringLiteral("menu4"));
    zoomIn->setObjectName(QStringLiteral("sub4_1"));
    zoomOut->setObjectName(QStringLiteral("sub4_2"));
    zoomReset->setObjectName(QStringLiteral("sub4_3"));
    // Ctrl++ is Ctrl+Shift+= on most keyboards: Ctrl+= and the keypad's + do it too.
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                          QKeySequence(Qt::CTRL | Qt::Key_Equal),
                          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    zoomOut->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus),
                           QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    zoomReset->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_0),
                             QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)});
    connect(zoomIn, &QAction::triggered, this, [this] { SetZoom(NextStep(+1)); });
    connect(zoomOut, &QAction::triggered, this, [this] { SetZoom(NextStep(-1)); });
    connect(zoomReset, &QAction::triggered, this, [this] { SetZoom(design::kDesignZoom); });
    setToolTipsVisible(true);
    // What fits follows the window's size (the panel docked or not) and its screen.
    window_.installEventFilter(this);
    // The submenu and every enabled state are refreshed just before showing, because the window's
    // size or screen may have changed since the last update.
    connect(this, &QMenu::aboutToShow, this, [this] {
        MakeSizes();
        ShowZoom();
    });
    ShowZoom();
}

void ViewMenu::MakeSizes() {
    // Made the first time the menu opens: the first frame makes only what it shows.
    if (sizes != nullptr) {
        return;
    }
    sizes = addMenu(FromUtf8(texts::kZoomSizes));
    sizes->setObjectName(QStringLiteral("menu4_4"));
    sizes->setToolTipsVisible(true);
    // The group, owned by the submenu, makes the step items exclusive, so checking one unchecks
    // the others.
    steps_ = new QActionGroup(sizes);
    for (const int step : design::kZoomSteps) {
        QAction* item = sizes->addAction(Percent(step));
        item->setObjectName(QStringLiteral("zoom_%1").arg(step));
        item->setCheckable(true);
        // ShowZoom reads the step back from the item's data to check and enable it.
        item->setData(step);
        steps_->addAction(item);
        connect(item, &QAction::triggered, this, [this, step] { SetZoom(step); });
    }
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                                event->type() == QEvent::Show)) {
        ShowZoom();
    }
    return QMenu::eventFilter(watched, event);
}

// Keeping or lowering the zoom always counts as fitting, as does a window with no screen. For
// example, a window whose inside is 800×600 at 100 % would be 1000×750 at 125 %. The unchanged
// frame is added, and the sum is compared with the screen's available area.
bool ViewMenu::Fits(int percent) const {
    const QScreen* screen = window_.screen();
    if (screen == nullptr || percent <= design::ZoomPercent()) {
        return true;
    }
    // Everything inside the frame grows with the zoom; the window manager's frame does not.
    const QSize inside = window_.size() * (static_cast<double>(percent) / design::ZoomPercent());
    const QSize frame = window_.frameGeometry().size() - window_.size();
    const QSize room = screen->availableGeometry().size();
    return inside.width() + frame.width() <= room.width() &&
           inside.height() + frame.height() <= room.height();
}

// A click on the step already in force does nothing. ShowZoom runs last, after fitWindow_ has
// resized the window, so the fit checks use the new size.
void ViewMenu::SetZoom(int percent) {
    if (percent == design::ZoomPercent()) {
        return;
    }
    design::SetZoomPercent(percent);
    design::Rezoom(window_);
    fitWindow_();
    ShowZoom();
}

// The frame is estimated from the style rather than read from frameGeometry. The loop starts at
// kDesignZoom's place, which must be in kZoomSteps. It steps down one step at a time while the
// size hint plus frame exceeds the available area, and stops at the smallest step. Each SetZoom
// rezooms, so the hint is read afresh on every pass.
void ViewMenu::FitZoomToScreen() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    const QSize room = screen->availableGeometry().size();
    // What the window manager adds: a title bar, as the style draws one, and a thin frame.
    const QStyle& style = *window_.style();
    const int frame = style.pixelMetric(QStyle::PM_TitleBarHeight) +
                      2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    const auto fits = [&] {
        const QSize size = window_.sizeHint();
        return size.width() + frame <= room.width() && size.height() + frame <= room.height();
    };
    for (auto step = std::ranges::find(design::kZoomSteps, design::kDesignZoom);
         !fits() && step != design::kZoomSteps.begin();) {
        SetZoom(*--step);
    }
}

void ViewMenu::ShowZoom() const {
    const int now = design::ZoomPercent();
    const int next = NextStep(+1);
    const bool fits = Fits(next);
    // At the top step next equals now, so zoomIn is disabled with no "too large" tip.
    zoomIn->setEnabled(next != now && fits);
    // Said where it is greyed out: a status bar, a tool tip, a screen reader.
    zoomIn->setStatusTip(next != now && !fits ? kTooLarge : QString());
    zoomIn->setToolTip(next != now && !fits ? kTooLarge : QString());
    zoomOut->setEnabled(NextStep(-1) != now);
    // Until the submenu has first been built, only the three fixed items are updated.
    if (steps_ == nullptr) {
        return;
    }
    for (QAction* item : steps_->actions()) {
        const int step = item->data().toInt();
        item->setChecked(step == now);
        item->setEnabled(Fits(step));
        item->setStatusTip(Fits(step) ? QString() : kTooLarge);
        item->setToolTip(Fits(step) ? QString() : kTooLarge);
    }
}

}  // namespace quorvane
