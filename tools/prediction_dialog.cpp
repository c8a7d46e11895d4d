#include "prediction_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "address_box.h"
#include "design.h"
#include "prediction_texts.h"

namespace quorvane {
namespace {

const QString kCaption = FromUtf8(prediction_texts::kCaption);
const QString kDecide = FromUtf8(prediction_texts::kDecide);
const QString kSkip = FromUtf8(prediction_texts::kDontKnow);
const QString kHint = FromUtf8(prediction_texts::kHint);
const QString kSkipDescription = FromUtf8(prediction_texts::kSkipDescription);

// What a learner does to a window; all of it is held back from the other windows.
bool IsInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        case QEvent::Close:
            return event.spontaneous();  // the close box, not a close asked for by the program
        default:
            return false;
    }
}

// The widget under a mouse event, whether it is sent to the widget or to its window.
const QWidget* WidgetUnder(const QObject* receiver, const QMouseEvent& event) {
    if (receiver->isWidgetType()) {
        return static_cast<const QWidget*>(receiver);
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == receiver) {
            const QWidget* child = window->childAt(event.position().toPoint());
            return child != nullptr ? child : window;
        }
    }
    return nullptr;
}

}  // namespace

PredictionDialog::PredictionDialog(const QString& question, int first, RowOf rowOf, QWidget* parent)
    // Like a prompt: a title and a close box, nothing to minimise it out of the learner's way.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      question_(new QLabel(question, this)),
      address_(new AddressBox(this)),
      why_(new QLabel(this)),
      hint_(new QLabel(kHint, this)),
      decide_(new QPushButton(kDecide, this)),
      skip_(new QPushButton(kSkip, this)),
      rowOf_(std::move(rowOf)) {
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
    why_->hide();
    connect(address_, &AddressBox::ShownChanged, this, [this] {
        why_->setText(address_->Why());
        why_->setVisible(!address_->Address());
        address_->setAccessibleDescription(why_->text());
    });

    hint_->setObjectName(QStringLiteral("hint"));
    hint_->setTextFormat(Qt::PlainText);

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
    qApp->installEventFilter(this);
    show();
    raise();
    activateWindow();
    address_->setFocus();
    address_->selectAll();
    loop.exec(QEventLoop::DialogExec);
    qApp->removeEventFilter(this);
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

bool PredictionDialog::IsPartOfDialog(const QObject* object) const {
    const QWidget* window = nullptr;
    if (object->isWidgetType()) {
        window = static_cast<const QWidget*>(object)->window();
    } else if (object->isWindowType()) {
        const auto* handle = static_cast<const QWindow*>(object);
        if (handle == windowHandle() || handle->type() == Qt::Popup) {
            return true;
        }
    }
    // A popup can only be this window's own (the spin box's context menu): the others' menus
    // cannot open while it waits.
    return window != nullptr && (window == this || window->windowType() == Qt::Popup);
}

bool PredictionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isHidden()) {
        return false;  // decided; the learner's next step belongs to the prompt that follows
    }
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
        static_cast<const QWidget*>(watched)->isWindow() && !IsPartOfDialog(watched)) {
        // Another window was brought forward: the keyboard belongs here, as with a modal one.
        activateWindow();  // a request to the window system, answered later
        return false;
    }
    if (!IsInput(*event) || IsPartOfDialog(watched)) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        ChooseClickedRow(watched, *event);
    }
    event->ignore();  // a close box that was held back must not close its window
    return true;
}

// A left click on an address or letter cell decides that row's address.
void PredictionDialog::ChooseClickedRow(const QObject* watched, const QEvent& event) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) {
        return;
    }
    if (const QWidget* widget = WidgetUnder(watched, mouse); widget != nullptr) {
        if (const std::optional<int> row = rowOf_(widget)) {
            address_->setValue(*row);
            accept();
        }
    }
}

}  // namespace quorvane
