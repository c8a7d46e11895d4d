// The manual pages list every shortcut of the menu bar with its item's caption, in English and
// in Japanese, so that no item goes undocumented.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QString>

#include "main_menu.h"

namespace quorvane {
namespace {

class ManualPageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ManualPageTest, ListsEveryShortcutWithItsCaption) {
    QFile file(QStringLiteral(QUORVANE_PACKAGING_DIR "/") + QLatin1String(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString page = QString::fromUtf8(file.readAll());

    const MainMenu menu(nullptr);
    bool anyShortcut = false;
    for (const QAction* item : menu.findChildren<QAction*>()) {
        if (item->shortcut().isEmpty()) {
            continue;
        }
        anyShortcut = true;
        // An entry is headed ".B Ctrl+T" and its text starts with the item's caption.
        const QString entry =
            QStringLiteral(".B %1\n%2")
                .arg(item->shortcut().toString(QKeySequence::PortableText), item->text());
        EXPECT_TRUE(page.contains(entry)) << entry.toStdString();
    }
    EXPECT_TRUE(anyShortcut);
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualPageTest,
                         ::testing::Values("quorvane.1", "quorvane.ja.1"));

}  // namespace
}  // namespace quorvane
