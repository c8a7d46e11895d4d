/*
 * Shows a search method's procedure as a list of lines under the method's name, with a table of
 * the variables the search holds. ShowLatest reads the tracker's latest state, or shows the linear
 * procedure unmarked before any search. ShowState goes through ShowProcedure, which rebuilds the
 * list only when the method or the table's terms change, then through MarkLine, which turns a
 * procedure line into a list row and calls MakeMarks to draw the margin icons, bold, shading and
 * accessible descriptions. shown_, shownTerms_, marked_ and run_ are the state these steps share,
 * and Text and MarkedLineOnScreen read it.
 */
#include "procedure_view.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "copy_action.h"
#include "design.h"
#include "procedure_tracker.h"
#include "procedures.h"
#include "search_methods.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

const QString kVariables = FromUtf8(tool_texts::kVariables);
const QString kValue = FromUtf8(tool_texts::kValue);
const QString kCurrentLine = FromUtf8(tool_texts::kCurrentLine);
const QString kRunLine = FromUtf8(tool_texts::kRunLine);
// Alpha on Qt's 0 to 255 scale, so the run's shade is the highlight colour at a little over a
// quarter of its strength.
constexpr int kRunShadeAlpha = 70;

}  // namespace

ProcedureView::ProcedureView(const ProcedureTracker& tracker, QWidget* parent)
    : QWidget(parent), tracker_(tracker) {
    setObjectName(QStringLiteral("ProcedureView"));
    setAccessibleName(kCaption);

    lblMethod = new QLabel(this);
    lblMethod->setObjectName(QStringLiteral("lblMethod"));

    lblIndex = new QLabel(FromUtf8(kIndexIsAddress), this);
    lblIndex->setObjectName(QStringLiteral("lblIndex"));
    lblIndex->setWordWrap(true);

    lstProcedure = new QListWidget(this);
    lstProcedure->setObjectName(QStringLiteral("lstProcedure"));
    // Lines keep their block marks lined up: a long line scrolls rather than wraps.
    lstProcedure->setWordWrap(false);
    lstProcedure->setSelectionMode(QAbstractItemView::SingleSelection);
    // Copying from the list takes Text, the whole procedure shown, as the コピー button does.
    AddCopyAction(*lstProcedure, [this] { return Text(); });

    tblVariables = new QTableWidget(0, 2, this);
    tblVariables->setObjectName(QStringLiteral("tblVariables"));
    tblVariables->setAccessibleName(kVariables);
    tblVariables->setHorizontalHeaderLabels({kVariables, kValue});
    tblVariables->verticalHeader()->hide();
    // Rows as tall as their text, so that every variable shows at once.
    tblVariables->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblVariables->horizontalHeader()->setStretchLastSection(true);
    tblVariables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVariables->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrow keys move between the cells; Tab and Shift+Tab leave the table.
    tblVariables->setTabKeyNavigation(false);

    cmdCopy = design::MakeButton("cmdCopy", FromUtf8(tool_texts::kCopy), this);
    cmdCopy->setAccessibleDescription(FromUtf8(tool_texts::kProcedureCopyDescription));
    connect(cmdCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMethod);
    layout->addWidget(lblIndex);
    layout->addWidget(lstProcedure, 3);
    layout->addWidget(tblVariables, 2);
    layout->addLayout(buttons);

    // Focus given to the view goes on to the procedure's list.
    setFocusProxy(lstProcedure);
    // Fills the view at once, so it shows a procedure before the tracker's first change.
    ShowLatest();
}

void ProcedureView::ShowLatest() {
    if (const ProcedureState* state = tracker_.Latest()) {
        ShowState(*state);
        return;
    }
    // No search yet: the linear procedure on the latest terms (the letters' when no search has
    // run), with no mark and an empty variables table.
    ShowProcedure(SearchMethod::Linear, LatestTerms());
    MarkLine(std::nullopt);
    tblVariables->setRowCount(0);
    lstProcedure->setAccessibleDescription(FromUtf8(tool_texts::kProcedureBeforeSearch));
}

void ProcedureView::ShowState(const ProcedureState& state, const TableTerms* terms) {
    // A null terms means the latest search's table; a step review passes the table its state
    // belongs to.
    ShowProcedure(state.method, terms != nullptr ? *terms : LatestTerms());
    const std::optional<std::size_t> line = state.Line();
    // The procedure line becomes a list row in MarkLine; a state with no line clears the mark, and
    // the run's lines are shaded.
    MarkLine(line ? std::optional(static_cast<int>(*line)) : std::nullopt, state.run);

    const std::vector<std::pair<std::string, std::string>> variables = state.Variables();
    // The row count is set to the state's variables first, so a state with fewer variables leaves
    // no rows of an earlier one behind.
    tblVariables->setRowCount(static_cast<int>(variables.size()));
    for (int row = 0; row < tblVariables->rowCount(); ++row) {
        const auto& [name, value] = variables[static_cast<std::size_t>(row)];
        tblVariables->setItem(row, 0, new QTableWidgetItem(FromUtf8(name)));
        tblVariables->setItem(row, 1, new QTableWidgetItem(FromUtf8(value)));
    }
    tblVariables->resizeColumnToContents(0);

    // MarkLine has just set marked_ whenever line has a value, so the item read here is the marked
    // one; without a line the description gets an empty text.
    lstProcedure->setAccessibleDescription(FromUtf8(tool_texts::ProcedureDescription(
        line ? lstProcedure->item(*marked_)->text().toStdString() : std::string(),
        tool_texts::VariablesListed(state))));
}

QRect ProcedureView::MarkedLineOnScreen() const {
    // Empty when no line is marked or the list is not visible.
    if (!marked_ || !lstProcedure->isVisible()) {
        return {};
    }
    const QWidget& lines = *lstProcedure->viewport();
    const QRect line =
        lstProcedure->visualItemRect(lstProcedure->item(*marked_)).intersected(lines.rect());
    // A marked line scrolled out of the viewport intersects to an empty rectangle and so also
    // gives an empty one; otherwise viewport coordinates are mapped to global ones.
    return line.isEmpty() ? QRect() : QRect(lines.mapToGlobal(line.topLeft()), line.size());
}

QString ProcedureView::Text() const {
    // Empty until a procedure has been shown.
    return shown_ ? FromUtf8(ProcedureText(*shown_, shownTerms_)) : QString();
}

void ProcedureView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The marks are pixmaps one font line tall, so a font change draws them again; before any
    // procedure there are no items to mark.
    if (event->type() == QEvent::FontChange && shown_) {
        MakeMarks();
    }
}

const TableTerms& ProcedureView::LatestTerms() const {
    // Before any search, the letters' terms; otherwise the terms of the last search the tracker
    // holds.
    return tracker_.Searches().empty() ? TableTerms::Letters() : tracker_.Searches().back().terms;
}

void ProcedureView::ShowProcedure(SearchMethod method, const TableTerms& terms) {
    // The same method on the same terms keeps the list as it is; only a change rebuilds it.
    if (shown_ == method && shownTerms_ == terms) {
        return;
    }
    shown_ = method;
    shownTerms_ = terms;
    const Procedure procedure = ProcedureFor(method, shownTerms_);
    // The old row number would name another line in the new list, so the mark is dropped until
    // MarkLine sets it again.
    marked_.reset();
    const QString name = FromUtf8(MethodName(method));
    lblMethod->setText(name);
    lstProcedure->setAccessibleName(FromUtf8(tool_texts::ProcedureName(method)));
    lstProcedure->clear();
    for (const std::string& comment : procedure.comments) {
        lstProcedure->addItem(FromUtf8(comment));
    }
    for (const ProcedureLine& line : procedure.lines) {
        lstProcedure->addItem(FromUtf8(line.text));
    }
    MakeMarks();
}

void ProcedureView::MarkLine(std::optional<int> line, const std::vector<std::size_t>& run) {
    // Items are the comments, then the lines.
    const int comments = shown_ ? static_cast<int>(ProcedureOf(*shown_).comments.size()) : 0;
    const std::optional<int> row = line ? std::optional(comments + *line) : std::nullopt;
    marked_ = row;
    run_.clear();
    for (const std::size_t ran : run) {
        run_.push_back(comments + static_cast<int>(ran));
    }
    // MakeMarks reads marked_ and run_, so it runs only after both are set.
    MakeMarks();
    if (row) {
        lstProcedure->setCurrentRow(*row);
        lstProcedure->scrollToItem(lstProcedure->item(*row));
    } else {
        // With no line, nothing stays current or selected, so no line looks as if the search were
        // on it.
        lstProcedure->setCurrentItem(nullptr);
        lstProcedure->clearSelection();
    }
}

void ProcedureView::MakeMarks() {
    // The mark is a square one text line tall, in logical pixels.
    const int side = lstProcedure->fontMetrics().height();
    const qreal ratio = devicePixelRatioF();
    // A filled triangle pointing at the line, drawn rather than taken from the font, whose ▶ may
    // be a small glyph.
    const auto pixmap = [&](bool mark, const QColor& color) {
        // Drawn at the device pixel ratio so that the triangle stays sharp on a dense screen: side
        // 20 at ratio 2 is a 40 by 40 pixmap shown at 20 by 20.
        QPixmap drawn(QSize(side, side) * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        if (mark) {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // For side 20 the inset is 4, and the triangle runs from (4,4) to (16,10) to (4,16),
            // pointing right at the line's text.
            const qreal inset = side * 0.2;
            painter.drawPolygon(QPolygonF{QPointF(inset, inset), QPointF(side - inset, side / 2.0),
                                          QPointF(inset, side - inset)});
        }
        return drawn;
    };
    // Every line has the margin, so that the lines stay lined up; only the marked one shows the
    // mark, in the list's text colour, and in the selection's text colour while it is selected.
    const QIcon blank(pixmap(false, Qt::transparent));
    QIcon marked(pixmap(true, lstProcedure->palette().color(QPalette::Text)));
    // The Selected mode uses the highlighted-text colour, so the mark stays visible on the
    // selection's background.
    marked.addPixmap(pixmap(true, lstProcedure->palette().color(QPalette::HighlightedText)),
                     QIcon::Selected);
    lstProcedure->setIconSize(QSize(side, side));
    QFont bold = lstProcedure->font();
    bold.setBold(true);
    // The lines run are shaded with the selection's colour, faint, so that the list's text
    // stays readable on it in a light and a dark palette alike.
    QColor shade = lstProcedure->palette().color(QPalette::Highlight);
    shade.setAlpha(kRunShadeAlpha);
    for (int row = 0; row < lstProcedure->count(); ++row) {
        QListWidgetItem* item = lstProcedure->item(row);
        // Compares the row with the optional: true only when a row is marked and it is this one.
        const bool current = row == marked_;
        const bool ran = std::find(run_.begin(), run_.end(), row) != run_.end();
        item->setIcon(current ? marked : blank);
        // The other lines keep no font of their own, so they follow the list's.
        item->setData(Qt::FontRole, current ? QVariant(bold) : QVariant());
        item->setData(Qt::BackgroundRole, ran ? QVariant(QBrush(shade)) : QVariant());
        // A screen reader hears the current line or a run line described; other lines carry no
        // description.
        item->setData(Qt::AccessibleDescriptionRole, current ? QVariant(kCurrentLine)
                                                     : ran   ? QVariant(kRunLine)
                                                             : QVariant());
    }
}

}  // namespace quorvane
