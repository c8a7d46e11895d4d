/*
 * Builds a menu bar with two menus and three items, names each object, gives each item a Ctrl
 * shortcut that works anywhere in the application, and reports the shortcuts of every item in the
 * bar so the input box can leave those keys to the menus.
 */
#include "main_menu.h"

#include <QAction>
#include <QMenu>

#include "design.h"
#include "window_texts.h"

namespace quorvane {

MainMenu::MainMenu(QWidget* parent)
    : QMenuBar(parent),
      menu1(addMenu(FromUtf8(window_texts::kUsageMenu))),
      sub1_1(menu1->addAction(FromUtf8(window_texts::kWhatCaption))),
      sub1_2(menu1->addAction(FromUtf8(window_texts::kRulesCaption))),
      menu2(addMenu(FromUtf8(window_texts::kOtherMenu))),
      sub2_1(menu2->addAction(FromUtf8(window_texts::kAboutDesignCaption))) {
    menu1->setObjectName(QStringLiteral("menu1"));
    menu2->setObjectName(QStringLiteral("menu2"));
    sub1_1->setObjectName(QStringLiteral("sub1_1"));
    sub1_2->setObjectName(QStringLiteral("sub1_2"));
    sub2_1->setObjectName(QStringLiteral("sub2_1"));
    sub1_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    sub1_2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    sub2_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // From every window of the program; the main window's rule refuses them while a prompt or
    // a question waits.
    for (QAction* item : {sub1_1, sub1_2, sub2_1}) {
        // Without the application context, each shortcut would work only while the main window is
        // active.
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
}

// Reads the bar at call time, so menus added after construction are counted too. Each top-level
// action must carry a menu, as addMenu gives; an action without one would have no menu to read
// items from.
QList<QKeySequence> MainMenu::Shortcuts() const {
    QList<QKeySequence> shortcuts;
    for (const QAction* menu : actions()) {
        for (const QAction* item : menu->menu()->actions()) {
            shortcuts << item->shortcuts();
        }
    }
    return shortcuts;
}

}  // namespace quorvane
