#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenuBar>

class QAction;
class QMenu;

namespace quorvane {

// The main window's menu bar: its own two menus, each item opening a secondary window (the
// main window answers their signals), and after them the learning tools' menu.
class MainMenu : public QMenuBar {
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent);

    // The shortcuts of every item in the bar, which must win over the input box's editing keys.
    [[nodiscard]] QList<QKeySequence> Shortcuts() const;

    QMenu* menu1;     // "使用方法(&U)"
    QAction* sub1_1;  // "探索法とは"
    QAction* sub1_2;  // "使用上の決まり"
    QMenu* menu2;     // "その他(&H)"
    QAction* sub2_1;  // "バージョン情報"
};

}  // namespace quorvane
