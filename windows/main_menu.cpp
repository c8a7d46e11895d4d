#include "main_menu.h"

#include <QAction>
#include <QMenu>

#include "comparison_window.h"
#include "frm_record.h"

namespace quorvane {

MainMenu::MainMenu(QWidget* parent)
    : QMenuBar(parent),
      menu1(addMenu(QStringLiteral("使用方法(&U)"))),
      sub1_1(menu1->addAction(QStringLiteral("探索法とは"))),
      sub1_2(menu1->addAction(QStringLiteral("使用上の決まり"))),
      menu2(addMenu(QStringLiteral("その他(&H)"))),
      sub2_1(menu2->addAction(QStringLiteral("バージョン情報"))),
      menu3(addMenu(QStringLiteral("学習(&L)"))),
      sub3_1(menu3->addAction(frmRecord::kCaption)),
      sub3_2(menu3->addAction(ComparisonWindow::kCaption)),
      sub3_3(menu3->addAction(QStringLiteral("予想モード"))) {
    menu1->setObjectName(QStringLiteral("menu1"));
    menu2->setObjectName(QStringLiteral("menu2"));
    menu3->setObjectName(QStringLiteral("menu3"));
    sub1_1->setObjectName(QStringLiteral("sub1_1"));
    sub1_2->setObjectName(QStringLiteral("sub1_2"));
    sub2_1->setObjectName(QStringLiteral("sub2_1"));
    sub3_1->setObjectName(QStringLiteral("sub3_1"));
    sub3_2->setObjectName(QStringLiteral("sub3_2"));
    sub3_3->setObjectName(QStringLiteral("sub3_3"));
    sub1_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    sub1_2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    sub2_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    sub3_1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    sub3_2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    sub3_3->setCheckable(true);
}

QList<QKeySequence> MainMenu::Shortcuts() const {
    return {sub1_1->shortcut(), sub1_2->shortcut(), sub2_1->shortcut(), sub3_1->shortcut(),
            sub3_2->shortcut()};
}

}  // namespace quorvane
