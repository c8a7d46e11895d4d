#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace quorvane::bench {

// CLOCK_MONOTONIC in nanoseconds: the clock Python's time.monotonic_ns() reads, so a driver
// can subtract its own readings from ours.
std::int64_t MonotonicNs();

// Waits until the display server has carried out every request sent so far (an X round trip).
// Does nothing on platforms other than xcb.
void SyncWithDisplay();

// Reports each top-level window that `matches` once, when its first frame is on the display.
//
// How a frame is recognised: Qt paints a window's widgets into its backing store in one
// synchronous pass, started by the window's expose or update request, which ends by flushing
// the backing store to the X server. A paint event only happens inside such a pass, so at the
// first paint event of a window a zero-timer is started; it runs after the pass, flush
// included. A round trip to the server then makes sure the server has drawn the picture.
class FrameWatch : public QObject {
public:
    using Matches = std::function<bool(QWidget& window)>;
    using Shown = std::function<void(QWidget& window, std::int64_t frameNs)>;

    // Watches every paint event in the application from now until it is destroyed.
    FrameWatch(Matches matches, Shown shown);
    ~FrameWatch() override;
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Matches matches_;
    Shown shown_;
    // The window most recently reported or about to be: its later paints are not first frames.
    // A window that has gone is null here, so one made later at the same address is new.
    QPointer<QWidget> last_;
};

}  // namespace quorvane::bench
