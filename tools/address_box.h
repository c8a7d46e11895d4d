#pragma once

#include <QSpinBox>
#include <optional>

#include "address_answer.h"
#include "storage_table.h"

namespace quorvane {

// The 予想 window's spin box for an address. It takes half- and full-width digits and judges
// exactly the number it shows: text that shows no address (0, 28, "2.5", nothing) stays as
// typed, says why (Why()), and is never put back to the last address nor clamped into the
// table, neither on Enter nor when the box loses the focus. It steps (Up, Down, PageUp,
// PageDown, the wheel, its arrows) only from an address it shows; from other text it does not
// step at all, rather than from an earlier number. It takes no more characters than an address
// needs, so that what it says of them never widens its window.
class AddressBox : public QSpinBox {
    Q_OBJECT

public:
    // Takes the addresses 1 to `last`.
    explicit AddressBox(QWidget* parent, int last = kSentinelAddress);

    // The address the box shows; empty where it shows none.
    [[nodiscard]] std::optional<int> Address() const;
    // Why the box shows no address; empty where it shows one.
    [[nodiscard]] QString Why() const;

signals:
    // The text shown changed, whether it shows an address or not (textChanged tells only of a
    // new address).
    void ShownChanged();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    StepEnabled stepEnabled() const override;
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] AddressAnswer Read(const QString& text) const;

    int last_;
};

}  // namespace quorvane
