// Where the prompts appear on a real X server, read back from the X server itself: each prompt
// of a binary search for "K", frame and title bar included, must cover no cell of the table
// and lie wholly on the screen. Run by on_private_display.sh with and without a window
// manager, at several scale factors; with QUORVANE_SHOT set it saves a screenshot of the
// desktop during the third probe there. Minimising a prompt or a question is tried there too.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <utility>

#include "form1.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The rectangle a top-level window takes on the screen, in device pixels: that of its
// outermost X ancestor below the root, which is the window manager's frame if there is one.
QRect FrameOnScreen(const QWidget& window) {
    xcb_connection_t* x = Connection();
    auto outer = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(x, xcb_query_tree(x, outer), nullptr), &std::free);
        if (tree == nullptr || tree->parent == tree->root) {
            break;
        }
        outer = tree->parent;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, outer), nullptr), &std::free);
    if (geometry == nullptr) {
        return {};
    }
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

// Where a widget's top-left pixel is on the screen, in device pixels, as the X server has it.
QPoint OriginOnScreen(const QWidget& widget) {
    xcb_connection_t* x = Connection();
    const QWidget& window = *widget.window();
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(
            x,
            xcb_translate_coordinates(x, static_cast<xcb_window_t>(window.winId()), Root(), 0, 0),
            nullptr),
        &std::free);
    const QPointF inWindow =
        QPointF(widget.mapTo(&window, QPoint(0, 0))) * window.devicePixelRatioF();
    return QPoint(origin->dst_x, origin->dst_y) + inWindow.toPoint();
}

QRect OnScreen(const QWidget& widget) {
    const QSizeF size = QSizeF(widget.size()) * widget.devicePixelRatioF();
    return {OriginOnScreen(widget), size.toSize()};
}

TEST(PromptPlacementTest, NoPromptOfABinarySearchCoversTheTable) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QList<const QWidget*> cells{form.findChild<QWidget*>(QStringLiteral("Label5")),
                                form.findChild<QWidget*>(QStringLiteral("Label6"))};
    for (int address = 1; address <= 27; ++address) {
        for (const char* column : {"Label1_%1", "Label2_%1"}) {
            cells.append(form.findChild<QWidget*>(QString::fromLatin1(column).arg(address)));
        }
    }
    ASSERT_FALSE(cells.contains(nullptr));
    const QScreen& screen = *form.screen();
    const QRect available(screen.availableGeometry().topLeft() * screen.devicePixelRatio(),
                          screen.availableGeometry().size() * screen.devicePixelRatio());
    const QByteArray shot = qgetenv("QUORVANE_SHOT");

    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("K"));
    int probe = 0;
    testing::PromptDriver driver([&](QMessageBox& box) {
        ++probe;
        // Let the window manager finish with the box before it is measured.
        QTest::qWait(50);
        const QRect frame = FrameOnScreen(box);
        SCOPED_TRACE(QStringLiteral("prompt %1 %2 at %3,%4 %5x%6 on %7x%8")
                         .arg(probe)
                         .arg(box.text())
                         .arg(frame.x())
                         .arg(frame.y())
                         .arg(frame.width())
                         .arg(frame.height())
                         .arg(available.width())
                         .arg(available.height())
                         .toStdString());
        EXPECT_TRUE(available.contains(frame));
        QStringList covered;
        for (const QWidget* cell : cells) {
            if (frame.intersects(OnScreen(*cell))) {
                covered.append(cell->objectName());
            }
        }
        EXPECT_EQ(covered.join(u' ').toStdString(), "");
        // The client area lies inside the measured frame, so that frame is the whole window.
        EXPECT_TRUE(frame.contains(OnScreen(box)));
        if (probe == 3 && !shot.isEmpty()) {
            EXPECT_EQ(QProcess::execute(QStringLiteral("import"),
                                        {QStringLiteral("-window"), QStringLiteral("root"),
                                         QString::fromLocal8Bit(shot)}),
                      0);
        }
    });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_EQ(driver.Texts().size(), 5);  // four probes and the result
    EXPECT_TRUE(driver.Faults().isEmpty()) << driver.Faults().join(", ").toStdString();
}

// A prompt or a question that is minimised (openbox offers the button whatever the window's
// flags say) comes straight back, and the main window is never minimised with it.
TEST(PromptPlacementTest, AMinimisedPromptOrQuestionComesBackAlone) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction*>(QStringLiteral("sub3_3"))->setChecked(true);
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("G"));
    QStringList seen;
    const auto minimise = [&](QWidget& window) {
        QTest::qWait(50);  // the window manager first maps it
        window.showMinimized();
        const bool back = QTest::qWaitFor(
            [&] { return window.isVisible() && !window.isMinimized() && window.isActiveWindow(); });
        seen << QStringLiteral("%1 back %2, main window minimised %3")
                    .arg(window.windowTitle())
                    .arg(back)
                    .arg(form.isMinimized());
    };
    QTimer question;
    question.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("PredictionDialog") && window->isVisible() &&
                window->isActiveWindow()) {
                question.stop();
                minimise(*window);
                QTest::keyClick(window, Qt::Key_Escape);
            }
        }
    });
    question.start(5);
    bool first = true;
    const testing::PromptDriver driver([&](QMessageBox& box) {
        if (std::exchange(first, false)) {
            minimise(box);
        }
    });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(seen.join(QStringLiteral(" / ")).toStdString(),
              "予想 back 1, main window minimised 0 / Quorvane back 1, main window minimised 0");
    // The skipped question's explanation, the hash value, the result, the score.
    EXPECT_EQ(driver.Texts().size(), 4);
}

}  // namespace
}  // namespace quorvane
