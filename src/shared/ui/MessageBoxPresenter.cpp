#include "shared/ui/MessageBoxPresenter.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        break;
    }
    return QMessageBox::Yes | QMessageBox::No;
}

QMessageBox::StandardButton boxButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        break;
    }
    return QMessageBox::No;
}

} // namespace

MessageAnswer MessageBoxPresenter::show(MessageIcon icon, const QString &text, const QString &title,
                                        MessageButtons buttons) {
    QMessageBox box;
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setIcon(boxIcon(icon));
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(boxButtons(buttons));
    box.setDefaultButton(boxButton(Message_DefaultAnswer(buttons)));
    box.setEscapeButton(boxButton(Message_SafeAnswer(buttons)));
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    const QMessageBox::StandardButton answer =
        clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    switch (answer) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        break;
    }
    // Cancel, or the box ended without a button: the answer that changes nothing.
    return Message_SafeAnswer(buttons);
}

void MessageBoxPresenter::install() {
    static MessageBoxPresenter presenter;
    Message_SetPresenter(&presenter);
}
