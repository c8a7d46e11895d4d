#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <vector>

namespace quorvane {

// A list of lines that wrap to its width, in which adding, following, resizing and zooming
// cost the same however many lines it holds: it measures only the lines it shows, keeps each
// height once measured, and scrolls line by line. (QListView lays out every row whenever one is
// added, the font changes or the width does, laying out each wrapped line's text again: with a
// long record each search step cost time in proportion to its length.) It stays a QListView
// underneath, so that selection, keys and what a screen reader meets are a list's.
class RecordList : public QListView {
    Q_OBJECT

public:
    explicit RecordList(QWidget* parent);

    [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void reset() override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void updateGeometries() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    [[nodiscard]] int Rows() const;
    [[nodiscard]] int Top() const;
    // A line's height at the viewport's width, measured the first time it is asked for.
    [[nodiscard]] int Height(int row) const;
    // The top line that puts `row` at the bottom of the viewport (or at its top, if taller).
    [[nodiscard]] int TopShowingAtBottom(int row) const;
    // The lines from `row` down that fit in the viewport, at least one.
    [[nodiscard]] int RowsFittingFrom(int row) const;
    // The line at a height in the viewport, or -1; -2 below the last line.
    [[nodiscard]] int RowAt(int y) const;
    [[nodiscard]] QModelIndex Index(int row) const;

    mutable std::vector<int> heights_;  // 0: not measured yet
    mutable int measuredWidth_ = -1;    // the width they were measured at
    bool updating_ = false;
    QPersistentModelIndex hover_;  // the line under the mouse, which some styles light up
};

}  // namespace quorvane
