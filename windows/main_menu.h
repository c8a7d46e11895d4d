#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenuBar>

class QAction;
class QMenu;

namespace quorvane {

// The main window's menu bar. Each item opens one of the secondary windows or a learning tool,
// or switches the prediction mode; the main window answers its signals.
class MainMenu : public QMenuBar {
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent);

    // The items' shortcuts, which must win over the input box's editing keys.
    [[nodiscard]] QList<QKeySequence> Shortcuts() const;

    QMenu* menu1;     // "使用方法(&U)"
    QAction* sub1_1;  // "探索法とは"
    QAction* sub1_2;  // "使用上の決まり"
    QMenu* menu2;     // "その他(&H)"
    QAction* sub2_1;  // "バージョン情報"
    QMenu* menu3;     // "学習(&L)": the learning tools
    QAction* sub3_1;  // "探索の記録"
    QAction* sub3_2;  // "探索回数の比較"
    QAction* sub3_3;  // "予想モード", checkable, off at every start
};

}  // namespace quorvane
