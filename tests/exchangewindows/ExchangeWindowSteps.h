#pragma once

// What the exchange window tests do as a user would, and their screenshots.

#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtTest>

// Saves a picture of the widget as name.png when LEXITOR_SCREENSHOT_DIR names a folder.
inline void shoot(QWidget *widget, const QString &name) {
    const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(50);
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Types text into the box; a line edit is emptied first.
inline void typeInto(QWidget *box, const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
    }
    QTest::keyClicks(box, text);
}
