#include "main_menu.h"

#include <QAction>
#include <QMenu>

namespace quorvane {

MainMenu::MainMenu(QWidget* parent)
    : QMenuBar(parent),
      menu1(addMenu(QStringLiteral("使用方法(&U)"))),
      sub1_1(menu1->addAction(QStringLiteral("探索法とは"))),
      sub1_2(menu1->addAction(QStringLiteral("使用上の決まり"))),
      menu2(addMenu(QStringLiteral("その他(&H)"))),
      sub2_1(menu2->addAction(QStringLiteral("バージョン情報"))) {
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
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
}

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
