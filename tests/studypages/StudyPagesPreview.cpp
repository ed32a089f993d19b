// Shows the learning and the test page in a language, with a unit chosen and a series of
// two units, and saves a picture of each page: studypages_preview <pack> <folder>.

#include "StudyPagesSupport.h"

#include "trainer/study/widgets/LearningPage.h"
#include "trainer/study/widgets/TestPage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: studypages_preview <pack> <folder>\n");
        return 2;
    }
    const QString pack = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!StudyPages_LoadPack(pack))
        return 1;
    const QString root = QStringLiteral("/data/Lexitor");
    TestUnitList units = {{root + QStringLiteral("/anna/Englisch/Unit 1 - Travelling.lxu"), false},
                          {root + QStringLiteral("/anna/Englisch/Grundwortschatz/Verben der Bewegung.lx1"), true}};
    LearnUnit unit{root + QStringLiteral("/anna/Französisch/Les verbes irréguliers.lxu"), false};
    StudyPageHost host;
    auto *test = new TestPage(units, host.body());
    auto *learn = new LearningPage(unit, host.body());
    host.add(test);
    host.add(learn);
    test->GUI_ApplyTexts();
    learn->GUI_ApplyTexts();
    test->Settings_ShowSelectedUnit(root);
    learn->Settings_ShowSelectedUnit(root);
    test->setTasksVisible(true);
    learn->setTasksVisible(true);
    const QString name = QFileInfo(pack).baseName();
    int failures = 0;
    for (QWidget *page : {static_cast<QWidget *>(test), static_cast<QWidget *>(learn)}) {
        host.show(page);
        QEventLoop wait;
        QTimer::singleShot(300, &wait, &QEventLoop::quit);
        wait.exec();
        const QString problems = StudyPages_LayoutProblems(page);
        if (!problems.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problems));
            ++failures;
        }
        const QString file = QDir(folder).filePath(name + (page == test ? QStringLiteral("_test.png")
                                                                        : QStringLiteral("_learning.png")));
        host.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
    return failures ? 1 : 0;
}
