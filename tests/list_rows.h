#pragma once

// A list view's lines as the tests read and choose them, whatever model it shows.

#include <QAbstractItemView>
#include <QFont>
#include <QItemSelectionModel>
#include <QString>

namespace quorvane::testing {

inline int RowCount(const QAbstractItemView& list) {
    return list.model()->rowCount();
}

inline int CurrentRow(const QAbstractItemView& list) {
    return list.currentIndex().row();
}

inline QModelIndex RowIndex(const QAbstractItemView& list, int row) {
    return list.model()->index(row, 0);
}

inline QString RowText(const QAbstractItemView& list, int row) {
    return RowIndex(list, row).data().toString();
}

inline bool RowBold(const QAbstractItemView& list, int row) {
    return RowIndex(list, row).data(Qt::FontRole).value<QFont>().bold();
}

// As a click on the line does: it becomes the current line, the one selected.
inline void ChooseRow(const QAbstractItemView& list, int row) {
    list.selectionModel()->setCurrentIndex(RowIndex(list, row),
                                           QItemSelectionModel::ClearAndSelect);
}

// Adds the line to the selection, as Ctrl+click does.
inline void SelectRow(const QAbstractItemView& list, int row) {
    list.selectionModel()->select(RowIndex(list, row), QItemSelectionModel::Select);
}

}  // namespace quorvane::testing
