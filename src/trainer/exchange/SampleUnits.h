#pragma once

#include "trainer/exchange/ExchangeOutcome.h"
#include "trainer/manager/UnitOpening.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The sample collection: seven English-German units the program carries inside itself
// (":/samples/<key>.lxu", unit files of the current format), shown as a tree of folders
// and units, imported into the editor as a new unsaved unit or copied into the learner's
// own folder.

// A node of the collection's tree, in the order the tree shows them.
struct SampleNode {
    QString Key;          // "englisch", "E001", ...
    QString Text;         // the node's text
    QString Parent;       // key of the parent; empty for the root
    QString UserFileName; // for a unit: the name it gets in the learner's folder (no extension)
    bool IsUnit = false;  // picture 2 (unit) or 1 (folder)
    bool Expanded = false;
};

// TreeView_LoadDatabase: the tree's nodes, parents before their children.
const QList<SampleNode> &Samples_Tree();

// True for the key of one of the seven units.
bool Samples_IsUnit(const QString &key);

// The name a unit takes in the learner's folder (without ".lxu"); "file from
// lexitor-database" for a key that is no unit.
QString Samples_UserFileName(const QString &key);

// The unit's resource.
QString Samples_ResourcePath(const QString &key);

// File_ShowInfo: the collection's credit (three lines) for a unit key, empty otherwise.
QStringList Samples_Credit(const QString &key);

// File_ImportToEditor without its window: reads the sample as an import (UnitLoadMode 0)
// straight from the resource; only when it was read whole does the editor start anew and
// show it, with the sample's description and introduction, today as its creation date, no
// file name and not modified. Nothing is written anywhere. True on success.
bool Samples_ImportToEditor(const QString &key, const UnitOpeningContext &context, UnitOpeningPort &port);

struct SampleCopyResult {
    ExchangeOutcome Outcome = ExchangeOutcome::Failed;
    QString Path;       // the unit file in the learner's folder
    QString StoredPath; // the same relative to the data root, for texts 648 and 649
};

// File_ImportToUserDir without its window: copies the sample byte for byte into the
// learner's own folder under its user file name. An existing unit of that name is
// replaced only when confirmReplace says so (texts 649 and 650); its learning records and
// its ".lx1" then go with it, as they belonged to the replaced content. A place outside the
// learner's folder (a link leading out) is refused. A failure is reported ("An error
// occurred while importing a file!") and leaves an existing file as it was.
SampleCopyResult Samples_ImportToUserDir(const QString &key, const UnitOpeningContext &context,
                                         UnitOpeningPort &port,
                                         const ConfirmReplace &confirmReplace);
