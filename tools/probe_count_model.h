#pragma once

// The comparison's figures as one Qt table model: a row per compared key, then the mean and the
// worst case over the stored keys; a column per method. The table and the chart are two views
// of it, and copying reads it.

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "design.h"
#include "probe_counts.h"
#include "tool_texts.h"

namespace quorvane {

// What follows a key that the table does not hold, wherever the key is shown.
inline const QString kNotStoredNote = FromUtf8(tool_texts::kNotStored);

// A key as the comparison shows it: "K", or "a（無し）" for a key that is not stored.
QString KeyLabel(const KeyProbes& row);

// 「線形探索法 13.5 回、２分探索法 4.0 回、ハッシュ表探索 1.0 回」: a figure per method, by
// MethodIndex.
QString PerMethod(const std::array<QString, kSearchMethods.size()>& figures);

class ProbeCountModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ProbeCountModel(std::vector<KeyProbes> keys, QObject* parent);

    // Replaces every row: another table's keys.
    void SetKeys(std::vector<KeyProbes> keys);

    // The rows that are keys come first, in this order.
    [[nodiscard]] const std::vector<KeyProbes>& Keys() const { return keys_; }
    [[nodiscard]] const std::array<MethodSummary, kSearchMethods.size()>& Summaries() const {
        return summaries_;
    }

    // The whole table as tab-separated lines, headers included: what コピー puts on the
    // clipboard.
    [[nodiscard]] QString Text() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    [[nodiscard]] QString Cell(int row, std::size_t method) const;

    std::vector<KeyProbes> keys_;
    std::array<MethodSummary, kSearchMethods.size()> summaries_;
};

}  // namespace quorvane
