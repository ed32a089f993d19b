#include "FileDialogAnswers.h"

#include "assistant/files/widgets/frmFileHandler.h"
#include "support/WhenModal.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>

namespace {

using AssistantFiles::frmFileHandler;

QModelIndex listedFile(frmFileHandler *dialog, const QString &name) {
    QAbstractItemView *list = dialog->fileList();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

} // namespace

// A name to type where the dialog lets the learner type one (save, export), a file to click
// in the list where it does not (load).
void FileDialog_AnswerOk(QObject *owner, const QString &name, const QString &description, bool *stayed) {
    whenModal<frmFileHandler>(
        owner,
        [name, description, stayed](frmFileHandler *dialog) {
            if (dialog->txtFileName->isReadOnly()) {
                QAbstractItemView *list = dialog->fileList();
                const QModelIndex index = listedFile(dialog, name);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            } else {
                dialog->txtFileName->clear();
                QTest::keyClicks(dialog->txtFileName, name);
            }
            if (dialog->txtDescription && !description.isEmpty()) {
                dialog->txtDescription->clear();
                QTest::keyClicks(dialog->txtDescription, description);
            }
            dialog->cmdOK->click();
            if (stayed)
                *stayed = dialog->isVisible();
            if (dialog->isVisible())
                dialog->reject();
        },
        [name](frmFileHandler *dialog) {
            return !dialog->txtFileName->isReadOnly() || listedFile(dialog, name).isValid();
        });
}

void FileDialog_AnswerCancel(QObject *owner) {
    whenModal<frmFileHandler>(owner, [](frmFileHandler *dialog) { dialog->cmdCancel->click(); });
}

int FileDialog_OpenPurpose() {
    auto *dialog = qobject_cast<frmFileHandler *>(QApplication::activeModalWidget());
    return dialog ? dialog->handler().request().Purpose : 0;
}
