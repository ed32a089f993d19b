// The results window at the end of a test: what it shows and keeps, a series of units that
// goes on after each results, a held Enter that acts only where it was pressed, and a
// unit's stored trend opened on its own.

#include "StudyWindowsFixture.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/FreshKeyGuard.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>

namespace {

// What a key held down sends: repeated presses and, at last, its release.
void holdKey(QWidget *target, Qt::Key key, int repeats = 2) {
    for (int i = 0; i < repeats; ++i)
        QTest::simulateEvent(target, true, key, Qt::NoModifier, QStringLiteral("\r"), true);
    QTest::simulateEvent(target, false, key, Qt::NoModifier, QStringLiteral("\r"), false);
}

QWidget *keyTarget(QWidget *window) { return window->focusWidget() ? window->focusWidget() : window; }

} // namespace

class ResultsWindowTest : public StudyWindowsTestBase {
    Q_OBJECT

private slots:
    // A series of two units: the second starts in the same window after the first
    // results; the second is all known, so its old unknown-words file goes; Escape closes
    // the second results the way of its close button.
    void seriesOfTwoUnits() {
        Env env;
        env.writeUnit(QStringLiteral("Haus"), {{QStringLiteral("house"), QStringLiteral("Haus")}});
        env.writeUnit(QStringLiteral("Baum"), {{QStringLiteral("tree"), QStringLiteral("Baum")}});
        env.writeUnit(QStringLiteral("Baum"), {{QStringLiteral("old"), QStringLiteral("alt")}}, QString(),
                      QStringLiteral(".lx1"));
        env.prepare({QStringLiteral("Haus"), QStringLiteral("Baum")}, automaticTest());
        frmStudyMain w(env.trainer, env.table);

        int resultsSeen = 0;
        PaintedTexts status(w.statusLine());
        runStudy(w, [&] {
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("Haus"));
            QTest::keyClick(w.inputBox(), Qt::Key_F2);
            QVERIFY(w.keyPad()->isVisible());
            answer(w, QStringLiteral("home"));
            QCOMPARE(w.inputBox()->text(), QStringLiteral("home"));
            whenResults([&](frmResult *r) {
                ++resultsSeen;
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("0%"));
                QCOMPARE(r->label(5)->text(), T(758));
                status.texts.clear();
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            press(w, Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return w.cardLine(0)->text() == QStringLiteral("Baum"); }, 3000));
            // The next unit is loaded and its question list built with the status line telling so.
            QVERIFY2(status.showed({T(564), T(353), T(354)}), qPrintable(status.texts.join(u'|')));
            QCOMPARE(resultsSeen, 1);
            QCOMPARE(env.trainer.session.StudiedUnit.UnitIndex, 1);
            QCOMPARE(w.unitLabel()->text(), QStringLiteral("anna\\Englisch\\Baum"));
            QCOMPARE(w.barLabel(1)->text(), T(342) + QStringLiteral(" (0 ") + T(351) + QStringLiteral(")"));
            QVERIFY(!w.keyPad()->isVisible()); // the next unit starts with the pad closed
            answer(w, QStringLiteral("tree"));
            whenResults([&](frmResult *r) {
                ++resultsSeen;
                QCOMPARE(r->frame(0)->title(), T(751) + QStringLiteral(" (anna\\Englisch\\Baum)"));
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("100%"));
                QCOMPARE(r->label(5)->text(), T(775));
                QTest::keyClick(r, Qt::Key_Escape);
            });
            press(w, Qt::Key_Return);
        });
        QCOMPARE(resultsSeen, 2);
        QVERIFY(!w.isVisible());
        QCOMPARE(foreignTexts(loadUnknown(env, QStringLiteral("Haus")).table), QStringList{QStringLiteral("house")});
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Baum"), QStringLiteral(".lx1"))));
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Haus"))).value(0).Value, 0);
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Baum"))).value(0).Value, 100);
    }

    // The Enter that goes on from the last answer is still held when the results open: its
    // repeats and its release leave them open, a fresh Enter closes them. The next unit of
    // the series, and the study window as it opens, ignore a held Enter the same way.
    void aHeldEnterActsOnlyWhereItWasPressed() {
        Env env;
        env.writeUnit(QStringLiteral("Haus"), {{QStringLiteral("house"), QStringLiteral("Haus")}});
        env.writeUnit(QStringLiteral("Baum"), {{QStringLiteral("tree"), QStringLiteral("Baum")}});
        StudySettings s = automaticTest();
        s.RepeatCount = 0;
        env.prepare({QStringLiteral("Haus"), QStringLiteral("Baum")}, s);
        frmStudyMain w(env.trainer, env.table);

        int resultsSeen = 0;
        runStudy(w, [&] {
            // Opened by Enter on a page: the held key judges nothing.
            holdKey(w.inputBox(), Qt::Key_Return);
            QCOMPARE(w.session().state(), StudyState::Asking);
            QVERIFY(w.inputBox()->isEnabled());
            answer(w, QStringLiteral("house"));
            whenResults([&](frmResult *r) {
                ++resultsSeen;
                holdKey(keyTarget(r), Qt::Key_Return, 3);
                QTest::qWait(20);
                QVERIFY(r->isVisible());
                QVERIFY(!r->next().continueSeries);
                QTest::keyPress(keyTarget(r), Qt::Key_Return); // fresh, and held again
            });
            QTest::keyPress(&w, Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return w.cardLine(0)->text() == QStringLiteral("Baum"); }, 3000));
            QCOMPARE(resultsSeen, 1);
            holdKey(w.inputBox(), Qt::Key_Return);
            QCOMPARE(w.session().state(), StudyState::Asking);
            QVERIFY(w.inputBox()->isEnabled());
            answer(w, QStringLiteral("tree"));
            QCOMPARE(w.shownPicture(), StudyPicture::Right);
            whenResults([&](frmResult *r) {
                ++resultsSeen;
                QTest::keyClick(keyTarget(r), Qt::Key_Return);
            });
            press(w, Qt::Key_Return);
        });
        QCOMPARE(resultsSeen, 2);
        QVERIFY(!w.isVisible());
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Baum"))).value(0).Value, 100);
    }

    // The guard on its own: a dialog's default button ignores a key held from before the
    // dialog was shown, acts on a fresh one, and waits again when armed or shown anew.
    void freshKeyGuardOnADialog() {
        QDialog dialog;
        auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
        button->setDefault(true);
        int clicks = 0;
        connect(button, &QPushButton::clicked, &dialog, [&] { ++clicks; });
        auto *guard = new FreshKeyGuard(&dialog);
        QVERIFY(!guard->waiting());
        dialog.show();
        QVERIFY(guard->waiting());
        holdKey(keyTarget(&dialog), Qt::Key_Return);
        QCOMPARE(clicks, 0);
        QTest::keyClick(keyTarget(&dialog), Qt::Key_Return);
        QCOMPARE(clicks, 1);
        QVERIFY(!guard->waiting());
        holdKey(keyTarget(&dialog), Qt::Key_Return); // after a fresh key, repeats count
        QCOMPARE(clicks, 3);
        guard->arm();
        holdKey(keyTarget(&dialog), Qt::Key_Return);
        QCOMPARE(clicks, 3);
        dialog.hide();
        QVERIFY(!guard->waiting());
        dialog.show();
        QVERIFY(guard->waiting());
        QTest::keyClick(keyTarget(&dialog), Qt::Key_Return);
        QCOMPARE(clicks, 4);
    }

    // A result the learning records cannot keep says so in the results window: a unit
    // whose path the records file cannot hold, and a records file of another version.
    void resultsNotKeptSaySo() {
        const QString name = QStringLiteral("Farben \u65e5\u672c");
        for (const bool blocked : {false, true}) {
            Env env;
            const QString unit = blocked ? QStringLiteral("Farben") : name;
            env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")}});
            // The program makes no such name: the file was renamed outside it.
            if (!blocked)
                QVERIFY(QFile::rename(env.path(QStringLiteral("Farben")), env.path(name)));
            const QString recordsFile = LearningRecordsStore::filePath(Users_OptionsDir(env.trainer.app, QStringLiteral("anna")));
            if (blocked) {
                QFile f(recordsFile);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("v2.00\r\n");
                f.close();
                env.records.load(Users_OptionsDir(env.trainer.app, QStringLiteral("anna")), env.trainer.app.DataRoot);
            }
            env.prepare({unit}, automaticTest());
            frmStudyMain w(env.trainer, env.table);
            bool checked = false;
            runStudy(w, [&] {
                whenResults([&](frmResult *r) {
                    QCOMPARE(r->percentLabel()->text(), QStringLiteral("100%"));
                    QVERIFY(r->notKeptLabel()->isVisible());
                    QCOMPARE(r->notKeptLabel()->text(), T(blocked ? 2062 : 2061));
                    checked = true;
                    QTest::mouseClick(r->closeButton(), Qt::LeftButton);
                });
                answer(w, QStringLiteral("red"));
                press(w, Qt::Key_Return);
            });
            QVERIFY(checked);
            QVERIFY(env.records.records().isEmpty());
            QFile f(recordsFile);
            QCOMPARE(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), blocked ? QByteArray("v2.00\r\n") : QByteArray());
        }
    }

    // The stored trend of a unit (from the unit manager): shown without storing; without
    // records, text 757 and the window closes.
    void storedTrend() {
        Env env;
        const QString unit = Env::stored(QStringLiteral("Farben"));
        env.records.addResult(unit, 40, QStringLiteral("01.02.24 10:00"));
        env.records.addResult(unit, 80, QStringLiteral("03.02.24 11:00"));
        {
            frmResult r(env.trainer, QStringLiteral("anna\\Englisch"), QStringLiteral("Farben"));
            QTimer::singleShot(0, g_testTimers, [&] {
                QVERIFY(QTest::qWaitFor([&] { return r.trendGraph()->trend().count == 2; }, 3000));
                QCOMPARE(r.percentLabel()->text(), QStringLiteral("80%"));
                QCOMPARE(r.dateLabel()->text(), QStringLiteral("03.02.24 11:00"));
                QVERIFY(!r.label(1)->isVisible());
                QTest::keyClick(&r, Qt::Key_Escape);
            });
            r.exec();
            QCOMPARE(env.records.records().entriesOf(unit).size(), 2);
        }
        {
            frmResult r(env.trainer, QStringLiteral("anna\\Englisch"), QStringLiteral("Leer"));
            QTimer::singleShot(5000, g_testTimers, [&] { r.done(-1); });
            QCOMPARE(r.exec(), int(QDialog::Rejected));
            QCOMPARE(env.messages.texts(), QStringList{T(757)});
        }
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
