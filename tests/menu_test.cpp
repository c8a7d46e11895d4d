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
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<Form1>();
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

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

    std::unique_ptr<Form1> form_;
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
                                           ShortcutCase{Qt::Key_R, "sub3_1", "RecordWindow"},
                                           ShortcutCase{Qt::Key_G, "sub3_2", "ComparisonWindow"},
                                           ShortcutCase{Qt::Key_J, "sub3_4", "ProcedureWindow"}),
                         [](const auto& info) { return std::string(info.param.window); });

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
    PromptDriver driver([this](QMessageBox&) {
        for (const Qt::Key key :
             {Qt::Key_T, Qt::Key_U, Qt::Key_V, Qt::Key_R, Qt::Key_G, Qt::Key_J}) {
            Press(key);
        }
        Press(Qt::Key_U, Qt::AltModifier);
    });
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(driver.Texts().size(), 2);
    EXPECT_EQ(Open("Form2") + Open("Form3") + Open("frmAbout") + Open("RecordWindow") +
                  Open("ComparisonWindow") + Open("ProcedureWindow"),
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
    ASSERT_EQ(windows.size(), 4);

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

}  // namespace
}  // namespace quorvane
