#pragma once

#include <QDialog>
#include <optional>

#include "storage_table.h"

class QLabel;
class QPushButton;

namespace quorvane {

class AddressBox;

// The 予想 window: one question, a spin box for the address, "決定" (also Enter) and
// "わからない" (also Esc and the close box). While the box shows no address, a line under it
// says why and "決定" takes nothing.
//
// It is modal, and says so to the window manager and to assistive technology, yet Qt blocks no
// other window for it: a blocked window drops every mouse click before any widget sees it, and
// a click on a row of the main window's table must choose that row (Choose). What the other
// windows would start meanwhile the main window's one rule refuses, as during a prompt.
class PredictionDialog : public QDialog {
    Q_OBJECT

public:
    // The answer is an address from 1 to `last`, `first` shown to start with.
    PredictionDialog(const QString& question, int first, int last = kSentinelAddress);

    // Shows the window and returns the address chosen, or nothing when the question was
    // skipped.
    std::optional<int> Wait();
    // Decides `address` at once, as a click on its row of the table does.
    void Choose(int address);

public slots:
    // Decides the address the box shows; does nothing while it shows none.
    void accept() override;

private:
    // In the order they appear on screen.
    QLabel* question_;
    AddressBox* address_;
    QLabel* why_;  // why the box shows no address
    QLabel* hint_;
    QPushButton* decide_;
    QPushButton* skip_;

    int chosen_ = 0;
};

}  // namespace quorvane
