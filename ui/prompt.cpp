#include "prompt.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

#include "design.h"
#include "dialog_placement.h"

namespace quorvane {

void ShowPrompt(const QString& text, const PromptPlace& place,
                const std::function<void(QMessageBox&)>& beforeExec) {
    QMessageBox box(QMessageBox::NoIcon, design::kApplicationTitle, text, QMessageBox::Ok,
                    AnswerableDialogParent(place.mainWindow), AnswerableDialogFlags());
    box.setTextFormat(Qt::PlainText);
    // The style gives every new OK button an icon of its own, whose pixmap Qt's pixmap cache
    // keeps long after the box has gone: a prompt would leave a kilobyte or two behind. Every
    // prompt shows the first one's icon instead, cached once for the process. Never destroyed:
    // at the process's end it would go after the application and the plugins its engine is from.
    static QIcon& okIcon = *new QIcon;
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (okIcon.isNull()) {
        okIcon = ok->icon();
    } else {
        ok->setIcon(okIcon);
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);  // Esc and the close box count as OK
    box.setWindowModality(Qt::ApplicationModal);
    KeepClearOf(box, place.tableArea, place.table, place.alsoClear);
    KeepInView(box);
    if (beforeExec) {
        beforeExec(box);
    }
    box.exec();
}

}  // namespace quorvane
