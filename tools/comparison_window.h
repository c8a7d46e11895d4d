#pragma once

// The comparison window, "探索回数の比較": how many probes each method makes for every key,
// as a grouped bar chart and as a table, with the key of the last search marked in both. The
// figures are measured when the window is made, by running the searches on a silent display;
// the main window makes it on first use only and it destroys itself when closed.

#include <QDialog>
#include <QString>
#include <string>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace quorvane {

class LastSearchKey;
class ProbeChart;
class ProbeCountModel;

// A modeless dialog, so that it reads as a window of its own and Esc closes it.
class ComparisonWindow : public QDialog {
    Q_OBJECT

public:
    // Also the menu item's text.
    static inline const QString kCaption = QStringLiteral("探索回数の比較");

    // Marks lastKey's key, now and whenever a search starts.
    ComparisonWindow(LastSearchKey& lastKey, QWidget* parent);

    // Writes the graph to a PNG file, whole or not at all; says what failed in a message box.
    bool SaveGraph(const QString& path);

private slots:
    void SaveButton_Click();

private:
    void MakeTable();
    [[nodiscard]] QString Summary() const;
    // Selects the key's row in the selection model that the table and the chart share.
    void Mark(const std::string& key);

    ProbeCountModel* model_;

    // In the order they appear on screen.
    QTabWidget* tabs_;
    ProbeChart* chart_;
    QTableView* table_;
    QLabel* summary_;
    QPushButton* save_;
    QPushButton* close_;
};

}  // namespace quorvane
