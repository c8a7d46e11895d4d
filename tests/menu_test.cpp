// The menu bar and its shortcuts, on a real X server: the keys an X11 line edit binds for
// editing are only there with the xcb platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "form1.h"
#include "form1_fixture.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

class MenuTest : public testing::Form1Fixture {
protected:
    MenuTest() : Form1Fixture(Until::Active) {}

    QLineEdit& Text1() const { return *form_->findChild<QLineEdit*>(QStringLiteral("Text1")); }

    // A key as the window system delivers it: to the focused widget, through the shortcut map,
    // and not at all while a modal window blocks the main window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
        QTest::keyClick(form_->windowHandle(), key, modifiers);
    }

    // How many windows of that name are open.
    qsizetype Open(const char* name) const {
        qsizetype open = 0;
        for (const QWidget* window : form_->findChildren<QWidget*>(QLatin1String(name))) {
            open += window->isVisible() ? 1 : 0;
        }
        return open;
    }
};

struct ShortcutCase {
    Qt::Key key;
    const char* item;
    const char* window;
};

void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << c.window;
}

class MenuShortcut : public MenuTest, public ::testing::WithParamInterface<ShortcutCase> {};

// A fresh main window for each key, pressed once: a window that opens takes the keyboard focus
// a moment later, and a second press would race it.
TEST_P(MenuShortcut, OpensOneWindowEvenFromTheInputBox) {
    QApplication::clipboard()->setText(QStringLiteral("Z"));
    Text1().setText(QStringLiteral("A"));
    Text1().setFocus();
    Press(GetParam().key);
    // Choosing the item again brings the same window forward.
    form_->findChild<QAction*>(QLatin1String(GetParam().item))->trigger();

    EXPECT_EQ(Open(GetParam().window), 1);
    EXPECT_EQ(Text1().text(), QStringLiteral("A"));  // nothing pasted, nothing deleted
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuShortcut,
                         ::testing::Values(ShortcutCase{Qt::Key_T, "sub1_1", "Form2"},
                                           // X11 binds Ctrl+U to deleting the line
                                           ShortcutCase{Qt::Key_U, "sub1_2", "Form3"},
                                           ShortcutCase{Qt::Key_V, "sub2_1", "frmAbout"},
                                           ShortcutCase{Qt::Key_R, "sub3_1", "RecordView"},
                                           ShortcutCase{Qt::Key_G, "sub3_2", "ComparisonView"},
                                           ShortcutCase{Qt::Key_J, "sub3_5", "ProcedureView"},
                                           ShortcutCase{Qt::Key_D, "sub3_7", "SizeView"}),
                         [](const auto& info) { return std::string(info.param.window); });

// Ctrl+T stays 探索法とは (above); with Shift it opens 自分の表で探索, a window of its own.
TEST_F(MenuTest, CtrlShiftTOpensTheTableOfOnesOwn) {
    Press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    const auto own = [] {
        qsizetype open = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            open += window->objectName() == QStringLiteral("OwnTableWindow") && window->isVisible();
        }
        return open;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return own() == 1; }));
    EXPECT_EQ(Open("Form2"), 0);
}

TEST_F(MenuTest, MnemonicsOpenTheMenus) {
    for (const auto& [key, name] : {std::pair{Qt::Key_U, "menu1"}, std::pair{Qt::Key_H, "menu2"}}) {
        auto* menu = form_->findChild<QMenu*>(QLatin1String(name));
        Press(key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << name;
        menu->hide();
    }
}

TEST_F(MenuTest, NothingOpensWhileAPromptWaits) {
    Text1().setText(QStringLiteral("A"));
    PromptDriver driver([this](QMessageBox& box) {
        for (const Qt::Key key :
             {Qt::Key_T, Qt::Key_U, Qt::Key_V, Qt::Key_R, Qt::Key_G, Qt::Key_J}) {
            Press(key);
            QTest::keyClick(box.windowHandle(), key, Qt::ControlModifier);
        }
        Press(Qt::Key_U, Qt::AltModifier);
    });
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(driver.Texts().size(), 2);
    EXPECT_EQ(Open("Form2") + Open("Form3") + Open("frmAbout") + Open("RecordView") +
                  Open("ComparisonView") + Open("ProcedureView"),
              0);
    EXPECT_FALSE(form_->findChild<QMenu*>(QStringLiteral("menu1"))->isVisible());
}

TEST_F(MenuTest, ExitWithEveryWindowOpenAsksOnceAndClosesThemAll) {
    QList<QPointer<QWidget>> windows;
    for (const char* item : {"sub1_1", "sub1_2", "sub2_1", "sub3_2"}) {
        form_->findChild<QAction*>(QLatin1String(item))->trigger();
    }
    for (QWidget* window : form_->findChildren<QWidget*>()) {
        if (window->isWindow() && window->isVisible()) {
            windows.append(window);
        }
    }
    // The comparison opens in the learning panel, docked in the main window.
    ASSERT_EQ(windows.size(), 3);

    PromptDriver driver;
    QTimer::singleShot(0, form_.get(), [this] {
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command4")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(driver.Texts(), QStringList{QStringLiteral("プログラムを終了します")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows) {
        EXPECT_TRUE(window.isNull() || !window->isVisible());
    }
}

// The tools' and the secondary windows' shortcuts work from every window of the program.
TEST_F(MenuTest, ShortcutsWorkFromEveryWindow) {
    const struct {
        const char* from;  // the item that opens the window the key is pressed in
        const char* fromWindow;
        Qt::Key key;
        const char* opens;
    } cases[] = {
        {"sub1_1", "Form2", Qt::Key_R, "RecordView"},
        {"sub1_2", "Form3", Qt::Key_G, "ComparisonView"},
        {"sub2_1", "frmAbout", Qt::Key_T, "Form2"},
        // The tools are in the learning panel, in the main window.
        {"sub3_1", "RecordView", Qt::Key_U, "Form3"},
        {"sub3_2", "ComparisonView", Qt::Key_V, "frmAbout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fromWindow) + " -> " + c.opens);
        form_->findChild<QAction*>(QLatin1String(c.from))->trigger();
        QWidget* from = form_->findChild<QWidget*>(QLatin1String(c.fromWindow));
        ASSERT_NE(from, nullptr);
        from->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(from->window()));
        QTest::keyClick(from->window()->windowHandle(), c.key, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Open(c.opens) == 1; }));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != form_.get() && window->isVisible()) {
                window->close();
            }
        }
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
}

// Enter presses a focused button as Space does: the main window's search buttons and the
// secondary windows' OK; Esc closes the explanations as it closes the About window.
TEST_F(MenuTest, EnterSpaceAndEscFromTheKeyboard) {
    Text1().setText(QStringLiteral("A"));
    auto& hash = *form_->findChild<QPushButton*>(QStringLiteral("Command3"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        hash.setFocus();
        const PromptDriver driver;
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        Press(key, modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Texts().size() == 2; })) << key;
    }
    const struct {
        const char* item;
        const char* window;
        Qt::Key key;
    } closers[] = {
        {"sub1_1", "Form2", Qt::Key_Escape},    {"sub1_2", "Form3", Qt::Key_Escape},
        {"sub2_1", "frmAbout", Qt::Key_Escape}, {"sub1_1", "Form2", Qt::Key_Return},
        {"sub1_2", "Form3", Qt::Key_Return},    {"sub2_1", "frmAbout", Qt::Key_Return},
    };
    for (const auto& c : closers) {
        form_->findChild<QAction*>(QLatin1String(c.item))->trigger();
        QWidget* window = form_->findChild<QWidget*>(QLatin1String(c.window));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), c.key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Open(c.window) == 0; })) << c.window << c.key;
    }
}

// Every 学習 item has a mnemonic: Alt+L, then the letter.
TEST_F(MenuTest, EveryLearningItemHasAMnemonic) {
    auto* menu = form_->findChild<QMenu*>(QStringLiteral("menu3"));
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        texts << item->text();
    }
    EXPECT_EQ(texts, QStringList({"探索の記録(&R)", "探索回数の比較(&G)", "手順(&J)",
                                  "データの大きさ(&D)", "", "予想モード(&P)", "自動で進める(&A)",
                                  "色以外でも示す(&C)", "", "自分の表で探索(&T)"}));
    Press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::keyClick(menu, Qt::Key_R);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Open("RecordView") == 1; }));
}

}  // namespace
}  // namespace quorvane
