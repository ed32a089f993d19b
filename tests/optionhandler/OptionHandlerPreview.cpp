// Shows the option set dialog in both modes in a language and saves a picture of each (not
// a test): optionhandler_preview <pack> <folder>

#include "shared/lang/LanguagePack.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/study/OptionSets.h"
#include "trainer/study/widgets/frmOptionHandler.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: optionhandler_preview <pack> <folder>\n");
        return 2;
    }
    if (!LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + QString::fromLocal8Bit(argv[1])).ok)
        return 1;
    const QString out = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir base;
    const QString options = base.path() + QStringLiteral("/options");
    QDir().mkpath(options);
    for (const char *name : {"Vokabeltest", "Abends ruhig", "Schnell mit Zeitlimit", "Nur Englisch - Deutsch"}) {
        QFile f(options + u'/' + QString::fromUtf8(name) + QStringLiteral(".lxo1"));
        if (f.open(QIODevice::WriteOnly))
            f.write("#TRUE#\r\n");
    }
    for (int m = 0; m < 2; ++m) {
        const auto mode = m == 0 ? frmOptionHandler::Mode::Save : frmOptionHandler::Mode::Manage;
        frmOptionHandler dialog(mode, OptionSetKind::Test, options, QString(), nullptr);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return 1;
        if (m == 1) {
            QListWidget *list = dialog.optionFiles();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        } else {
            QTest::keyClicks(dialog.fileNameBox(), QStringLiteral("Neuer Satz"));
        }
        QTest::qWait(200);
        const QString file = out + (m == 0 ? QStringLiteral("/save.png") : QStringLiteral("/manage.png"));
        dialog.grab().save(file);
        std::printf("%s: \"%s\" %dx%d\n", qPrintable(file), qPrintable(dialog.windowTitle()), dialog.width(),
                    dialog.height());
    }
    return 0;
}
