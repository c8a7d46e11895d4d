/*
 * Reports the first frame on the display of each top-level window that matches. The constructor
 * installs an application-wide event filter, and the destructor removes it. The first paint event
 * of a matching window that is not last_ starts a zero-timer. That timer runs after the paint
 * pass, syncs with the X server, reads the monotonic clock and passes the time to shown_.
 */
#include "frame_watch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace quorvane::bench {

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // tv_sec is widened to 64 bits before the multiply, so the nanosecond total does not overflow.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void SyncWithDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when not on xcb, so no round trip is made.
    if (x11 == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // The reply comes after the server has handled every earlier request, the picture too.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

FrameWatch::FrameWatch(Matches matches, Shown shown)
    : matches_(std::move(matches)), shown_(std::move(shown)) {
    qApp->installEventFilter(this);
}

FrameWatch::~FrameWatch() {
    qApp->removeEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
        return false;
    }
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window == last_ || !matches_(*window)) {
        return false;
    }
    last_ = window;
    // QPointer turns null if the window is destroyed before the timer fires, and shown_ is then
    // skipped.
    QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(window)] {
        SyncWithDisplay();
        const std::int64_t frameNs = MonotonicNs();
        if (window != nullptr) {
            shown_(*window, frameNs);
        }
    });
    return false;
}

}  // namespace quorvane::bench
