#include "japanese_support.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace quorvane {

void LoadQtTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

void ReportMissingJapaneseFont() {
    // The font database is read for the first window's text anyway; asking it first costs
    // only a walk over the families it already knows.
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        std::fputs(
            "quorvane: no installed font covers Japanese, so the texts will show as empty "
            "boxes; install the Debian package fonts-ipafont-gothic\n",
            stderr);
    }
}

}  // namespace quorvane
