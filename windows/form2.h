#pragma once

// "探索法とは": names the three searches the application offers. Modeless; the main window
// owns it, and it destroys itself when closed.

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvane {

class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

private slots:
    void Command1_Click();

private:
    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* Command1;
};

}  // namespace quorvane
