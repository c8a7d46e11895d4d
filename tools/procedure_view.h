#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "design.h"
#include "search_observer.h"
#include "table_terms.h"
#include "tool_texts.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace quorvane {

class ProcedureTracker;
struct ProcedureState;

// "手順": the procedure of a search's method in the examination's notation, one line per item;
// the line the search is at is marked by a triangle in a margin column, bold, the list's current
// and selected item, the lines run since the previous pause shaded (so the branch taken shows), and
// said with the variables in the list's accessible description; below, a table of the variables the
// search holds. It follows the tracker (the live search, and the last search's end once it is
// over); a step review shows any state with ShowState. Before the first search it shows the linear
// search, the first of the buttons, without a mark. Only a widget: whoever holds it puts it in a
// window or a tab.
class ProcedureView : public QWidget {
    Q_OBJECT

public:
    // The caption, the view's accessible name and the menu item's text.
    static inline const QString kCaption = FromUtf8(tool_texts::kProcedureCaption);

    explicit ProcedureView(const ProcedureTracker& tracker, QWidget* parent = nullptr);

    // Shows the tracker's latest state; the tracker's owner calls it on every change.
    void ShowLatest();
    // Shows one state of a search, as a step review asks.
    // Shows one state of a search on the table `terms` describes (by default, the latest
    // search's).
    void ShowState(const ProcedureState& state, const TableTerms* terms = nullptr);

    // The marked line on the screen (global coordinates), where it is in view; else empty.
    [[nodiscard]] QRect MarkedLineOnScreen() const;

    // The procedure shown, as plain text: what コピー puts on the clipboard.
    [[nodiscard]] QString Text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowProcedure(SearchMethod method, const TableTerms& terms);
    // The table of the latest search, whose figures the procedure shows.
    [[nodiscard]] const TableTerms& LatestTerms() const;
    void MarkLine(std::optional<int> line, const std::vector<std::size_t>& run = {});
    // The margin's mark, as tall as a line of the list's font.
    void MakeMarks();

    const ProcedureTracker& tracker_;
    std::optional<SearchMethod> shown_;
    TableTerms shownTerms_;  // the table the procedure shown is written for
    std::optional<int> marked_;
    std::vector<int> run_;  // rows run since the previous pause, shaded

    QLabel* lblMethod;
    QLabel* lblIndex;
    QListWidget* lstProcedure;
    QTableWidget* tblVariables;
    QPushButton* cmdCopy;
};

}  // namespace quorvane
