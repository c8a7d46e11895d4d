#include "dialog_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <utility>

namespace quorvane {
namespace {

// Room left between a dialog and the table or the main window, in pixels.
constexpr int kGap = 8;

// Moves `rect` the least distance that brings it inside `area` (its top-left edge wins where
// it is the larger).
QRect Within(QRect rect, QRect area) {
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
    return rect;
}

int Area(QRect rect) {
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

// The screen that holds the main window: the one with its centre, else the one it overlaps
// most, else the first.
QRect ScreenOf(QRect mainWindow, const QList<QRect>& screens) {
    QRect best = screens.value(0);
    int bestShare = -1;
    for (const QRect& screen : screens) {
        if (screen.contains(mainWindow.center())) {
            return screen;
        }
        const int share = Area(screen.intersected(mainWindow));
        if (share > bestShare) {
            best = screen;
            bestShare = share;
        }
    }
    return best;
}

// What the window manager adds around `window`'s client area: its title bar and borders. A
// dialog not yet shown has none yet, and gets the same as its main window. None without one.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// A window's own frame once the window manager has framed it; before that, that of the nearest
// window it belongs to that has one (a detached panel draws its own title bar), which the same
// window manager framed alike.
QMargins ExpectedFrameMargins(const QWidget& window) {
    for (const QWidget* owner = &window; owner != nullptr;
         owner = owner->parentWidget() != nullptr ? owner->parentWidget()->window() : nullptr) {
        const QMargins margins = FrameMargins(*owner);
        if (owner->isVisible() && !margins.isNull() &&
            std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}) >= 0) {
            return margins;
        }
    }
    return {};
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class Placer : public QObject {
public:
    Placer(QWidget& dialog, const QWidget& owner, QRect table,
           std::function<QList<QRect>()> alsoClear)
        : QObject(&dialog),
          dialog_(dialog),
          owner_(owner),
          table_(table),
          alsoClear_(std::move(alsoClear)) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // A dialog may settle its size in its own show handler, which runs after this filter
        // sees the show event (QMessageBox does): that resize places it again. Both happen
        // before the window is mapped.
        if (event->type() == QEvent::Show ||
            (event->type() == QEvent::Resize && dialog_.isVisible() &&
             !dialog_.testAttribute(Qt::WA_Mapped))) {
            Place();
        }
        return false;
    }

private:
    void Place() {
        const QWidget& mainWindow = *owner_.window();
        const QMargins margins = FrameMargins(mainWindow);
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens()) {
            screens.append(screen->availableGeometry());
        }
        const QRect table(owner_.mapToGlobal(table_.topLeft()), table_.size());
        const QPoint frame =
            PositionClearOf(dialog_.size().grownBy(margins), table, mainWindow.frameGeometry(),
                            screens, alsoClear_ ? alsoClear_() : QList<QRect>{});
        // The client area's position, which the window manager puts its frame around. Placing
        // is not sizing: a dialog that was never resized still takes its size hint next time.
        const bool resized = dialog_.testAttribute(Qt::WA_Resized);
        dialog_.setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), dialog_.size()));
        dialog_.setAttribute(Qt::WA_Resized, resized);
    }

    QWidget& dialog_;
    const QWidget& owner_;
    QRect table_;
    std::function<QList<QRect>()> alsoClear_;
};

// Undoes a minimise as soon as the window system has reported it.
class Unminimiser : public QObject {
public:
    explicit Unminimiser(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        restore_.setSingleShot(true);
        connect(&restore_, &QTimer::timeout, this, &Unminimiser::Restore);
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && dialog_.isMinimized()) {
            restore_.start(0);  // not from inside the window system's own report: after it
        }
        return false;
    }

private:
    void Restore() {
        dialog_.setWindowState(dialog_.windowState() & ~Qt::WindowMinimized);
        dialog_.raise();
        dialog_.activateWindow();
    }

    QWidget& dialog_;
    QTimer restore_;
};

// Fits a window onto its screen each time it is shown or resized.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // A file dialog settles its size again once it is on screen: that is fitted too.
        if (event->type() == QEvent::Show ||
            (event->type() == QEvent::Resize && window_.isVisible())) {
            FitOnScreen(window_);
        }
        return false;
    }

private:
    QWidget& window_;
};

// Takes the transient parent away as the window is shown, before the compositor hears of it.
class Orphaner : public QObject {
public:
    explicit Orphaner(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show && window_.isWindow() &&
            window_.windowHandle() != nullptr) {
            window_.windowHandle()->setTransientParent(nullptr);
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

QPoint PositionClearOf(QSize frame, QRect table, QRect mainWindow, const QList<QRect>& screens,
                       const QList<QRect>& alsoClear) {
    const QRect screen = ScreenOf(mainWindow, screens);
    const int centredTop = table.center().y() - frame.height() / 2;
    const int centredLeft = table.center().x() - frame.width() / 2;
    // Each candidate keeps its side of the table or window and slides along that side onto
    // the screen.
    struct Candidate {
        QRect rect;
        bool beside;  // left or right: slides up and down; below or above: left and right
    };
    const std::array candidates{
        Candidate{{QPoint(std::max(table.right() + 1 + kGap, screen.left()), centredTop), frame},
                  true},
        Candidate{{QPoint(mainWindow.left() - kGap - frame.width(), centredTop), frame}, true},
        Candidate{{QPoint(centredLeft, mainWindow.bottom() + 1 + kGap), frame}, false},
        Candidate{{QPoint(centredLeft, mainWindow.top() - kGap - frame.height()), frame}, false},
    };
    // The others with room around them: where they are is known only as closely as the window
    // manager's frames let the program tell.
    const auto clear = [&](QRect rect) {
        return !rect.intersects(table) && std::ranges::none_of(alsoClear, [&](QRect other) {
            return rect.intersects(other.marginsAdded({kGap, kGap, kGap, kGap}));
        });
    };
    QRect leastCover;
    int cover = -1;
    for (const auto& [rect, beside] : candidates) {
        // Where it would like to be, then just past each other rectangle to keep clear, on
        // either side of it along the slide.
        QList<QRect> tries{rect};
        for (const QRect& other : alsoClear) {
            for (const int past : {-1, 1}) {
                QRect moved = rect;
                if (beside) {
                    moved.moveTop(past < 0 ? other.top() - kGap - frame.height()
                                           : other.bottom() + 1 + kGap);
                } else {
                    moved.moveLeft(past < 0 ? other.left() - kGap - frame.width()
                                            : other.right() + 1 + kGap);
                }
                tries.append(moved);
            }
        }
        for (const QRect& attempt : tries) {
            const QRect onScreen = Within(attempt, screen);
            QRect slid = onScreen;
            if (beside) {
                slid.moveLeft(attempt.left());
            } else {
                slid.moveTop(attempt.top());
            }
            if (screen.contains(slid) && clear(slid)) {
                return slid.topLeft();
            }
        }
        // Where nothing fits: on the screen whatever it covers, covering as little as can be.
        const QRect onScreen = Within(rect, screen);
        if (cover < 0 || Area(onScreen.intersected(table)) < cover) {
            leastCover = onScreen;
            cover = Area(onScreen.intersected(table));
        }
    }
    return leastCover.topLeft();
}

Qt::WindowFlags AnswerableDialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QWidget* AnswerableDialogParent(QWidget& mainWindow) {
    return QGuiApplication::platformName() == QLatin1String("xcb") ? nullptr : &mainWindow;
}

void FitOnScreen(QWidget& window) {
    const QWidget* owner =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : &window;
    const QScreen* screen = owner->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins margins = ExpectedFrameMargins(window);
    const QSize room = area.size().shrunkBy(margins);
    // A dialog laid out for a larger screen (a file dialog at a scale factor of 2) is squeezed
    // rather than left reaching past the screen's edge.
    if (window.minimumWidth() > room.width() || window.minimumHeight() > room.height()) {
        window.setMinimumSize(window.minimumSize().boundedTo(room));
    }
    const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize());
    if (size != window.size()) {
        window.resize(size);
    }
    if (OnWayland()) {
        return;  // the compositor places it
    }
    const QRect frame = Within(window.geometry().marginsAdded(margins), area);
    const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
    if (client != window.geometry().topLeft()) {
        window.setGeometry(QRect(client, window.size()));
    }
}

void KeepOnScreen(QWidget& window) {
    new ScreenKeeper(window);
}

void StandAloneOnWayland(QWidget& window) {
    if (OnWayland()) {
        new Orphaner(window);
    }
}

void KeepInView(QWidget& dialog) {
    new Unminimiser(dialog);
}

void KeepClearOf(QWidget& dialog, const QWidget& owner, QRect table,
                 std::function<QList<QRect>()> alsoClear) {
    if (OnWayland()) {
        return;  // the compositor decides; a position set here would be ignored anyway
    }
    new Placer(dialog, owner, table, std::move(alsoClear));
}

}  // namespace quorvane
