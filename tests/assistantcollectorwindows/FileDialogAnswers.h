#pragma once

#include <QObject>
#include <QString>

// Answers the Assistant's file dialog once it opens: types name into its file name box
// (and the description for an export), presses OK, or cancels. Kept apart from the tests
// that use the Assistant's record, whose name the dialog's namespace shares.
// A dialog that OK left open (a refusal) is cancelled; stayed tells whether that happened.
void FileDialog_AnswerOk(QObject *owner, const QString &name, const QString &description = QString(),
                         bool *stayed = nullptr);
void FileDialog_AnswerCancel(QObject *owner);
// The purpose the dialog that is open now was opened for (0: none is open).
int FileDialog_OpenPurpose();
