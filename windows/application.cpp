#include "application.h"

#include <QByteArray>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "design.h"
#include "japanese_support.h"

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
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint pass, which ends in the frame being sent to the display.
            QTimer::singleShot(0, this, [this] {
                QIcon icon(QStringLiteral(":/app-icon-32.png"));
                icon.addFile(QStringLiteral(":/app-icon-256.png"));
                QApplication::setWindowIcon(icon);
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    defaultHandler = qInstallMessageHandler(HoldStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    ReleaseStartupMessages();

    QApplication::setApplicationName(design::kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    app->installEventFilter(new IconAfterFirstFrame(app.get()));
    design::InstallGothicFont();
    LoadQtTranslations(*app);
    ReportMissingJapaneseFont();
    return app;
}

}  // namespace quorvane
