/*
 * Polls every 5 ms for the active modal QMessageBox. Once that box is exposed, it records the
 * box's text and notes any way it differs from a plain single-OK box captioned "Quorvane". It then
 * hands the box to the test's look and answers it with Return, Escape or close before polling
 * again.
 */
#include "prompt_driver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace quorvane::testing {

PromptDriver::PromptDriver(Look look, Answer answer) : look_(std::move(look)), answer_(answer) {
    connect(&timer_, &QTimer::timeout, this, &PromptDriver::Poll);
    timer_.start(5);
}

void PromptDriver::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box that is missing, hidden or not yet exposed is left alone, and the next tick tries
    // again.
    if (box == nullptr || !box->isVisible() || !QTest::qWaitForWindowExposed(box)) {
        return;
    }
    // Without this stop, a nested tick would handle the same box again and record its text twice.
    timer_.stop();  // the look below may spin the event loop
    texts_.append(box->text());
    if (box->windowTitle() != QStringLiteral("Quorvane")) {
        faults_.append(QStringLiteral("caption ") + box->windowTitle());
    }
    if (box->icon() != QMessageBox::NoIcon) {
        faults_.append(QStringLiteral("an icon"));
    }
    if (box->buttons().size() != 1 || box->defaultButton() != box->button(QMessageBox::Ok)) {
        faults_.append(QStringLiteral("not a single default OK button"));
    } else if (box->defaultButton()->text() != QStringLiteral("OK")) {
        // Qt's Japanese translation must not rename it.
        faults_.append(QStringLiteral("the button reads ") + box->defaultButton()->text());
    }
    if (box->windowModality() != Qt::ApplicationModal) {
        faults_.append(QStringLiteral("not application-modal"));
    }
    if (look_) {
        look_(*box);
    }
    switch (answer_) {
        case Answer::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Answer::CloseBox:
            box->close();
            break;
    }
    // The timer restarts only after the answer is sent, so each box is recorded once.
    timer_.start(5);
}

}  // namespace quorvane::testing
