// What start-up makes before the main window's first frame, counted rather than timed: a timing
// on a shared machine is noise, a count is not. The timings themselves are in bench/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "application.h"
#include "form1.h"

namespace quorvane {
namespace {

// What the main window's first frame costs: the widgets and objects it makes. Made on first
// use, a new window or tool leaves these alone; if the first frame really shows more, raise
// them here.
constexpr qsizetype kWidgetBudget = 73;  // with the 表示 menu
// Its three items, and 学習's 色以外でも示す, 手順, 自動で進める, データの大きさ and
// 自分の表で探索: an item counts twice, in its menu and in the window.
constexpr qsizetype kObjectBudget = 132;  // and the separators

// The application as it stands just after the main window's first frame.
struct FirstFrame {
    qsizetype widgets = 0;
    qsizetype objects = 0;
    QStringList windows;        // the top-level widgets other than menus, by class
    QStringList unlistedFonts;  // widgets whose font names first a family the database lacks
    QStringList imagePlugins;   // image-format plugins loaded so far
};

QStringList MappedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (path.contains(QLatin1String("/imageformats/")) && !plugins.contains(path)) {
            plugins.append(path);
        }
    }
    return plugins;
}

FirstFrame Take(const QWidget& mainWindow) {
    FirstFrame frame;
    const QStringList families = QFontDatabase::families();
    const QWidgetList widgets = QApplication::allWidgets();
    frame.widgets = widgets.size();
    frame.objects = qApp->findChildren<QObject*>().size();
    for (const QWidget* widget : widgets) {
        if (widget->isWindow()) {
            frame.objects += 1 + widget->findChildren<QObject*>().size();
            if (widget != &mainWindow && qobject_cast<const QMenu*>(widget) == nullptr) {
                frame.windows.append(QString::fromLatin1(widget->metaObject()->className()));
            }
        }
        if (!families.contains(widget->font().families().value(0), Qt::CaseInsensitive)) {
            frame.unlistedFonts.append(widget->objectName());
        }
    }
    frame.imagePlugins = MappedImagePlugins();
    return frame;
}

// Takes stock of the application once a window's first frame has been painted and flushed: at
// its first paint event a zero-timer starts, which runs after the paint pass.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~FirstFrameWatch() override { qApp->removeEventFilter(this); }
    FirstFrameWatch(const FirstFrameWatch&) = delete;
    FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

    // Shows the window and waits for its first frame; an empty stock if none comes.
    FirstFrame ShowAndWait() {
        window_.show();
        QTimer::singleShot(10'000, &loop_, &QEventLoop::quit);
        loop_.exec();
        return frame_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                frame_ = Take(window_);
                loop_.quit();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QEventLoop loop_;
    bool painted_ = false;
    FirstFrame frame_;
};

TEST(StartupTest, TheFirstFrameMakesOnlyWhatItShows) {
    Form1 form;
    const FirstFrame frame = FirstFrameWatch(form).ShowAndWait();
    ASSERT_GT(frame.widgets, 0) << "no frame was painted";

    EXPECT_LE(frame.widgets, kWidgetBudget);
    EXPECT_LE(frame.objects, kObjectBudget);
    // The explanation, About and learning windows are made when first opened.
    EXPECT_TRUE(frame.windows.isEmpty()) << frame.windows.join(u' ').toStdString();
    // A font named by a family the database lacks has fontconfig sort every face, script by
    // script, before the frame.
    EXPECT_TRUE(frame.unlistedFonts.isEmpty()) << frame.unlistedFonts.join(u' ').toStdString();
    // The window icon comes after the first frame, and no picture before it needs a plugin.
    EXPECT_TRUE(frame.imagePlugins.isEmpty()) << frame.imagePlugins.join(u' ').toStdString();

    // The icon does come, at both of its sizes.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_EQ(form.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // As the program starts.
    const std::unique_ptr<QApplication> app = quorvane::StartApplication(argc, argv);
    return RUN_ALL_TESTS();
}
