#pragma once

// "表示(&V)": the zoom, for a projector or the back of the classroom. Its steps are the
// design's; the main window applies them.

#include <QMenu>
#include <functional>

class QAction;

namespace quorvane {

class ViewMenu : public QMenu {
    Q_OBJECT

public:
    // zoom is called with the step chosen, in percent.
    ViewMenu(std::function<void(int percent)> zoom, QWidget* parent);

    // Greys out what cannot go further than the current zoom.
    void ShowZoom() const;

    QAction* zoomIn;     // "拡大"
    QAction* zoomOut;    // "縮小"
    QAction* zoomReset;  // "標準の大きさ"

private:
    std::function<void(int)> zoom_;
};

}  // namespace quorvane
