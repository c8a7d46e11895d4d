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
#include <tuple>

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "frm_about.h"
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

    template <typename Window>
    qsizetype Open() const {
        qsizetype open = 0;
        for (Window* window : form_->findChildren<Window*>()) {
            open += window->isVisible() ? 1 : 0;
        }
        return open;
    }

    std::unique_ptr<Form1> form_;
};

TEST_F(MenuTest, ShortcutsOpenOneWindowEachEvenFromTheInputBox) {
    const struct {
        Qt::Key key;
        std::function<qsizetype()> open;
    } cases[] = {
        {Qt::Key_T, [this] { return Open<Form2>(); }},
        {Qt::Key_U, [this] { return Open<Form3>(); }},     // X11: delete line
        {Qt::Key_V, [this] { return Open<frmAbout>(); }},  // paste
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setText(QStringLiteral("Z"));
        Text1().setText(QStringLiteral("A"));
        Text1().setFocus();
        for (int time = 0; time < 2; ++time) {  // the second time brings the same window forward
            form_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
            Press(c.key);
            // The window may take the focus a moment later; let it, so the next press does not
            // race it. Without a window manager the X server may also refuse it the focus.
            std::ignore = QTest::qWaitFor([this] { return !form_->isActiveWindow(); }, 500);
        }
        EXPECT_EQ(c.open(), 1) << QKeySequence(c.key).toString().toStdString();
        EXPECT_EQ(Text1().text(), QStringLiteral("A"));
    }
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
    PromptDriver driver([this](QMessageBox&) {
        for (const Qt::Key key : {Qt::Key_T, Qt::Key_U, Qt::Key_V}) {
            Press(key);
        }
        Press(Qt::Key_U, Qt::AltModifier);
    });
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(driver.Texts().size(), 2);
    EXPECT_EQ(Open<Form2>() + Open<Form3>() + Open<frmAbout>(), 0);
    EXPECT_FALSE(form_->findChild<QMenu*>(QStringLiteral("menu1"))->isVisible());
}

TEST_F(MenuTest, ExitWithEveryWindowOpenAsksOnceAndClosesThemAll) {
    QList<QPointer<QWidget>> windows;
    for (const char* item : {"sub1_1", "sub1_2", "sub2_1"}) {
        form_->findChild<QAction*>(QLatin1String(item))->trigger();
    }
    for (QWidget* window : form_->findChildren<QWidget*>()) {
        if (window->isWindow() && window->isVisible()) {
            windows.append(window);
        }
    }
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

}  // namespace
}  // namespace quorvane
