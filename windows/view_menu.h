#pragma once

// "表示(&V)": the zoom, for a projector or the back of the classroom. Its steps are the
// design's; it applies them to the main window, and picks the one the program starts at.

#include <QMenu>
#include <functional>

class QAction;
class QActionGroup;

namespace quorvane {

class ViewMenu : public QMenu {
    Q_OBJECT

public:
    // Zooms `window`, its parent; `fitWindow` then fits it to what it holds, once everything in
    // it has been placed and sized again.
    ViewMenu(QWidget& window, std::function<void()> fitWindow);

    // Places and sizes everything in the window again at a zoom step.
    void SetZoom(int percent);
    // Where the screen is too small for the window at 100 %, the largest step that fits. For
    // the start, once the window has its designed size.
    void FitZoomToScreen();

    QAction* zoomIn;     // "拡大"
    QAction* zoomOut;    // "縮小"
    QAction* zoomReset;  // "標準の大きさ"
    // "大きさ": one checkable item per step, the current one checked; made when the menu first
    // opens.
    QMenu* sizes = nullptr;

    // Greys out what cannot go further than the current zoom, or would not fit the screen, and
    // checks the current step. Called again by whatever has enabled every item meanwhile.
    void ShowZoom() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the window, at `percent`, would still fit the screen it is on.
    [[nodiscard]] bool Fits(int percent) const;

    void MakeSizes();

    QActionGroup* steps_ = nullptr;
    QWidget& window_;
    std::function<void()> fitWindow_;
};

}  // namespace quorvane
