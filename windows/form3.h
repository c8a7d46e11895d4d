#pragma once

// "使用上の決まり": what the learner may type and what happens when it is not stored.
// Modeless; the main window owns it, and it destroys itself when closed.

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvane {

class Form3 : public QWidget {
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);

private slots:
    void Command1_Click();

private:
    QLabel* Picture1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
};

}  // namespace quorvane
