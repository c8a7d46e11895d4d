#include "address_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "address_answer.h"
#include "design.h"
#include "storage_table.h"

namespace quorvane {
AddressBox::AddressBox(QWidget* parent, int last) : QSpinBox(parent), last_(last) {
    setRange(kFirstAddress, last);
    lineEdit()->setMaxLength(MostAnswerCharacters(last));
    connect(lineEdit(), &QLineEdit::textChanged, this, &AddressBox::ShownChanged);
    // Its arrows show whether it can step from the text now shown.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { update(); });
}

AddressAnswer AddressBox::Read(const QString& text) const {
    return ReadAddress(text.toStdString(), last_);
}

std::optional<int> AddressBox::Address() const {
    return Read(text()).address;
}

QString AddressBox::Why() const {
    return FromUtf8(Read(text()).why);
}

QValidator::State AddressBox::validate(QString& input, int& /*pos*/) const {
    // Never Invalid: nothing typed is dropped, so the box never shows other digits than typed.
    return Read(input).address ? QValidator::Acceptable : QValidator::Intermediate;
}

int AddressBox::valueFromText(const QString& text) const {
    return Read(text).address.value_or(value());
}

QAbstractSpinBox::StepEnabled AddressBox::stepEnabled() const {
    // The spin box would step from the last address it held; the line under the box says why
    // this text is none.
    return Address() ? QSpinBox::stepEnabled() : StepNone;
}

void AddressBox::stepBy(int steps) {
    if (Address()) {
        QSpinBox::stepBy(steps);
    }
}

void AddressBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !Address()) {
        // The spin box would put the last address back and let the window take it.
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void AddressBox::focusOutEvent(QFocusEvent* event) {
    if (Address()) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The spin box would put the last address back in place of the text; only the editor
    // hears of the focus leaving (its cursor stops blinking).
    QApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace quorvane
