#include "application.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "design.h"

namespace quorvane {
namespace {

// Qt reports a display it cannot open as a fatal error and aborts. While the application
// starts, Qt's messages are held back: on success they are passed on, on failure the one line
// below replaces them.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler defaultHandler = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, text});
        return;
    }
    std::fputs("quorvane: cannot open a display; start it from an X11 or Wayland desktop\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

void ReleaseStartupMessages() {
    qInstallMessageHandler(defaultHandler);
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        defaultHandler(message.type, QMessageLogContext(), message.text);
    }
    heldMessages.clear();
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    defaultHandler = qInstallMessageHandler(HoldStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    ReleaseStartupMessages();

    QApplication::setApplicationName(design::kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    QIcon icon(QStringLiteral(":/app-icon-32.png"));
    icon.addFile(QStringLiteral(":/app-icon-256.png"));
    QApplication::setWindowIcon(icon);
    design::InstallGothicFont();
    return app;
}

}  // namespace quorvane
