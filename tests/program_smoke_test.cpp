// The program end to end, as a learner uses it, on whatever system it was built for: each
// method searches for a stored key and a missing one, every prompt answered, then the record
// is saved and read back. The Windows build runs it from the unpacked zip, under Wine.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "design.h"
#include "form1.h"
#include "list_rows.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::PromptDriver;
using testing::WhenModal;

// The designed geometry in logical pixels whatever the system's scaling, the Gothic face, and
// Qt's own texts in Japanese.
TEST(ProgramSmokeTest, LooksAsDesigned) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // 5520 × 7395 twips at 15 twips a pixel; the sentinel's row at its place.
    EXPECT_EQ(form.centralWidget()->size(), QSize(368, 493));
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Label1_27"))->geometry(),
              QRect(16, 474, 57, 17));
    const QFontInfo face(form.findChild<QWidget*>(QStringLiteral("Text1"))->font());
    EXPECT_EQ(face.family(), design::GothicFamily());
    EXPECT_FALSE(face.fixedPitch());
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // The system's scaling, where the caller says what it set.
    if (const char* scale = std::getenv("QUORVANE_EXPECTED_SCALE")) {
        EXPECT_DOUBLE_EQ(form.devicePixelRatioF(), std::strtod(scale, nullptr));
    }
    const QRect room = form.screen()->availableGeometry();
    std::printf("scale %.2f, screen %dx%d, face %s\n", form.devicePixelRatioF(), room.width(),
                room.height(), face.family().toStdString().c_str());
}

TEST(ProgramSmokeTest, SearchesThenSavesTheRecord) {
    // Qt's own dialog, which a test can fill in, where the system's would wait for a person.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const struct {
        const char* button;
        QString key;
        QString result;
    } searches[] = {
        {"Command1", QStringLiteral("K"), QStringLiteral("11 番目に存在( 11 回で探索しました)")},
        {"Command1", QStringLiteral("\u3042"), QStringLiteral("該当無し")},
        {"Command2", QStringLiteral("K"), QStringLiteral("11 番目に存在( 4 回で探索しました)")},
        {"Command2", QStringLiteral("\u3042"), QStringLiteral("該当無し")},
        {"Command3", QStringLiteral("K"), QStringLiteral("11 番目に存在")},
        {"Command3", QStringLiteral("\u3042"), QStringLiteral("該当無し")},
    };
    for (const auto& search : searches) {
        form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(search.key);
        const PromptDriver driver;
        QTest::mouseClick(form.findChild<QPushButton*>(QLatin1String(search.button)),
                          Qt::LeftButton);
        ASSERT_FALSE(driver.Texts().isEmpty()) << search.button;
        EXPECT_EQ(driver.Texts().last(), search.result)
            << search.button << " " << search.key.toStdString();
        EXPECT_EQ(driver.Faults(), QStringList()) << search.button;
    }

    form.findChild<QAction*>(QStringLiteral("sub3_1"))->trigger();
    const auto* list = form.findChild<QAbstractItemView*>(QStringLiteral("lstRecord"));
    ASSERT_NE(list, nullptr);
    QString shown;
    for (int row = 0; row < testing::RowCount(*list); ++row) {
        shown += testing::RowText(*list, row) + u'\n';
    }
    // The key code is the same on every system: あ is 0x82A0 in code page 932.
    EXPECT_TRUE(
        shown.contains(QStringLiteral("「あ」は 33440 (0x82A0)。符号付き 16 ビットでは -32096。")))
        << shown.toStdString();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("記録.txt"));
    QString failure;
    const WhenModal<QFileDialog> dialog([&](QFileDialog& d) {
        d.selectFile(path);
        static_cast<QDialog&>(d).accept();
    });
    const WhenModal<QMessageBox> report([&](QMessageBox& box) {
        failure = box.text() + " " + box.informativeText();
        box.accept();
    });
#ifdef Q_OS_WIN
    // Qt's file dialog keeps its history in the registry; the program leaves it as it was.
    const auto qtSettingsInRegistry = [] {
        return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat)
            .childGroups()
            .contains(QStringLiteral("QtProject"));
    };
    const bool registryHadQtSettings = qtSettingsInRegistry();
#endif
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
    EXPECT_EQ(failure, QString());
#ifdef Q_OS_WIN
    EXPECT_EQ(qtSettingsInRegistry(), registryHadQtSettings);
#endif
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), shown);
}

}  // namespace
}  // namespace quorvane
