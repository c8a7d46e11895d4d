#pragma once

// What a tool needs of the main window's storage table: where it is, to keep a dialog clear of
// it, and where words beside a row may go.

#include <QList>
#include <QRect>

class QWidget;

namespace quorvane {

class TableOnScreen {
public:
    virtual ~TableOnScreen() = default;

    // The widget the table's cells are laid out in.
    [[nodiscard]] virtual QWidget& TableArea() const = 0;
    // The table, both columns and their headings, in TableArea's coordinates.
    [[nodiscard]] virtual QRect TableRect() const = 0;
    // The free space right of a row's letter cell, clear of every control, in TableArea's
    // coordinates: where words beside the row may go.
    [[nodiscard]] virtual QRect BesideRow(int address) const = 0;
    // The key box and the probe counter with its 回, in TableArea's coordinates: what a
    // prediction's question and feedback keep in view.
    [[nodiscard]] virtual QList<QRect> KeyAndCounter() const = 0;

protected:
    TableOnScreen() = default;
    TableOnScreen(const TableOnScreen&) = default;
    TableOnScreen& operator=(const TableOnScreen&) = default;
};

}  // namespace quorvane
