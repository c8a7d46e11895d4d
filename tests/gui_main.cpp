// main() for the tests that need a QApplication. Listing the tests needs no display.

#include <gtest/gtest.h>

#include <QApplication>

#include "design.h"
#include "japanese_support.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform complains about every message box's size hints; that is noise here.
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
        defaultHandler(type, context, text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    defaultHandler = qInstallMessageHandler(DropOffscreenNoise);
    QApplication app(argc, argv);
    quorvane::design::InstallGothicFont();
    quorvane::LoadQtTranslations(app);  // Qt's own texts as the program shows them
    return RUN_ALL_TESTS();
}
