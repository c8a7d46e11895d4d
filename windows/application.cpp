#include "application.h"

#include <QByteArray>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "design.h"
#include "japanese_support.h"
#include "window_texts.h"

namespace quorvane {
namespace {

// Qt reports a platform it cannot start as a fatal error and aborts. While the application
// starts, Qt's messages are held back: on success they are passed on; on failure they are
// printed with Qt's last word, then one line on what to do, and the program exits with status
// 1 rather than a core dump.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler defaultHandler = nullptr;

QMessageLogContext ContextOf(const HeldMessage& message) {
    return {nullptr, 0, nullptr, message.category.isNull() ? nullptr : message.category.data()};
}

// What to do, from the platform plugin that Qt says it could not find, or found but could
// not start: for the X11 and Wayland plugins the latter means that no display answered.
QByteArray Advice() {
    static const QRegularExpression kPluginFailure(
        QStringLiteral(R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        const QRegularExpressionMatch failure = kPluginFailure.match(message.text);
        if (!failure.hasMatch()) {
            continue;
        }
        const QString plugin = failure.captured(2);
        if (failure.captured(1) == QLatin1String("find")) {
            return "quorvane: Qt has no platform plugin \"" + plugin.toUtf8() + "\"; " +
                   (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                        ? "unset QT_QPA_PLATFORM, or set it to one of the plugins listed above"
                        : "install Qt's platform plugins (Debian package qt6-qpa-plugins)");
        }
        if (plugin == QLatin1String("xcb") || plugin.startsWith(QLatin1String("wayland"))) {
            return "quorvane: cannot open a display; start it from an X11 or Wayland desktop";
        }
    }
    return "quorvane: Qt could not start (see its messages above); check QT_QPA_PLATFORM";
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    heldMessages.append({type, QByteArray(context.category), text});
    if (type != QtFatalMsg) {
        return;
    }
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        QString line = qFormatLogMessage(message.type, ContextOf(message), message.text);
        while (line.endsWith(u'\n')) {
            line.chop(1);
        }
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    std::fprintf(stderr, "%s\n", Advice().constData());
    std::_Exit(EXIT_FAILURE);
}

void ReleaseStartupMessages() {
    qInstallMessageHandler(defaultHandler);
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        defaultHandler(message.type, ContextOf(message), message.text);
    }
    heldMessages.clear();
}

// Gives the application its icon just after the first widget has painted. The first frame does
// not show it, and reading the pictures makes Qt look through its image plugins; a window
// manager takes an icon set on a window already shown as well.
class IconAfterFirstFrame : public QObject {
public:
    explicit IconAfterFirstFrame(QObject* parent) : QObject(parent) {
        afterPaint_.setSingleShot(true);
        connect(&afterPaint_, &QTimer::timeout, this, &IconAfterFirstFrame::SetIcon);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            afterPaint_.start(0);  // runs after the paint pass, which sends the frame
        }
        return false;
    }

private:
    void SetIcon() {
        QIcon icon(QStringLiteral(":/app-icon-32.png"));
        icon.addFile(QStringLiteral(":/app-icon-256.png"));
        QApplication::setWindowIcon(icon);
        deleteLater();
    }

    QTimer afterPaint_;
};

// An icon that is made when first drawn or measured.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    [[nodiscard]] QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (!made_) {
            icon_ = make_();
            made_ = true;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
    bool made_ = false;
};

// A menu bar asks for its overflow button's icon as it is made, though the button shows only
// when the menus do not fit, and reading the icon's pictures makes Qt load every image plugin.
// This style hands that icon out unread.
class LazyOverflowIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton) {
            return QProxyStyle::standardIcon(which, option, widget);
        }
        return QIcon(new LazyIconEngine([style = QPointer<QStyle>(baseStyle()), which] {
            return style != nullptr ? style->standardIcon(which) : QIcon();
        }));
    }
};

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    defaultHandler = qInstallMessageHandler(HoldStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    ReleaseStartupMessages();

    QApplication::setApplicationName(FromUtf8(window_texts::kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    app->installEventFilter(new IconAfterFirstFrame(app.get()));
    auto* style = new LazyOverflowIconStyle(QApplication::style());
    // The application owns it; setStyle makes it so as well, said here for the analyzer.
    style->setParent(app.get());
    QApplication::setStyle(style);
    design::InstallGothicFont();
    LoadQtTranslations(*app);
    ReportMissingJapaneseFont();
    return app;
}

}  // namespace quorvane
