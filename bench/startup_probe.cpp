// Start-up probe: prints the moment the first frame of its window is on the display, then exits.
//
//   bench_startup_quorvane                starts as main.cpp does and shows the main window
//   bench_startup_bare WIDTH HEIGHT       shows an empty QMainWindow of that size
//   bench_startup_bare WIDTH HEIGHT text  the same with one label of Japanese text, for
//                                         reference: what showing any such text costs
//
// Prints one line, "<CLOCK_MONOTONIC ns at the first frame> <width> <height>", with the
// window's size, so that a driver can give the bare window the main window's size.
// Both come from this one file so that they differ only in what they show.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "frame_watch.h"

#ifndef QUORVANE_BENCH_BARE
#include "application.h"
#include "form1.h"
#endif

namespace {

constexpr int kGiveUpMs = 30'000;

[[noreturn]] void Report(QWidget& window, std::int64_t frameNs) {
    std::printf("%lld %d %d\n", static_cast<long long>(frameNs), window.width(), window.height());
    std::fflush(stdout);
    // Tearing down is not start-up; leave at once.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef QUORVANE_BENCH_BARE
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "text") == 0)) {
        std::fputs("usage: bench_startup_bare WIDTH HEIGHT [text]\n", stderr);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const bool text = argc == 4;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    if (text) {
        auto* label = new QLabel(QStringLiteral("アドレス"), window.centralWidget());
        label->setFont(QFont(QStringLiteral("IPAPGothic"), 11));
    }
    window.resize(width, height);
#else
    const std::unique_ptr<QApplication> app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 window;
#endif

    const quorvane::bench::FrameWatch watch([&window](QWidget& shown) { return &shown == &window; },
                                            Report);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        std::fputs("bench_startup: no frame on the display\n", stderr);
        std::_Exit(EXIT_FAILURE);
    });
    giveUp.start(kGiveUpMs);
    window.show();
    return QApplication::exec();
}
