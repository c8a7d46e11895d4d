#include "prediction_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "address_box.h"
#include "design.h"
#include "dialog_placement.h"
#include "prediction_texts.h"

namespace quorvane {
namespace {

const QString kCaption = FromUtf8(prediction_texts::kCaption);
const QString kDecide = FromUtf8(prediction_texts::kDecide);
const QString kSkip = FromUtf8(prediction_texts::kDontKnow);
const QString kHint = FromUtf8(prediction_texts::kHint);
const QString kSkipDescription = FromUtf8(prediction_texts::kSkipDescription);

// The 予想 window to assistive technology: a dialog, modal while it is.
class ModalDialogAccessible : public QAccessibleWidget {
public:
    explicit ModalDialogAccessible(QWidget* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface* AccessibleOf(const QString& className, QObject* object) {
    if (className == QLatin1String(PredictionDialog::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new ModalDialogAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

PredictionDialog::PredictionDialog(const QString& question, int first, int last)
    // Like a prompt. No parent: a window with one is blocked by its modal dialog (see the
    // header).
    : QDialog(nullptr, AnswerableDialogFlags()),
      question_(new QLabel(question, this)),
      address_(new AddressBox(this, last)),
      why_(new QLabel(this)),
      hint_(new QLabel(kHint, this)),
      decide_(new QPushButton(kDecide, this)),
      skip_(new QPushButton(kSkip, this)) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(AccessibleOf);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    // Modal to no window of its own, so Qt blocks none; the window manager takes it as modal
    // to the whole application (X11 makes a dialog without a parent transient for its group).
    setWindowModality(Qt::WindowModal);
    KeepInView(*this);
    setObjectName(QStringLiteral("PredictionDialog"));
    setWindowTitle(kCaption);

    question_->setObjectName(QStringLiteral("question"));
    question_->setTextFormat(Qt::PlainText);
    question_->setBuddy(address_);

    address_->setObjectName(QStringLiteral("address"));
    address_->setValue(first);
    address_->setAccessibleName(question);

    why_->setObjectName(QStringLiteral("why"));
    why_->setTextFormat(Qt::PlainText);
    // The reason wraps to the window's width, which the question, the box and the buttons set:
    // whatever was typed, the window stays where it is and as wide as it was.
    why_->setWordWrap(true);
    why_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    why_->hide();
    connect(address_, &AddressBox::ShownChanged, this, [this] {
        why_->setText(address_->Why());
        why_->setVisible(!address_->Address());
        address_->setAccessibleDescription(why_->text());
    });

    hint_->setObjectName(QStringLiteral("hint"));
    hint_->setTextFormat(Qt::PlainText);
    // A long question (the hash search's, with the key's code and the rule) wraps to the
    // hint's width rather than widen the window past the screen and over the table.
    question_->setWordWrap(true);
    question_->setMaximumWidth(hint_->sizeHint().width());

    decide_->setObjectName(QStringLiteral("decide"));
    decide_->setDefault(true);
    skip_->setObjectName(QStringLiteral("skip"));
    skip_->setAccessibleDescription(kSkipDescription);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(decide_, QDialogButtonBox::AcceptRole);
    buttons->addButton(skip_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(question_);
    layout->addWidget(address_);
    layout->addWidget(why_);
    layout->addWidget(hint_);
    layout->addWidget(buttons);
}

std::optional<int> PredictionDialog::Wait() {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    address_->setFocus();
    address_->selectAll();
    loop.exec(QEventLoop::DialogExec);
    if (result() != Accepted) {
        return std::nullopt;
    }
    return chosen_;
}

void PredictionDialog::accept() {
    const std::optional<int> address = address_->Address();
    if (!address) {
        address_->setFocus();  // the line under the box says why
        return;
    }
    chosen_ = *address;
    QDialog::accept();
}

void PredictionDialog::Choose(int address) {
    if (isVisible()) {
        address_->setValue(address);
        accept();
    }
}

}  // namespace quorvane
