#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace quorvane {

class SearchRecord;

// "探索の記録": the record of the searches, one line per item, oldest first. Modeless, so it
// follows the searches live; it only shows the record, which the main window keeps whether the
// window is open or not. Closing destroys the window; the record stays.
class RecordWindow : public QDialog {
    Q_OBJECT

public:
    // The caption, which is also the menu item's text.
    static inline const QString kCaption = QStringLiteral("探索の記録");

    RecordWindow(SearchRecord& record, QWidget* parent);

    // Shows the lines the record has gained since, or starts over after a clear.
    void ShowNewLines();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdCopy_Click();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdClose_Click();
    void lstRecord_Copy();

private:
    // Writes the whole file or nothing; says what failed in a message box.
    void Save(const QString& path, const QByteArray& contents);
    void ReportFailure(const QString& path, const QString& what, const QString& why);

    SearchRecord& record_;

    // In the order they appear on screen.
    QListWidget* lstRecord;
    QLabel* lblTotal;  // the predictions' running total
    QPushButton* cmdCopy;
    QPushButton* cmdSave;
    QPushButton* cmdClear;
    QPushButton* cmdClose;
};

}  // namespace quorvane
