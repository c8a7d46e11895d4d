#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QEvent;
class QLabel;
class QPushButton;

namespace quorvane {

class AddressBox;

// The 予想 window: one question, a spin box for the address, "決定" (also Enter) and
// "わからない" (also Esc and the close box). While the box shows no address, a line under it
// says why and "決定" takes nothing.
//
// While it waits, nothing else in the application takes input, as while a prompt waits, with
// one exception: a click on a row of the main window's table chooses that row's address at
// once. Qt's modality would drop that click before any widget saw it, so the window is not
// modal to Qt; an application-wide event filter blocks the rest instead.
class PredictionDialog : public QDialog {
    Q_OBJECT

public:
    // The address a widget of the table stands for, if it is an address or letter cell.
    using RowOf = std::function<std::optional<int>(const QWidget*)>;

    PredictionDialog(const QString& question, int first, RowOf rowOf, QWidget* parent);

    // Shows the window and returns the address chosen, or nothing when the question was
    // skipped.
    std::optional<int> Wait();

public slots:
    // Decides the address the box shows; does nothing while it shows none.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool IsPartOfDialog(const QObject* object) const;
    void ChooseClickedRow(const QObject* watched, const QEvent& event);

    // In the order they appear on screen.
    QLabel* question_;
    AddressBox* address_;
    QLabel* why_;  // why the box shows no address
    QLabel* hint_;
    QPushButton* decide_;
    QPushButton* skip_;

    RowOf rowOf_;
    int chosen_ = 0;
};

}  // namespace quorvane
