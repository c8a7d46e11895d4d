/*
 * Shows CellCues' words in one label per row, from kFirstAddress through kSentinelAddress; the
 * labels are made lazily by SetOn. Update is the only place the labels change. It takes the
 * reviewed roles over the current cues, fits the words by shrinking the font, and hides any label
 * left empty. WordsOnScreen reports only visible labels, trimmed to their text width.
 */
#include "cue_column.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "cell_cues.h"
#include "design.h"
#include "prediction_texts.h"
#include "table_on_screen.h"

namespace quorvane {
namespace {

// The smallest size words are shrunk to so that they fit beside their row.
constexpr qreal kSmallestPoints = 6;
constexpr qreal kShrinkStep = 0.5;

// The words in the largest font up to the window's own that fits the label's width.
void ShowFitted(QLabel& label, const QString& words) {
    // Starts again from the parent's font every time, so shorter words grow back. It shrinks in
    // 0.5-point steps, so 10 points needing 8.5 takes three steps; at 6 points it stops, even if
    // the words still overflow.
    QFont font = label.parentWidget()->font();
    while (font.pointSizeF() > kSmallestPoints &&
           QFontMetrics(font).horizontalAdvance(words) > label.contentsRect().width()) {
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
    }
    label.setFont(font);
    label.setText(words);
}

}  // namespace

void CueColumn::SetOn(bool on) {
    on_ = on;
    // A null first slot means the labels were never made, so calls made while the column is off
    // create none.
    if (on_ && labels_.front() == nullptr) {
        MakeLabels();
    }
    Update();
}

QList<QRect> CueColumn::WordsOnScreen() const {
    QList<QRect> words;
    if (labels_.front() == nullptr) {
        return words;
    }
    for (const QLabel* label : labels_) {
        if (label->isVisible()) {
            const QRect text = label->contentsRect();
            // The label may be wider than its words; taking the smaller width keeps the reported
            // rectangle to the text itself.
            const int width = std::min(
                text.width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
            words.append(QRect(label->mapToGlobal(text.topLeft()), QSize(width, text.height())));
        }
    }
    return words;
}

void CueColumn::Review(const std::optional<CueRoles>& roles) {
    reviewed_ = roles;
    Update();
}

void CueColumn::MakeLabels() {
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        auto* label = new QLabel(&table_.TableArea());
        label->setObjectName(QStringLiteral("Cue_%1").arg(address));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAccessibleDescription(FromUtf8(prediction_texts::CueDescription(address)));
        // Beside its row at every zoom.
        design::PlaceBy(*label, [this, address] { return table_.BesideRow(address); });
        label->hide();
        labels_.at(address - kFirstAddress) = label;
    }
}

void CueColumn::Update() {
    if (labels_.front() == nullptr) {
        return;
    }
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        QLabel& label = *labels_.at(address - kFirstAddress);
        const QString words =
            on_ ? FromUtf8(CueWords(reviewed_ ? *reviewed_ : cues_.Current(), address)) : QString();
        // Fitting is redone only when the words change.
        if (words != label.text()) {
            ShowFitted(label, words);
        }
        label.setVisible(!words.isEmpty());
    }
}

}  // namespace quorvane
