// On a Wayland compositor (weston, see under_weston.sh): with a secondary window open and
// holding the keyboard, a click in the main window's key box and a key typed there reach the
// box. The click and the key come through the compositor as the learner's would: xdotool sends
// them to the X server that shows weston's desktop.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>

#include "form1.h"
#include "learning_panel.h"

namespace quorvane {
namespace {

// Input as the learner gives it: through the X server that weston's window is on.
bool Xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Weston's desktop as the X server shows it.
QImage Desktop() {
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    import.waitForFinished();
    QImage desktop;
    desktop.loadFromData(import.readAllStandardOutput(), "PNG");
    return desktop.convertToFormat(QImage::Format_RGB32);
}

// Where `window`'s client area is on weston's desktop, found by its picture there: Wayland tells
// a client nothing of where its windows are, and weston places them at random. The picture's
// top-left corner must match exactly; the rest may differ a little (a text cursor blinks, the
// pointer is drawn in). Null where it is not in view.
std::optional<QRect> FindOnDesktop(QWidget& window) {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    QTest::qWait(100);
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage desktop = Desktop();
    const auto differing = [&](int left, int top, int width, int height, qsizetype allowed) {
        qsizetype differ = 0;
        for (int y = 0; y < height; ++y) {
            const auto* want = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            const auto* have = reinterpret_cast<const QRgb*>(desktop.constScanLine(top + y)) + left;
            for (int x = 0; x < width; ++x) {
                if (want[x] != have[x] && ++differ > allowed) {
                    return differ;
                }
            }
        }
        return differ;
    };
    const int cornerWidth = std::min(64, drawn.width());
    const int cornerHeight = std::min(32, drawn.height());
    const qsizetype allowed = drawn.width() * drawn.height() / 20;
    for (int top = 0; top + drawn.height() <= desktop.height(); ++top) {
        for (int left = 0; left + drawn.width() <= desktop.width(); ++left) {
            if (differing(left, top, cornerWidth, cornerHeight, 0) == 0 &&
                differing(left, top, drawn.width(), drawn.height(), allowed) <= allowed) {
                return QRect(QPoint(left, top), drawn.size());
            }
        }
    }
    return std::nullopt;
}

// The same, once the compositor has drawn the window: tried for a few seconds.
std::optional<QRect> WaitOnDesktop(QWidget& window) {
    std::optional<QRect> found;
    for (int attempt = 0; attempt < 10 && !found; ++attempt) {
        QTest::qWait(200);
        found = FindOnDesktop(window);
    }
    return found;
}

class WaylandFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            GTEST_SKIP() << "not on Wayland";
        }
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        const std::optional<QRect> found = WaitOnDesktop(form_);
        ASSERT_TRUE(found.has_value()) << "the main window is nowhere on the desktop";
        place_ = found->topLeft();
    }

    // Clicks the key box where `other`, a window open meanwhile, leaves it in view, and types
    // a letter, as the learner would. Where `other` covers the whole box, the click goes to a
    // cell of the table instead: the key must still reach the box, which has the main window's
    // keyboard focus.
    void ClickTheKeyBoxAndType(QWidget& other, const char* letter) {
        const auto onDesktop = [this](const QWidget& widget) {
            return QRect(place_ + widget.mapTo(&form_, QPoint(0, 0)), widget.size());
        };
        const QRect box = onDesktop(*form_.findChild<QLineEdit*>(QStringLiteral("Text1")));
        QList<QPoint> targets{box.center(), box.topLeft() + QPoint(4, 4),
                              box.topRight() + QPoint(-4, 4), box.bottomLeft() + QPoint(4, -4),
                              box.bottomRight() + QPoint(-4, -4)};
        for (int address = 1; address <= 26; ++address) {
            targets.append(
                onDesktop(*form_.findChild<QWidget*>(QStringLiteral("Label2_%1").arg(address)))
                    .center());
        }
        const std::optional<QRect> otherOnDesktop = WaitOnDesktop(other);
        const auto target = std::ranges::find_if(targets, [&](QPoint point) {
            return !otherOnDesktop || !otherOnDesktop->contains(point);
        });
        ASSERT_NE(target, targets.end()) << "the other window covers the box and the table";
        ASSERT_TRUE(
            Xdotool({QStringLiteral("mousemove"), QString::number(target->x()),
                     QString::number(target->y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTest::qWait(200);
        ASSERT_TRUE(Xdotool({QStringLiteral("type"), QString::fromLatin1(letter)}));
    }

    Form1 form_;
    QPoint place_;  // of the main window's client area on the desktop
};

TEST_F(WaylandFocusTest, AClickInTheMainWindowTakesTheKeyboardFromASecondaryWindow) {
    const auto openPanel = [this] {
        form_.findChild<QAction*>(QStringLiteral("sub3_1"))->trigger();
        auto& panel = *form_.findChild<LearningPanel*>();
        panel.setFloating(true);
        panel.activateWindow();
        return static_cast<QWidget*>(&panel);
    };
    const auto openWindow = [this](const char* item) {
        return [this, item]() -> QWidget* {
            form_.findChild<QAction*>(QLatin1String(item))->trigger();
            QWidget* window = nullptr;
            const bool opened = QTest::qWaitFor([&] {
                window = QApplication::activeWindow();
                return window != nullptr && window != &form_;
            });
            return opened ? window : nullptr;
        };
    };
    const struct {
        const char* what;
        std::function<QWidget*()> open;
        const char* letter;
    } cases[] = {
        {"探索法とは", openWindow("sub1_1"), "K"},
        {"使用上の決まり", openWindow("sub1_2"), "Q"},
        {"バージョン情報", openWindow("sub2_1"), "W"},
        {"the panel detached", openPanel, "Z"},
    };
    auto& box = *form_.findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_EQ(form_.focusWidget(), &box);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.clear();
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
        ClickTheKeyBoxAndType(*window, c.letter);
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.text() == QLatin1String(c.letter); }))
            << "the box holds \"" << box.text().toStdString() << "\"; active: "
            << (QApplication::activeWindow() != nullptr
                    ? QApplication::activeWindow()->objectName().toStdString()
                    : "none");
        EXPECT_TRUE(form_.isActiveWindow());
        if (auto* panel = qobject_cast<LearningPanel*>(window)) {
            panel->close();
        } else {
            window->close();
        }
        QTest::qWait(100);
    }
}

}  // namespace
}  // namespace quorvane
