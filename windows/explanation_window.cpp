/*
 * Builds the window that both explanation windows share from a caption and a table of label
 * designs. The constructor sizes the window, then adds the picture, each label in table order, and
 * the OK button last. Both a click on OK and a bare Esc end in close().
 */
#include "explanation_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "window_texts.h"

namespace quorvane {
namespace {

// clang-format off
constexpr design::TwipSize kClientSize{5520, 3795};
//                                          name        left  top   width height
constexpr controls::ButtonDesign kCommand1{ "Command1", {3960, 3120, 1335,  495},
                                            window_texts::kOk.data(), window_texts::kExplanationCloses.data()};
// clang-format on

}  // namespace

ExplanationWindow::ExplanationWindow(const char* name, const char* caption,
                                     std::span<const controls::LabelDesign> labels, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(caption));
    // resize rather than setFixedSize, so the designed size is only where the window starts.
    resize(design::Pixels(kClientSize));
    design::KeepLightBehindText(*this);

    Picture1 = controls::AddPicture(*this, controls::kHorsePicture);
    // An empty span adds no labels; the picture and the OK button still appear.
    for (const controls::LabelDesign& label : labels) {
        controls::AddLabel(*this, label);
    }
    Command1 = controls::AddButton(*this, kCommand1);
    connect(Command1, &QPushButton::clicked, this, &ExplanationWindow::Command1_Click);
}

void ExplanationWindow::keyPressEvent(QKeyEvent* event) {
    // Only Esc with no modifier closes the window; Shift+Esc and any other key go on to QWidget's
    // own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExplanationWindow::Command1_Click() {
    close();
}

}  // namespace quorvane
