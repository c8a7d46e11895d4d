#include "view_menu.h"

#include <QAction>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "design.h"

namespace quorvane {
namespace {

const QString kTitle = QStringLiteral("表示(&V)");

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
      zoomIn(addAction(QStringLiteral("拡大(&I)"))),
      zoomOut(addAction(QStringLiteral("縮小(&O)"))),
      zoomReset(addAction(QStringLiteral("標準の大きさ(&R)"))),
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
    ShowZoom();
}

void ViewMenu::SetZoom(int percent) {
    if (percent == design::ZoomPercent()) {
        return;
    }
    design::SetZoomPercent(percent);
    design::Rezoom(window_);
    fitWindow_();
    ShowZoom();
}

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
    zoomIn->setEnabled(NextStep(+1) != design::ZoomPercent());
    zoomOut->setEnabled(NextStep(-1) != design::ZoomPercent());
}

}  // namespace quorvane
