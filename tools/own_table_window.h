#pragma once

// 自分の表で探索: the learner's own keys (typed or pasted, opened from a file, or one of the
// examples) in a table of アドレス and 格納データ that scrolls, searched by the same three methods
// as the main window's, with the same prompts, colours and probe counter. Its searches are
// walked by the same lesson as the main window's (one record, one 手順), through `run`; the
// window is only their display. It starts nothing while `idle` says no.

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_cues.h"
#include "prompt.h"
#include "search_display.h"
#include "search_observer.h"
#include "search_table.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace quorvane {

class CollisionView;

// The rows of the table: the keys at addresses 1 to N, the sentinel's row N + 1, each address
// cell coloured as the search leaves it.
class OwnTableModel : public QAbstractTableModel {
public:
    explicit OwnTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetTable(const SearchTable& table);
    [[nodiscard]] int Rows() const { return static_cast<int>(letters_.size()); }
    [[nodiscard]] CellColor Color(int address) const;
    void SetColor(int address, CellColor color);
    [[nodiscard]] std::string Letter(int address) const;
    void SetLetter(int address, std::string_view letter);
    // The words beside the rows (色以外でも示す) in a third column; none, and no column, when
    // empty.
    void SetCues(const std::optional<CueRoles>& roles);

    static const QString kCuesHeading;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    std::vector<std::string> letters_;  // by address - 1, the sentinel's row last
    std::vector<CellColor> colors_;
    std::optional<CueRoles> cues_;
};

class OwnTableWindow : public QWidget, public SearchDisplay {
public:
    // Walks a search of `table` for `key` on `display`, a prompt at each pause.
    using Run = std::function<void(SearchMethod method, std::string_view key,
                                   const SearchTable& table, SearchDisplay& display)>;

    // `replaced` is told before the table is replaced.
    OwnTableWindow(Run run, std::function<bool()> idle, std::function<void()> replaced = {});

    static const QString kCaption;
    // The first tab's caption: the searches of the table; the second is CollisionView's.
    static const QString kSearchTab;

    [[nodiscard]] const SearchTable& Table() const { return table_; }
    // Makes the table of the keys in the box; a refusal keeps the table there, and says why.
    void MakeTable();
    // Replaces the table by `table`; its keys go into the box.
    void SetTable(const SearchTable& table, const QString& what);
    // Reads a file's bytes as keys (own_keys.h); a refusal keeps the table there.
    void LoadBytes(const QByteArray& bytes, const QString& name);
    // 並べ替える.
    void SortTable();
    // A method's button: asks first where the binary search needs an order the table lacks.
    void SearchBy(SearchMethod method);
    // What the window said last: a table made, a refusal, a sort.
    [[nodiscard]] QString Message() const;
    [[nodiscard]] QTableView& View() const { return *tblTable; }
    // Sizes the window for its contents at the zoom, no larger than the screen, and keeps it
    // wholly on the screen; where the contents need more, they scroll.
    void FitToScreen();
    // Told the address of a row the learner clicks.
    void SetRowClicked(std::function<void(int address)> clicked) {
        rowClicked_ = std::move(clicked);
    }
    // The words beside the rows while 色以外でも示す is on; empty while it is off.
    void SetCues(const std::optional<CueRoles>& roles) { model_->SetCues(roles); }
    // Where this window's prompts go: beside its table.
    [[nodiscard]] PromptPlace Place();

    // SearchDisplay
    void SetAddressColor(int address, CellColor color) override;
    [[nodiscard]] std::string GetLetter(int address) const override;
    void SetLetter(int address, std::string_view letter) override;
    void SetProbeCount(std::string_view count) override;
    [[nodiscard]] std::string GetSearchKey() const override;
    void Prompt(std::string_view text) override;

private:
    void Open();
    void Save();
    void ShowExample(int index);
    void Say(const QString& text);
    void ShowSummary();

    Run run_;
    std::function<bool()> idle_;
    std::function<void()> replaced_;
    std::function<void(int address)> rowClicked_;
    SearchTable table_;
    OwnTableModel* model_;
    // (Re)makes the 衝突と探査 tab over the table's keys.
    void MakeCollisions();

    QTabWidget* tabs_;
    QWidget* content_;  // the searches' page, in a scroll area
    CollisionView* collisions_ = nullptr;

    QPlainTextEdit* txtKeys;
    QLabel* lblSummary;
    QLabel* lblMessage;
    QTableView* tblTable;
    QLineEdit* txtKey;
    QLabel* lblCount;
    std::vector<QPushButton*> methodButtons_;
};

}  // namespace quorvane
