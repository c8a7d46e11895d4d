// Quorvane: watch linear, binary and hash-table search work one probe at a time.

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "design.h"
#include "form1.h"

namespace {

// Qt reports a display it cannot open as a fatal error and aborts with a core dump. While the
// application starts, hold Qt's messages back: on success pass them on, on failure say in
// one line what went wrong and exit.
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

int main(int argc, char* argv[]) {
    defaultHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication app(argc, argv);
    ReleaseStartupMessages();

    QApplication::setApplicationName(quorvane::design::kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quorvane.Quorvane"));
    QIcon icon(QStringLiteral(":/app-icon-32.png"));
    icon.addFile(QStringLiteral(":/app-icon-256.png"));
    QApplication::setWindowIcon(icon);
    quorvane::design::InstallGothicFont();

    quorvane::Form1 form;
    form.show();
    return QApplication::exec();
}
