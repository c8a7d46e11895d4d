#pragma once

#include <QWidget>
#include <span>

#include "controls.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace quorvane {

// What the two explanation windows share: a sizeable, modeless window that the main window
// owns, the horse picture, their labels, and an OK button that closes the window. Closing
// destroys it, so it starts fresh when opened again.
class ExplanationWindow : public QWidget {
    Q_OBJECT

protected:
    ExplanationWindow(const char* name, const char* caption,
                      std::span<const controls::LabelDesign> labels, QWidget* parent);

    // Esc closes the window, as it closes the About window.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void Command1_Click();

private:
    QLabel* Picture1;
    QPushButton* Command1;
};

}  // namespace quorvane
