#pragma once

#include <QList>
#include <QRect>
#include <array>
#include <optional>

#include "cell_cues.h"

#include "storage_table.h"

class QLabel;
class QWidget;

namespace quorvane {

class TableOnScreen;

// 色以外でも示す on screen: one label beside each row of the main window's table, in the free
// space right of the letter column, showing the words CellCues has for that address. Labels
// are made the first time the column is switched on; while it is off, or a row has no words,
// its label is hidden, so the window draws exactly what it draws without the column. A label's
// accessible name is its words; its description names the address.
class CueColumn {
public:
    CueColumn(const CellCues& cues, const TableOnScreen& table) : cues_(cues), table_(table) {}

    void SetOn(bool on);
    [[nodiscard]] bool On() const { return on_; }
    // Shows the words CellCues has now, or those of the step under review.
    void Update();
    // Where the words shown are, on the screen (global coordinates), as wide as their text: what
    // a prompt keeps clear of.
    [[nodiscard]] QList<QRect> WordsOnScreen() const;
    // The words of a step under review instead of the latest; nothing for the latest again.
    void Review(const std::optional<CueRoles>& roles);

private:
    void MakeLabels();

    const CellCues& cues_;
    const TableOnScreen& table_;
    bool on_ = false;
    std::optional<CueRoles> reviewed_;
    std::array<QLabel*, kRowCount> labels_{};  // owned by the table's window
};

}  // namespace quorvane
