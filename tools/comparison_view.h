#pragma once

// "探索回数の比較", a tab of the learning panel: how many probes each method makes for every
// key, as a grouped bar chart and as a table, with the key of the last search marked in both.
// The figures are measured when the view is made, by running the searches on a silent display;
// the panel makes it on first use only.

#include <QString>
#include <QWidget>
#include <string>

#include "design.h"
#include "tool_texts.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace quorvane {

class LastSearchKey;
class ProbeChart;
class ProbeCountModel;
class SearchTable;

class ComparisonView : public QWidget {
    Q_OBJECT

public:
    // The caption: the tab's text, the menu item's and the view's accessible name.
    static inline const QString kCaption = FromUtf8(tool_texts::kComparisonCaption);

    // Marks lastKey's key, now and whenever a search starts.
    ComparisonView(LastSearchKey& lastKey, QWidget* parent);

    // Compares the searches on `table`, the learner's table numbered `number` (Lesson), or on
    // the main window's letters for 0; measured again only when the table is another.
    void ShowTable(const SearchTable& table, int number);

    // Writes the graph to a PNG file, whole or not at all; says what failed in a message box.
    bool SaveGraph(const QString& path);

private slots:
    void SaveButton_Click();

private:
    void MakeTable();
    [[nodiscard]] QString Summary() const;
    // Selects the key's row in the selection model that the table and the chart share.
    void Mark(const std::string& key);

    LastSearchKey& lastKey_;
    ProbeCountModel* model_;
    int shownTable_ = 0;  // the number of the table compared, 0 for the letters

    // In the order they appear on screen.
    QTabWidget* tabs_;
    ProbeChart* chart_;
    QTableView* table_;
    QLabel* summary_;
    QPushButton* save_;
};

}  // namespace quorvane
