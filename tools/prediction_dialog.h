#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QEvent;
class QLabel;
class QPushButton;
class QSpinBox;

namespace quorvane {

// The 予想 window: one question, a spin box for the address, "決定" (also Enter) and
// "わからない" (also Esc and the close box).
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool IsPartOfDialog(const QObject* object) const;
    void ChooseClickedRow(const QObject* watched, const QEvent& event);

    // In the order they appear on screen.
    QLabel* question_;
    QSpinBox* address_;
    QLabel* hint_;
    QPushButton* decide_;
    QPushButton* skip_;

    RowOf rowOf_;
};

}  // namespace quorvane
