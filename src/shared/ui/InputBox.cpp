#include "shared/ui/InputBox.h"

#include "shared/lang/LangTexts.h"

#include <QInputDialog>

std::optional<QString> InputBox_Ask(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &proposed) {
    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(proposed);
    box.setOkButtonText(LangText(0));
    box.setCancelButtonText(LangText(1));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
