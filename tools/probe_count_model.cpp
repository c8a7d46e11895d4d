/*
 * Serves the probe counts as a table model: a row per key, then a mean row and a max row, and a
 * column per search method. The summaries are computed from the keys whenever the keys are set,
 * inside a model reset in SetKeys, so views re-read the rows and summaries together. Cell produces
 * every figure, for data() as well as for Text(), so the table and the copied text always agree.
 * KeyLabel and PerMethod format keys and per-method figures for other views too.
 */
#include "probe_count_model.h"

#include <QStringList>
#include <utility>

#include "design.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

const QString kMeanRow = FromUtf8(tool_texts::kMeanRow);
const QString kMaxRow = FromUtf8(tool_texts::kMaxRow);

// The summary rows, after the keys.
enum SummaryRow { kMean, kMax, kSummaryRows };

}  // namespace

QString KeyLabel(const KeyProbes& row) {
    const QString key = QString::fromStdString(row.key);
    // A key that is not stored carries the not-stored note after it, as on the chart's second
    // label line.
    return row.stored ? key : key + kNotStoredNote;
}

QString PerMethod(const std::array<QString, kSearchMethods.size()>& figures) {
    QStringList parts;
    for (const SearchMethod method : kSearchMethods) {
        // Figures are taken by each method's index but listed in kSearchMethods order.
        parts << QStringLiteral("%1 %2 回")
                     .arg(FromUtf8(MethodName(method)), figures.at(MethodIndex(method)));
    }
    return parts.join(QStringLiteral("、"));
}

ProbeCountModel::ProbeCountModel(std::vector<KeyProbes> keys, QObject* parent)
    : QAbstractTableModel(parent), keys_(std::move(keys)), summaries_(Summarize(keys_)) {}

void ProbeCountModel::SetKeys(std::vector<KeyProbes> keys) {
    // Both the keys and their summaries change inside one reset, so no view sees one without the
    // other.
    beginResetModel();
    keys_ = std::move(keys);
    summaries_ = Summarize(keys_);
    endResetModel();
}

int ProbeCountModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(keys_.size()) + kSummaryRows;
}

int ProbeCountModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kSearchMethods.size());
}

QString ProbeCountModel::Cell(int row, std::size_t method) const {
    const auto keys = static_cast<int>(keys_.size());
    // Rows below the key count are keys' raw counts; the rest are summaries, e.g. with 4 keys row
    // 4 is the mean and row 5 the max.
    if (row < keys) {
        return QString::number(keys_.at(static_cast<std::size_t>(row)).probes.at(method));
    }
    const MethodSummary& summary = summaries_.at(method);
    // A mean to one decimal place: "13.5", "4.0".
    return row - keys == kMean ? QString::number(summary.mean, 'f', 1)
                               : QString::number(summary.max);
}

QVariant ProbeCountModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return Cell(index.row(), static_cast<std::size_t>(index.column()));
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return {};
}

QVariant ProbeCountModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        return section < columnCount()
                   ? FromUtf8(MethodName(kSearchMethods.at(static_cast<std::size_t>(section))))
                   : QVariant();
    }
    const auto keys = static_cast<int>(keys_.size());
    if (section < keys) {
        return KeyLabel(keys_.at(static_cast<std::size_t>(section)));
    }
    // Sections after the two summary rows have no header.
    return section - keys == kMean ? kMeanRow : section - keys == kMax ? kMaxRow : QVariant();
}

Qt::ItemFlags ProbeCountModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString ProbeCountModel::Text() const {
    // The empty first cell stands above the row labels; columns are tab-separated and every line,
    // the last included, ends with a newline.
    QStringList header{QString()};
    for (int column = 0; column < columnCount(); ++column) {
        header << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QStringList lines{header.join(QLatin1Char('\t'))};
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells{headerData(row, Qt::Vertical, Qt::DisplayRole).toString()};
        for (int column = 0; column < columnCount(); ++column) {
            cells << Cell(row, static_cast<std::size_t>(column));
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace quorvane
