#pragma once

// The About window: title, version and credit. A fixed, modeless dialog that destroys itself
// when closed by OK, Enter, Esc or the close box.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace quorvane {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

private slots:
    void cmdOK_Click();

private:
    // Fills in what depends on the application rather than on the layout.
    void Form_Load();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* Label1;
    QFrame* Line1;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
};

}  // namespace quorvane
