#include "memory_counts.h"

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <fstream>

// After Qt's headers, whose names Xlib's macros would clash with.
#include <X11/Xlib.h>

namespace quorvane::testing {

MemoryCounts MemoryCounts::Now() {
    MemoryCounts counts;
    // Deletions that are only scheduled would look like leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Xlib notes every request sent on the shared X connection (24 bytes each) until it next
    // reads from it, which happens at no fixed time: a round trip through Xlib empties the list.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        XSync(x11->display(), False);
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    counts.windows = windows.size();
    counts.objects = 1 + qApp->findChildren<QObject*>().size();
    for (const QWidget* window : windows) {
        if (window->parent() == nullptr) {  // owned windows are among their owner's children
            counts.objects += 1 + window->findChildren<QObject*>().size();
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    counts.heapBytes = heap.uordblks + heap.hblkhd;
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    counts.rssBytes = resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return counts;
}

QString MemoryCounts::ToString() const {
    return QStringLiteral("%1 objects, %2 windows, heap %3 KiB, RSS %4 KiB")
        .arg(objects)
        .arg(windows)
        .arg(heapBytes / 1024)
        .arg(rssBytes / 1024);
}

}  // namespace quorvane::testing
