#pragma once

// 衝突と探査: hashing the learner's own keys into a table of M cells where they may collide.
// The learner chooses M, the hash function and how collisions are handled (collision_table.h),
// then 格納する puts the keys in one at a time, and 探索 and 削除 work on the table; every
// operation is walked one look at a time, a prompt at each (ShowPrompt), the cells coloured as
// the main window colours them and the probes counted, 手順 beside the table marking the
// procedure's line with its variables. The operation runs once in the Qt-free core; this widget
// only shows its steps. The 記録 tab lists every step, to be chosen again; the last tab draws
// the averages measured against α beside the textbook's formulas.
//
// Self-contained: host it anywhere (a tab of a window over the same keys) with its keys and a
// parent. Its prompts are application-modal, so nothing else starts while one waits.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collision_table.h"
#include "collision_texts.h"
#include "design.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace quorvane {

class CollisionChart;
class CollisionModel;

class CollisionView : public QWidget {
    Q_OBJECT

public:
    // The caption: a host's tab text, and the view's accessible name.
    static inline const QString kCaption = FromUtf8(collision_texts::kCaption);

    // The keys in the order 格納する takes them; `wholeNumbers` where every key is one.
    CollisionView(std::vector<std::string> keys, bool wholeNumbers, QWidget* parent);

    // Empties the hash table under new settings (M clamped to 2 to 1,000).
    void SetSettings(HashSettings settings);
    [[nodiscard]] const CollisionTable& Table() const { return table_; }
    // The next key 格納する takes: its index in the keys, the keys' count once all are in.
    [[nodiscard]] std::size_t NextKey() const { return next_; }

    // 予想モード: each operation walked asks first (collision_table.h), and says after its
    // last step whether the answer was right and why. `ask` shows the question and returns
    // the answer, or nothing for わからない; by default a modal number box.
    using Ask = std::function<std::optional<int>(const CollisionQuestion&)>;
    void SetPredicting(bool on);
    void SetAsk(Ask ask) { ask_ = std::move(ask); }
    // The host's one-at-a-time rule: while it says no, the buttons start nothing (a request is
    // dropped, not kept). By default always yes.
    void SetIdle(std::function<bool()> idle) { idle_ = std::move(idle); }

    // The buttons: each walks its operation, a prompt at each step.
    void InsertNext();
    void InsertRest();  // every key left, with no prompt
    void SearchFor(const QString& key);
    void Delete(const QString& key);

    // What the cells and the counter show now.
    [[nodiscard]] CellColor Color(int address) const;
    [[nodiscard]] QString CellText(int address) const;
    [[nodiscard]] QString CounterText() const;
    [[nodiscard]] QString LoadText() const;

    // The record's lines, every step of every operation walked; choosing one shows the table,
    // the counter, the procedure's line and its variables as they were at that step.
    [[nodiscard]] QStringList RecordLines() const;
    void Review(int line);
    // The procedure shown, its marked line (▶) and the variables.
    [[nodiscard]] QStringList ProcedureLines() const;
    [[nodiscard]] int MarkedLine() const;
    [[nodiscard]] QString VariablesText() const;

private:
    // An operation walked, kept for review.
    struct Walked {
        CollisionTable before;
        CollisionTable after;
        Operation operation;
        std::vector<CollisionStep> steps;
    };

    void Walk(CollisionTable before, const OperationRun& run);
    // Shows one step of a walked operation.
    void Show(const Walked& walked, std::size_t step);
    void Reset();
    [[nodiscard]] bool Idle() const;
    void ReadSettings();
    void Update();
    // The chart tab's words and figures for the way chosen.
    void ShowFigures();

    std::vector<std::string> keys_;
    CollisionTable table_;
    // The table on screen: table_, or one kept for a step walked or reviewed (its α shows).
    const CollisionTable* shown_ = &table_;
    std::deque<Walked> walked_;  // stable where the table view points into it
    std::vector<std::pair<std::size_t, std::size_t>> recordSteps_;  // per record line
    std::size_t next_ = 0;
    int probes_ = 0;
    CollisionModel* model_;
    Ask ask_;
    std::function<bool()> idle_;

    // In the order they appear on screen.
    QSpinBox* cells_;
    QComboBox* rule_;
    QComboBox* collision_;
    QCheckBox* working_;
    QCheckBox* predicting_;
    QLabel* nextLabel_;
    QPushButton* insert_;
    QPushButton* insertRest_;
    QPushButton* empty_;
    QLineEdit* key_;
    QPushButton* search_;
    QPushButton* delete_;
    QLabel* counter_;
    QLabel* load_;
    QTabWidget* tabs_;
    QTableView* view_;
    QListWidget* procedure_;
    QLabel* variables_;
    QListWidget* record_;
    CollisionChart* chart_;
    QPlainTextEdit* chartFigures_;
};

}  // namespace quorvane
