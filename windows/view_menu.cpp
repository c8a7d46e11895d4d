#include "view_menu.h"

#include <QAction>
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

ViewMenu::ViewMenu(std::function<void(int percent)> zoom, QWidget* parent)
    : QMenu(kTitle, parent),
      zoomIn(addAction(QStringLiteral("拡大(&I)"))),
      zoomOut(addAction(QStringLiteral("縮小(&O)"))),
      zoomReset(addAction(QStringLiteral("標準の大きさ(&R)"))),
      zoom_(std::move(zoom)) {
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
    connect(zoomIn, &QAction::triggered, this, [this] { zoom_(NextStep(+1)); });
    connect(zoomOut, &QAction::triggered, this, [this] { zoom_(NextStep(-1)); });
    connect(zoomReset, &QAction::triggered, this, [this] { zoom_(design::kDesignZoom); });
    ShowZoom();
}

void ViewMenu::ShowZoom() const {
    zoomIn->setEnabled(NextStep(+1) != design::ZoomPercent());
    zoomOut->setEnabled(NextStep(-1) != design::ZoomPercent());
}

}  // namespace quorvane
