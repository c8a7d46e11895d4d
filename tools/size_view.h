#pragma once

// "データの大きさ", a tab of the learning panel: how the searches' cost grows with the data.
// The learner chooses the sizes (26 to 1,000,000 keys, several at once, or any typed size); the
// searches themselves measure them on a worker thread (size_figures.h), the tab showing its
// progress with a 中止 button, a new choice restarting it and the panel's closing stopping it;
// the figures show as a chart, a table and sentences. With 予想モード on, each size's figures
// wait for the learner's prediction of the binary search's most probes.
//
// Measuring starts when the tab is first shown: a panel opened at another tab costs nothing.

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "maximum_quiz.h"
#include "size_figures.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace quorvane {

class GrowthChart;
class PredictionKeeper;

class SizeView : public QWidget {
    Q_OBJECT

public:
    // The caption: the tab's text, the menu item's and the view's accessible name.
    static inline const QString kCaption = QStringLiteral("データの大きさ");

    // Predictions, while the mode is on, go to `keeper` (the record).
    SizeView(PredictionKeeper& keeper, bool predicting, QWidget* parent);
    ~SizeView() override;
    SizeView(const SizeView&) = delete;
    SizeView& operator=(const SizeView&) = delete;

    // 予想モード switched.
    void SetPredictionMode(bool on);
    // The panel closed: measuring stops, and goes on when the tab shows again.
    void Stop();

    // Whether the worker measures now.
    [[nodiscard]] bool Measuring() const;
    // The sizes chosen, smallest first, and the figures measured so far of any size.
    [[nodiscard]] std::vector<int> Chosen() const;
    [[nodiscard]] const std::map<int, SizeFigures>& Measured() const { return measured_; }
    // The figures that show now, smallest size first.
    [[nodiscard]] std::vector<SizeFigures> Shown() const;

    // Writes the chart to a PNG file, whole or not at all; says what failed in a message box.
    bool SaveGraph(const QString& path);
    bool SaveTable(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Worker;
    class TableModel;

    void MakeChoices();
    QCheckBox* AddChoice(int keys);
    void AddTyped();
    // Starts measuring the chosen sizes not measured yet; stops what ran before.
    void Restart();
    void Cancel();
    // Takes what the worker has finished.
    void Poll();
    void Update();
    void Answer(bool skip);
    // The hash search's load factor chosen.
    [[nodiscard]] double LoadFactor() const;

    MaximumQuiz quiz_;
    std::map<int, SizeFigures> measured_;
    std::vector<int> chosen_;  // as the chart last drew them
    std::unique_ptr<Worker> worker_;
    bool started_ = false;
    bool resumeOnShow_ = false;
    QTimer* poll_;
    TableModel* model_;

    // In the order they appear on screen.
    QGridLayout* choices_;
    std::vector<QCheckBox*> sizes_;
    QLineEdit* typed_;
    QPushButton* add_;
    QLabel* typedWhy_;
    QComboBox* loadFactor_;
    QProgressBar* progress_;
    QLabel* status_;
    QPushButton* cancel_;
    QPushButton* resume_;
    QWidget* question_;
    QLabel* questionText_;
    QLineEdit* answer_;
    QPushButton* decide_;
    QPushButton* skip_;
    QLabel* feedback_;
    QTabWidget* tabs_;
    GrowthChart* chart_;
    QTableView* table_;
    QCheckBox* logarithmic_;
    QPlainTextEdit* sentences_;
    QPushButton* saveGraph_;
    QPushButton* saveTable_;
};

}  // namespace quorvane
