/*
 * Draws a vertical list of wrapped lines by measuring each line's height through the item delegate
 * on demand and caching it in heights_, which is cleared by width changes, layout, reset and data
 * changes, and kept aligned on insertions. The vertical scroll bar's value is the index of the top
 * line, not a pixel offset, so RowAt, visualRect, paintEvent and visualRegionForSelection all walk
 * down from that line adding heights until the viewport is full. Lines out of view get positions
 * at a nominal font-height spacing, which setSelection reads back. Several QListView handlers are
 * passed over for QAbstractItemView's, so that no step lays out every row.
 */
#include "record_list.h"

#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace quorvane {

RecordList::RecordList(QWidget* parent) : QListView(parent) {}

int RecordList::Rows() const {
    // With no model there are no rows; Index, below, is only called once a model is set.
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int RecordList::Top() const {
    // The scroll bar counts lines, so its value is the row at the top of the viewport.
    return verticalScrollBar()->value();
}

QModelIndex RecordList::Index(int row) const {
    return model()->index(row, modelColumn(), rootIndex());
}

int RecordList::Height(int row) const {
    const int width = viewport()->width();
    // A new viewport width rewraps every line, so every cached height is marked unmeasured,
    // keeping the vector's size.
    if (width != measuredWidth_) {
        std::fill(heights_.begin(), heights_.end(), 0);
        measuredWidth_ = width;
    }
    if (static_cast<std::size_t>(row) >= heights_.size()) {
        // Grows the cache to the model's row count, for rows asked for beyond what the cache
        // holds.
        heights_.resize(static_cast<std::size_t>(Rows()), 0);
    }
    int& height = heights_[static_cast<std::size_t>(row)];
    // 0 means unmeasured; a measured height is at least 1, so each line is measured once per
    // width.
    if (height == 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // A valid rectangle: the style wraps the text to its width.
        option.rect = QRect(0, 0, std::max(1, width), std::max(1, viewport()->height()));
        const QModelIndex index = Index(row);
        height = std::max(1, itemDelegateForIndex(index)->sizeHint(option, index).height());
    }
    return height;
}

int RecordList::TopShowingAtBottom(int row) const {
    int room = viewport()->height() - Height(row);
    int top = row;
    while (top > 0 && room >= Height(top - 1)) {
        room -= Height(--top);
    }
    return top;
}

int RecordList::RowsFittingFrom(int row) const {
    const int rows = Rows();
    // The same walk downward, stopping at the last row; the first line counts even when it alone
    // overflows, so the result is at least 1.
    int room = viewport()->height() - Height(row);
    int last = row;
    while (last + 1 < rows && room >= Height(last + 1)) {
        room -= Height(++last);
    }
    return last - row + 1;
}

int RecordList::RowAt(int y) const {
    if (y < 0) {
        return -1;
    }
    // bottom is the lower edge of the lines walked so far, measured from the top line's upper
    // edge.
    int bottom = 0;
    for (int row = Top(); row < Rows() && bottom <= viewport()->height(); ++row) {
        bottom += Height(row);
        if (y < bottom) {
            return row;
        }
    }
    // The loop ran out of lines while still inside the viewport, so y is in the blank space below
    // the last line: -2. Otherwise y is below the viewport: -1.
    return bottom <= viewport()->height() ? -2 : -1;
}

QRect RecordList::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) {
        return {};
    }
    // Lines out of view get a nominal height, counted from the view's edge, each apart: enough
    // to say they are out of view, and to tell them from each other in setSelection.
    const int width = viewport()->width();
    const int nominal = fontMetrics().height();
    const int row = index.row();
    const int top = Top();
    if (row < top) {
        // For example, with top 10 and nominal 16, row 8 spans y -32 to -17 and row 9 spans -16 to
        // -1.
        return {0, -(top - row) * nominal, width, nominal};
    }
    int y = 0;
    for (int above = top; above < row; ++above) {
        y += Height(above);
        if (y > viewport()->height()) {
            // Past the viewport's bottom, the remaining rows up to this one are counted at nominal
            // spacing rather than measured, so the cost stays that of a page.
            return {0, y + (row - above - 1) * nominal, width, nominal};
        }
    }
    return {0, y, width, Height(row)};
}

QModelIndex RecordList::indexAt(const QPoint& point) const {
    // Points left or right of the viewport hit no line, and neither does the blank space below the
    // last one, RowAt's -2.
    const int row = point.x() >= 0 && point.x() < viewport()->width() ? RowAt(point.y()) : -1;
    return row >= 0 ? Index(row) : QModelIndex();
}

void RecordList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.parent() != rootIndex()) {
        return;
    }
    const int row = index.row();
    int top = Top();
    switch (hint) {
        case PositionAtTop:
            top = row;
            break;
        case PositionAtBottom:
            top = TopShowingAtBottom(row);
            break;
        case PositionAtCenter: {
            // Half the room beside the line goes to the lines above it, so the line sits near the
            // middle.
            int room = (viewport()->height() - Height(row)) / 2;
            top = row;
            while (top > 0 && room >= Height(top - 1)) {
                room -= Height(--top);
            }
            break;
        }
        case EnsureVisible:
            // A line above the top becomes the top; otherwise the list scrolls down only as far as
            // puts the line at the bottom, and a line already in view gives a TopShowingAtBottom
            // no greater than top, so nothing moves.
            top = row < top ? row : std::max(top, TopShowingAtBottom(row));
            break;
    }
    // A change of value reaches scrollContentsBy, which redraws the viewport.
    verticalScrollBar()->setValue(top);
}

void RecordList::doItemsLayout() {
    // The font, the style or the whole model changed: every height is measured again, as needed.
    heights_.assign(static_cast<std::size_t>(Rows()), 0);
    // Not QListView's, which lays out every row.
    QAbstractItemView::doItemsLayout();  // NOLINT(bugprone-parent-virtual-call)
}

void RecordList::reset() {
    // A reset model may hold other lines entirely, so the cache is emptied and Height regrows it.
    heights_.clear();
    QListView::reset();
}

void RecordList::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (parent == rootIndex()) {
        const auto added = static_cast<std::size_t>(end) - static_cast<std::size_t>(start) + 1;
        // Zeros go in at start, clamped to the cache's end, so cached heights after the insertion
        // stay with their rows: inserting rows 5 to 7 into a cache of 10 puts 3 zeros at 5 and
        // moves the old row 5 to 8.
        heights_.insert(heights_.begin() + std::min<std::ptrdiff_t>(start, std::ssize(heights_)),
                        added, 0);
    }
    // Not QListView's, which lays out every row.
    QAbstractItemView::rowsInserted(parent, start, end);  // NOLINT(bugprone-parent-virtual-call)
    // The scroll range and page step depend on the lines, so they are recomputed, and the viewport
    // is redrawn for the new lines.
    updateGeometries();
    viewport()->update();
}

void RecordList::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's lays out every row
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent == rootIndex()) {
        // The removed rows' heights stay in the cache for now: the delayed layout calls
        // doItemsLayout, which refills the whole cache with zeros at the new row count.
        scheduleDelayedItemsLayout();
    }
}

void RecordList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
    if (topLeft.parent() == rootIndex()) {
        for (int row = topLeft.row();
             row <= bottomRight.row() && static_cast<std::size_t>(row) < heights_.size(); ++row) {
            // Changed text may wrap to another height, so these lines are measured again when next
            // needed.
            heights_[static_cast<std::size_t>(row)] = 0;
        }
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's lays out every row
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    updateGeometries();
}

void RecordList::updateGeometries() {
    // Scrolled a line at a time: only the last page's lines are measured for the range.
    const int rows = Rows();
    QScrollBar& bar = *verticalScrollBar();
    // A list scrolled to its end stays there as the lines wrap again or grow with the font.
    const bool atEnd = bar.value() >= bar.maximum();
    bar.setSingleStep(1);
    // The largest top is the one that shows the last line at the bottom, so scrolling stops with
    // the list's end on the bottom edge rather than with blank space below it.
    bar.setRange(0, rows > 0 ? TopShowingAtBottom(rows - 1) : 0);
    if (atEnd) {
        bar.setValue(bar.maximum());
    }
    // A page is the lines that fit from the current top.
    bar.setPageStep(rows > 0 ? RowsFittingFrom(Top()) : 1);
    // Lines wrap to the width, so there is nothing to scroll sideways.
    horizontalScrollBar()->setRange(0, 0);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's measures the whole list
    QAbstractItemView::updateGeometries();
}

QModelIndex RecordList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers /*modifiers*/) {
    const int rows = Rows();
    if (rows == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        // With no current line yet, any move starts at the first.
        return Index(0);
    }
    int row = current.row();
    switch (cursorAction) {
        case MoveUp:
        case MovePrevious:
            --row;
            break;
        case MoveDown:
        case MoveNext:
            ++row;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        case MovePageUp:
            row = std::min(row - 1, TopShowingAtBottom(row));
            break;
        case MovePageDown:
            // If 3 lines fit from row 10, the cursor goes to 12; when only the line itself fits,
            // it still moves one.
            row = std::max(row + 1, row + RowsFittingFrom(row) - 1);
            break;
        // Left and Right keep the row: the list has one column.
        case MoveLeft:
        case MoveRight:
            break;
    }
    // The clamp keeps Up on the first line and Down on the last one from leaving the list.
    return Index(std::clamp(row, 0, rows - 1));
}

int RecordList::horizontalOffset() const {
    return 0;
}

int RecordList::verticalOffset() const {
    return 0;  // visualRect is in the viewport's own coordinates
}

bool RecordList::isIndexHidden(const QModelIndex& /*index*/) const {
    return false;
}

void RecordList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int rows = Rows();
    if (rows == 0) {
        return;
    }
    // A corner out of view is a line out of view, at the nominal spacing visualRect gave it.
    const int nominal = fontMetrics().height();
    // lastInView ends as the first line below Top that does not fit whole, and bottom as the lower
    // edge of the lines that do.
    int lastInView = Top();
    int bottom = 0;
    while (lastInView < rows && bottom + Height(lastInView) <= viewport()->height()) {
        bottom += Height(lastInView++);
    }
    const auto rowAt = [&](int y) {
        if (y < 0) {
            // Above the view, rounding up by whole nominal steps: with nominal 16, y from -1 to
            // -16 is the line just above Top, and -17 the one above that, as visualRect placed
            // them.
            return Top() - (-y + nominal - 1) / nominal;
        }
        const int row = RowAt(y);
        if (row >= 0) {
            return row;
        }
        // Below the lines that fit whole, counted in nominal steps from lastInView; the clamp
        // below caps it at the last row.
        return y < bottom ? rows - 1 : lastInView + (y - bottom) / nominal;
    };
    const QRect normal = rect.normalized();
    const int first = std::clamp(rowAt(normal.top()), 0, rows - 1);
    const int last = std::clamp(rowAt(normal.bottom()), 0, rows - 1);
    // The rectangle's two corner lines and every line between them form one contiguous range.
    selectionModel()->select(QItemSelection(Index(first), Index(last)), command);
}

QRegion RecordList::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    int y = 0;
    // Only lines in view add to the region; selected lines out of view add nothing.
    for (int row = Top(); row < Rows() && y < viewport()->height(); ++row) {
        const int height = Height(row);
        if (selection.contains(Index(row))) {
            region += QRect(0, y, viewport()->width(), height);
        }
        y += height;
    }
    return region;
}

void RecordList::paintEvent(QPaintEvent* event) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    // Lines are drawn from Top down, stopping past the dirty rectangle or the viewport, so
    // painting costs a page however long the list.
    const int bottom = std::min(viewport()->height(), event->rect().bottom() + 1);
    int y = 0;
    for (int row = Top(); row < Rows() && y < bottom; ++row) {
        const QModelIndex index = Index(row);
        const int height = Height(row);
        option.rect = QRect(0, y, viewport()->width(), height);
        y += height;
        // Lines wholly above the dirty rectangle are stepped over, but their heights are still
        // added so that y is right for the next line.
        if (option.rect.bottom() < event->rect().top()) {
            continue;
        }
        // As QListView draws a row.
        option.state = state;
        if (selectionModel() != nullptr && selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        if ((state & QStyle::State_Enabled) != 0) {
            if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
                option.state &= ~QStyle::State_Enabled;
                option.palette.setCurrentColorGroup(QPalette::Disabled);
            } else {
                option.palette.setCurrentColorGroup(QPalette::Normal);
            }
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
        }
        // hover_ comes from viewportEvent; a style that lights up the line under the mouse reads
        // this flag.
        option.state.setFlag(QStyle::State_MouseOver, index == hover_);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void RecordList::resizeEvent(QResizeEvent* event) {
    // Not QListView's, which lays out every row.
    QAbstractItemView::resizeEvent(event);  // NOLINT(bugprone-parent-virtual-call)
    // With the scroll bar counting lines, nothing is laid out on a resize; the visible lines are
    // simply drawn again.
    viewport()->update();
}

bool RecordList::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
            break;
        case QEvent::HoverLeave:
            hover_ = QPersistentModelIndex();
            break;
        default:
            break;
    }
    // The scroll bar coming or going changes the width the lines wrap to.
    if (event->type() == QEvent::Resize && viewport()->width() != measuredWidth_ && !updating_) {
        // updateGeometries can show or hide the scroll bar, which resizes the viewport again; the
        // flag keeps that nested resize from starting another update.
        updating_ = true;
        updateGeometries();
        updating_ = false;
    }
    return QListView::viewportEvent(event);
}

void RecordList::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // The bar counts lines, not pixels: the lines in view are drawn again.
    viewport()->update();
}

}  // namespace quorvane
