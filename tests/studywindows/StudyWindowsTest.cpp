// The study window and the results window driven as a learner would: typing answers,
// pressing Enter and Escape, clicking the start, manual and close buttons, with a
// temporary data root, an in-memory settings store and a scripted random sequence.

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/FreshKeyGuard.h"
#include "support/NumberedTexts.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/study/LearningRecords.h"
#include "trainer/study/widgets/frmResult.h"
#include "trainer/study/widgets/frmStudyMain.h"
#include "trainer/study/widgets/StudyWindowParts.h"
#include "trainer/units/UnitStore.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QInputMethodEvent>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Records every message; questions get the queued answers (Yes when none is left).
class RecordedMessages : public MessagePresenter {
public:
    RecordedMessages() { Message_SetPresenter(this); }
    ~RecordedMessages() override { Message_SetPresenter(nullptr); }
    MessageAnswer show(MessageIcon, const QString &text, const QString &, MessageButtons buttons) override {
        texts.append(text);
        asked.append(buttons);
        if (onShow)
            onShow();
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answers.isEmpty() ? MessageAnswer::Yes : answers.takeFirst();
    }
    QStringList texts;
    QList<MessageButtons> asked;
    QList<MessageAnswer> answers;
    std::function<void()> onShow;
};

using Entry = QPair<QString, QString>; // foreign, native

// A trainer with the user "anna" logged in, her folders in a temporary data root, and her
// learning records loaded.
struct Env {
    Env() : trainer(store), records(trainer.session.Records) {
        installNumberedTexts(2139);
        AppSettings_SetUserBaseDir(trainer.app, base.path());
        Settings_CheckUserDirs(trainer.app);
        trainer.app.TimeFormatID = 0;
        UserSettings anna;
        anna.Name = QStringLiteral("anna");
        trainer.users.append(anna);
        trainer.session.CurrentUser = 1;
        QDir().mkpath(Users_OptionsDir(trainer.app, anna.Name));
        QDir().mkpath(Users_UserDir(trainer.app, anna.Name) + QStringLiteral("/Englisch"));
        records.load(Users_OptionsDir(trainer.app, anna.Name), trainer.app.DataRoot);
    }

    QString path(const QString &name, const QString &ext = QStringLiteral(".lxu")) const {
        return trainer.app.DataRoot + QStringLiteral("/anna/Englisch/") + name + ext;
    }
    static QString stored(const QString &name, const QString &ext = QStringLiteral(".lxu")) {
        return QStringLiteral("anna\\Englisch\\") + name + ext;
    }

    void writeUnit(const QString &name, const QList<Entry> &entries, const QString &intro = QString(),
                   const QString &ext = QStringLiteral(".lxu")) {
        VocTable t = DataBase_New();
        while (t.size() < entries.size())
            t.append(MainVoc_Empty());
        for (int i = 0; i < entries.size(); ++i) {
            t[i].Foreign = entries[i].first;
            t[i].Native = entries[i].second;
        }
        UnitInfo info{QStringLiteral("Description of ") + name, intro, QStringLiteral("01.01.2020"),
                      QStringLiteral("00.00.0000")};
        QVERIFY(UnitStore_Save(path(name, ext), t, info).ok);
    }

    // The session's options and its units, the first one loaded, as the pages leave them.
    void prepare(const QStringList &units, const StudySettings &settings) {
        trainer.session.Study = settings;
        trainer.session.TestUnits.clear();
        for (const QString &u : units)
            trainer.session.TestUnits.append({path(u), false});
        const UnitLoadResult loaded = UnitStore_Load(path(units.first()));
        QCOMPARE(loaded.status, UnitLoadStatus::Ok);
        table = loaded.table;
        trainer.session.StudiedUnit = StudyUnit{0, stored(units.first()), loaded.info};
        if (!settings.isTest())
            trainer.session.LearnUnitChoice = {path(units.first()), false};
    }

    QTemporaryDir base;
    MemorySettingsStore store;
    Trainer trainer;
    LearningRecordsStore &records;
    RecordedMessages messages;
    VocTable table;
};

StudySettings automaticTest() {
    StudySettings s;
    s.SessionKind = StudyKind::Test;
    s.Direction = Direction_NativeToForeign;
    s.VocOrder = VocOrder_Fixed;
    s.MeaningsRequired = MeaningsRequired_All;
    s.AcousticSignal = true;
    return s;
}

// Owner of the timers a test starts; deleted at the end of each test.
QObject *g_testTimers = nullptr;

// Runs action on the results window as soon as it is open (it runs its own event loop).
void whenResults(std::function<void(frmResult *)> action) {
    auto *poll = new QTimer(g_testTimers);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action] {
        auto *window = qobject_cast<frmResult *>(QApplication::activeModalWidget());
        if (window && window->isVisible() && window->resultsShown()) {
            poll->stop();
            poll->deleteLater();
            action(window);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            QFAIL("the results window never opened");
        }
    });
    poll->start(10);
}

// Runs the study window modally with script once its session has started; a watchdog
// closes whatever is still open so that a failing script cannot hang the test.
int runStudy(frmStudyMain &w, std::function<void()> script) {
    QTimer::singleShot(0, g_testTimers, [&w, script] {
        if (!QTest::qWaitFor([&] { return w.session().state() != StudyState::Idle; }, 3000)) {
            w.done(-1);
            QFAIL("the session never started");
        }
        QApplication::setActiveWindow(&w);
        script();
    });
    QTimer::singleShot(10000, g_testTimers, [] {
        for (int i = 0; i < 5; ++i)
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(-1);
    });
    return w.exec();
}

// A key as the learner presses it: to the widget with the focus, or to the window.
void press(frmStudyMain &w, Qt::Key key) {
    QWidget *target = QApplication::focusWidget();
    if (!target || !target->isEnabled() || !target->isVisible() || (target != &w && !w.isAncestorOf(target)))
        target = &w;
    QTest::keyClick(target, key);
}

void answer(frmStudyMain &w, const QString &typed) {
    QVERIFY(w.inputBox()->isVisible());
    QVERIFY(w.inputBox()->isEnabled());
    QTest::keyClicks(w.inputBox(), typed);
    QTest::keyClick(w.inputBox(), Qt::Key_Return);
}

// What a key held down sends: repeated presses and, at last, its release.
void holdKey(QWidget *target, Qt::Key key, int repeats = 2) {
    for (int i = 0; i < repeats; ++i)
        QTest::simulateEvent(target, true, key, Qt::NoModifier, QStringLiteral("\r"), true);
    QTest::simulateEvent(target, false, key, Qt::NoModifier, QStringLiteral("\r"), false);
}

QWidget *keyTarget(QWidget *window) { return window->focusWidget() ? window->focusWidget() : window; }

void fireTick(QTimer &timer) { QMetaObject::invokeMethod(&timer, "timeout"); }

// Every text a label shows when it is drawn, in order (a text drawn twice in a row once).
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel *label) : m_label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_label && event->type() == QEvent::Paint &&
            (texts.isEmpty() || texts.last() != m_label->text()))
            texts.append(m_label->text());
        return false;
    }
    // The texts appear in this order (others may come between them).
    bool showed(const QStringList &inOrder) const {
        qsizetype from = 0;
        for (const QString &t : inOrder) {
            from = texts.indexOf(t, from);
            if (from < 0)
                return false;
        }
        return true;
    }
    QStringList texts;

private:
    QLabel *m_label;
};

UnitLoadResult loadUnknown(const Env &env, const QString &name) {
    return UnitStore_Load(env.path(name, QStringLiteral(".lx1")));
}

QStringList foreignTexts(const VocTable &t) {
    QStringList out;
    for (const MainVoc &m : t)
        if (!m.isEmpty())
            out.append(m.Foreign);
    return out;
}

// Learning of one entry, with the answer box to type along.
void prepareLearningWithTyping(Env &env) {
    env.writeUnit(QStringLiteral("Tiere"), {{QStringLiteral("dog"), QStringLiteral("Hund")}}, QStringLiteral("Animals"));
    StudySettings s;
    s.SessionKind = StudyKind::Learning;
    s.Direction = Direction_ForeignToNative;
    s.ShowInputField = true;
    env.prepare({QStringLiteral("Tiere")}, s);
}

} // namespace

class StudyWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { g_testTimers = new QObject; }
    void cleanup() {
        delete g_testTimers;
        g_testTimers = nullptr;
    }

    // A test of three words: right, incomplete, wrong; both words not known come back in
    // the repetition phase; the results show 1 of 3 and write the unknown words.
    void testOfOneUnitThroughToTheResults() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("green, verdant"), QStringLiteral("grün")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        StudySettings s = automaticTest();
        s.RepeatCount = 1;
        env.prepare({QStringLiteral("Farben")}, s);
        StudyRandom_Sequence random({0});
        frmStudyMain w(env.trainer, env.table, nullptr, &random);

        bool resultsChecked = false;
        runStudy(w, [&] {
            QCOMPARE(w.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
            QCOMPARE(w.unitLabel()->text(), QStringLiteral("anna\\Englisch\\Farben"));
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("rot"));
            QCOMPARE(w.cardLine(1)->text(), QString());
            QCOMPARE(w.statusLine()->text(), T(344));
            QCOMPARE(w.barLabel(0)->text(), T(341) + QStringLiteral(" (1 ") + T(350) + QStringLiteral(" 3)"));
            QVERIFY(!w.severalMeaningsPicture()->isVisible());

            answer(w, QStringLiteral("red"));
            QCOMPARE(w.shownPicture(), StudyPicture::Right);
            QCOMPARE(w.statusLine()->text(), T(359) + u'\n' + T(358));
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(0, 160, 0));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("red"));
            QVERIFY(!w.inputBox()->isEnabled());
            QCOMPARE(w.barLabel(1)->text(), T(342) + QStringLiteral(" (1 ") + T(351) + QStringLiteral(")"));
            QCOMPARE(w.bar(1)->percent(), 33);
            QCOMPARE(w.beeps(), 0);

            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("grün"));
            QVERIFY(w.severalMeaningsPicture()->isVisible());
            QCOMPARE(w.statusLine()->text(), T(345) + QStringLiteral(" 2 ") + T(346));
            QCOMPARE(w.inputBox()->text(), QString());
            answer(w, QStringLiteral("green"));
            QCOMPARE(w.shownPicture(), StudyPicture::Wrong);
            QCOMPARE(w.inputBox()->text(), QStringLiteral("green   + [verdant]"));
            QCOMPARE(w.statusLine()->text(), T(361) + u'\n' + T(358));
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(235, 85, 85));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("green, verdant"));
            QCOMPARE(w.beeps(), 1);

            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            // A typed double quote becomes an apostrophe.
            answer(w, QStringLiteral("\"bleu\""));
            QCOMPARE(w.inputBox()->text(), QStringLiteral("'bleu'"));
            QCOMPARE(w.statusLine()->text(), T(362) + u'\n' + T(358));
            QCOMPARE(w.beeps(), 2);
            const QString progress = w.barLabel(0)->text();
            QCOMPARE(progress, T(341) + QStringLiteral(" (3 ") + T(350) + QStringLiteral(" 3)"));

            // The repetition phase: the two words not known, the statistics frozen.
            press(w, Qt::Key_Return);
            QVERIFY(w.session().repeatPhase());
            QVERIFY(w.repeatPicture()->isVisible());
            QVERIFY(w.repeatLeftLabel()->isVisible());
            QCOMPARE(w.repeatLeftLabel()->text(), QStringLiteral("2 ") + T(2121));
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("grün"));
            answer(w, QStringLiteral("verdant, green"));
            QCOMPARE(w.shownPicture(), StudyPicture::Right);
            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            answer(w, QStringLiteral("blue"));
            QCOMPARE(w.repeatLeftLabel()->text(), QStringLiteral("0 ") + T(2121));
            QCOMPARE(w.barLabel(0)->text(), progress);
            QCOMPARE(w.barLabel(1)->text(), T(342) + QStringLiteral(" (1 ") + T(351) + QStringLiteral(")"));

            whenResults([&](frmResult *r) {
                QCOMPARE(r->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
                QCOMPARE(r->frame(0)->title(), T(751) + QStringLiteral(" (anna\\Englisch\\Farben)"));
                QCOMPARE(r->label(0)->text(), T(752));
                QCOMPARE(r->label(1)->text(), QStringLiteral("3"));
                QCOMPARE(r->label(3)->text(), QStringLiteral("1"));
                QCOMPARE(r->label(5)->text(), T(761)); // 33 %
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("33%"));
                QCOMPARE(r->PBTendenzValue(), 33);
                QCOMPARE(r->trendGraph()->trend().count, 1);
                QVERIFY(!r->notKeptLabel()->isVisible());
                QCOMPARE(r->closeButton()->text(), T(756));
                // Shown again (after a message, say): nothing is stored twice.
                QShowEvent again;
                QApplication::sendEvent(r, &again);
                QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).size(), 1);
                resultsChecked = true;
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            press(w, Qt::Key_Return);
        });
        QVERIFY(resultsChecked);
        QVERIFY(!w.isVisible());

        const QList<RecordEntry> recorded = env.records.records().entriesOf(Env::stored(QStringLiteral("Farben")));
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.first().Value, 33);
        const UnitLoadResult unit = UnitStore_Load(env.path(QStringLiteral("Farben")));
        QCOMPARE(unit.info.LastTest, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        const UnitLoadResult unknown = loadUnknown(env, QStringLiteral("Farben"));
        QCOMPARE(unknown.status, UnitLoadStatus::Ok);
        QCOMPARE(foreignTexts(unknown.table), (QStringList{QStringLiteral("green, verdant"), QStringLiteral("blue")}));
        QCOMPARE(unknown.info.Description, QStringLiteral("Description of Farben"));
    }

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

    // An entry without an answer in the direction asked is left out, and the status line
    // says how many were; the others are asked and recorded.
    void entriesWithoutAnAnswerAreLeftOut() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QString(), QStringLiteral("leer")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        env.prepare({QStringLiteral("Farben")}, automaticTest());
        frmStudyMain w(env.trainer, env.table);
        PaintedTexts status(w.statusLine());

        runStudy(w, [&] {
            QVERIFY(status.showed({T(353), T(354)}));
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("rot"));
            QCOMPARE(w.statusLine()->text(), T(344) + u'\n' + T(2060) + QStringLiteral(" 1"));
            QCOMPARE(w.barLabel(0)->text(), T(341) + QStringLiteral(" (1 ") + T(350) + QStringLiteral(" 2)"));
            answer(w, QStringLiteral("red"));
            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            QCOMPARE(w.statusLine()->text(), T(344));
            whenResults([&](frmResult *r) {
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("100%"));
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            answer(w, QStringLiteral("blue"));
            press(w, Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
        QVERIFY(!env.messages.texts.contains(T(352)));
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).value(0).Value, 100);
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

    // A unit without any entry to ask: text 352 before the intro, no results.
    void nothingToAskEndsBeforeTheIntro() {
        Env env;
        env.writeUnit(QStringLiteral("Leer"), {{QString(), QStringLiteral("leer")}}, QStringLiteral("Intro"));
        StudySettings s = automaticTest();
        s.ShowUserHints = true;
        env.prepare({QStringLiteral("Leer")}, s);
        frmStudyMain w(env.trainer, env.table);
        bool introSeen = false;
        env.messages.onShow = [&] { introSeen = w.introPanel()->isVisible(); };
        runStudy(w, [] {});
        QVERIFY(!w.isVisible());
        QCOMPARE(env.messages.texts, QStringList{T(352)});
        QVERIFY(!introSeen);
        QCOMPARE(w.session().end(), StudyEnd::NoMeaning);
        QVERIFY(env.records.records().isEmpty());
    }

    // Escape asks text 356: No goes on with the question timer running again, Yes closes
    // the window without results. The window's close does the same.
    void escapeAsksBeforeQuitting() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        StudySettings s = automaticTest();
        s.TimeLimit = 5;
        s.ShowTimeBar = true;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(w.questionTimer().isActive());
            bool timerStoppedWhileAsked = false;
            env.messages.onShow = [&] { timerStoppedWhileAsked = !w.questionTimer().isActive(); };
            env.messages.answers = {MessageAnswer::No};
            QTest::keyClicks(w.inputBox(), QStringLiteral("re"));
            QTest::keyClick(w.inputBox(), Qt::Key_Escape);
            QCOMPARE(env.messages.texts, QStringList{T(356)});
            // Quitting ends the main pass without results: Enter goes on with the session.
            QCOMPARE(env.messages.asked, QList<MessageButtons>{MessageButtons::YesNoDefaultNo});
            QVERIFY(timerStoppedWhileAsked);
            QVERIFY(w.isVisible());
            QVERIFY(w.questionTimer().isActive());
            QCOMPARE(w.session().state(), StudyState::Asking);
            QCOMPARE(w.inputBox()->text(), QStringLiteral("re"));

            env.messages.answers = {MessageAnswer::No};
            w.close(); // the window's own close asks too
            QCOMPARE(env.messages.texts.size(), 2);
            QVERIFY(w.isVisible());

            env.messages.onShow = nullptr;
            env.messages.answers = {MessageAnswer::Yes};
            press(w, Qt::Key_Escape);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(env.messages.texts.size(), 3);
        QCOMPARE(w.session().end(), StudyEnd::Closed);
        QVERIFY(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).isEmpty());
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Farben"), QStringLiteral(".lx1"))));
        QCOMPARE(UnitStore_Load(env.path(QStringLiteral("Farben"))).info.LastTest, QStringLiteral("00.00.0000"));
    }

    // A tick that arrives right behind Enter judges nothing a second time; a question
    // whose time runs out is judged with what was typed (incomplete with text 360).
    void timerTickRacingEnter() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("green, verdant"), QStringLiteral("grün")}});
        StudySettings s = automaticTest();
        s.TimeLimit = 3;
        s.ShowTimeBar = true;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(w.bar(2)->isVisible());
            fireTick(w.questionTimer());
            QCOMPARE(w.bar(2)->percent(), 33);
            QTest::keyClicks(w.inputBox(), QStringLiteral("red"));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
            fireTick(w.questionTimer()); // queued before the timer was stopped
            fireTick(w.questionTimer());
            QCOMPARE(w.session().rightCount(), 1);
            QCOMPARE(w.session().state(), StudyState::Outcome);
            QCOMPARE(w.statusLine()->text(), T(359) + u'\n' + T(358));
            QVERIFY(!w.questionTimer().isActive());

            press(w, Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("grün"));
            QCOMPARE(w.bar(2)->percent(), 0);
            QTest::keyClicks(w.inputBox(), QStringLiteral("green"));
            for (int i = 0; i < 3; ++i)
                fireTick(w.questionTimer());
            QVERIFY(w.session().timedOut());
            QCOMPARE(w.bar(2)->percent(), 100);
            QCOMPARE(w.inputBox()->text(), QStringLiteral("green   + [verdant]"));
            QCOMPARE(w.statusLine()->text(), T(360) + u'\n' + T(358));
            // Enter right behind the time-out goes on to the results, once.
            whenResults([&](frmResult *r) {
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("50%"));
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            press(w, Qt::Key_Return);
            press(w, Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).size(), 1);
    }

    // Learning with the intro and the input box: keys do not leave the intro, its start
    // button does; each entry is shown with its solution; Backspace empties the box; Enter
    // at the last entry closes the window without results. Shown again meanwhile, the
    // window does not start the session anew.
    void learningAUnit() {
        Env env;
        env.writeUnit(QStringLiteral("Tiere"),
                      {{QStringLiteral("dog"), QStringLiteral("Hund")}, {QStringLiteral("cat"), QStringLiteral("Katze")}},
                      QStringLiteral("Animals\nat home"));
        StudySettings s;
        s.SessionKind = StudyKind::Learning;
        s.Direction = Direction_ForeignToNative;
        s.VocOrder = VocOrder_Fixed;
        s.ShowInputField = true;
        s.ShowUserHints = true;
        s.MeaningsRequired = MeaningsRequired_One;
        env.prepare({QStringLiteral("Tiere")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(w.introPanel()->isVisible());
            QCOMPARE(w.introText()->toPlainText(), QStringLiteral("Animals\nat home"));
            QCOMPARE(w.startButton()->text(), T(364));
            QTest::keyClick(&w, Qt::Key_Return);
            QTest::keyClick(&w, Qt::Key_F1);
            QCOMPARE(w.session().state(), StudyState::Intro);
            QCOMPARE(w.session().currentIndex(), -1);
            QTest::mouseClick(w.startButton(), Qt::LeftButton);
            QVERIFY(!w.introPanel()->isVisible());
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("dog"));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("Hund"));
            QVERIFY(!w.statusLine()->isVisible());
            QVERIFY(!w.bar(1)->isVisible());

            QShowEvent again;
            QApplication::sendEvent(&w, &again);
            QTest::qWait(20);
            QCOMPARE(w.session().currentIndex(), 0);

            QTest::keyClicks(w.inputBox(), QStringLiteral("Hun"));
            QCOMPARE(w.inputBox()->text(), QStringLiteral("Hun"));
            QTest::keyClick(w.inputBox(), Qt::Key_Backspace);
            QCOMPARE(w.inputBox()->text(), QString());
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("cat"));
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("Katze"));
            QCOMPARE(w.barLabel(0)->text(), T(341) + QStringLiteral(" (2 ") + T(350) + QStringLiteral(" 2)"));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(w.session().end(), StudyEnd::Closed);
        QVERIFY(env.records.records().isEmpty());
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Tiere"), QStringLiteral(".lx1"))));
    }

    // A manual test: the solution shown by its button, "known" and "not known" judged by
    // the learner; Enter while the judging buttons are shown only beeps.
    void manualTest() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("red"), QStringLiteral("rot")},
                                                 {QStringLiteral("blue"), QStringLiteral("blau")}});
        StudySettings s = automaticTest();
        s.GradingMode = Grading_Manual;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QVERIFY(!w.inputBox()->isVisible());
            QVERIFY(w.manualButton(0)->isVisible());
            QVERIFY(!w.manualButton(1)->isVisible());
            press(w, Qt::Key_Return); // shows the solution
            QCOMPARE(w.cardLine(1)->text(), QStringLiteral("red"));
            QVERIFY(!w.manualButton(0)->isVisible());
            const int beeps = w.beeps();
            press(w, Qt::Key_Return);
            QCOMPARE(w.beeps(), beeps + 1);
            QTest::mouseClick(w.manualButton(1), Qt::LeftButton);
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("blau"));
            QTest::mouseClick(w.manualButton(0), Qt::LeftButton);
            whenResults([&](frmResult *r) {
                QCOMPARE(r->percentLabel()->text(), QStringLiteral("50%"));
                QTest::mouseClick(r->closeButton(), Qt::LeftButton);
            });
            QTest::mouseClick(w.manualButton(2), Qt::LeftButton);
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(foreignTexts(loadUnknown(env, QStringLiteral("Farben")).table), QStringList{QStringLiteral("blue")});
    }

    // A remark after "#" blinks in the status line four times and ends in white; F1 shows
    // the hint and a right answer after it is queued (text 357); F2 opens the pad, whose
    // buttons type at the caret and which stays open for the next question.
    void remarkHintAndPad() {
        Env env;
        env.writeUnit(QStringLiteral("Farben"), {{QStringLiteral("house"), QStringLiteral("Haus")},
                                                 {QStringLiteral("café"), QStringLiteral("Café")}});
        {
            UnitLoadResult u = UnitStore_Load(env.path(QStringLiteral("Farben")));
            u.table[0].Annotation = QStringLiteral("note # think of home");
            QVERIFY(UnitStore_Save(env.path(QStringLiteral("Farben")), u.table, u.info).ok);
        }
        StudySettings s = automaticTest();
        s.RepeatCount = 1;
        env.prepare({QStringLiteral("Farben")}, s);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QCOMPARE(w.statusLine()->text(), QStringLiteral("think of home"));
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(70, 160, 146));
            QVERIFY(w.remarkTimer().isActive());
            fireTick(w.remarkTimer());
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(140, 173, 227));
            QVERIFY(w.statusLine()->font().bold());
            for (int i = 0; i < 3; ++i)
                fireTick(w.remarkTimer());
            QVERIFY(!w.remarkTimer().isActive());
            QCOMPARE(w.statusLine()->palette().color(QPalette::WindowText), QColor(Qt::white));

            QTest::keyClick(w.inputBox(), Qt::Key_F1);
            QCOMPARE(w.statusLine()->text(), T(355) + QStringLiteral(" \"hou**\""));
            answer(w, QStringLiteral("house"));
            QCOMPARE(w.statusLine()->text(), T(357) + u'\n' + T(358));
            QCOMPARE(w.session().rightCount(), 0);

            press(w, Qt::Key_Return);
            QVERIFY(!w.keyPad()->isVisible());
            QTest::keyClicks(w.inputBox(), QStringLiteral("caf"));
            QTest::keyClick(w.inputBox(), Qt::Key_F2);
            QVERIFY(w.keyPad()->isVisible());
            QTest::mouseClick(static_cast<QToolButton *>(w.keyPad()->button(19)), Qt::LeftButton); // é
            QCOMPARE(w.inputBox()->text(), QStringLiteral("café"));
            QCOMPARE(w.keyPad()->button(19)->toolTip(), T(389));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
            QVERIFY(!w.keyPad()->isVisible()); // hidden with the outcome
            QCOMPARE(w.shownPicture(), StudyPicture::Right);

            press(w, Qt::Key_Return); // the repetition of "house": the pad opens again
            QCOMPARE(w.cardLine(0)->text(), QStringLiteral("Haus"));
            QVERIFY(w.keyPad()->isVisible());
            env.messages.answers = {MessageAnswer::Yes};
            whenResults([&](frmResult *r) { QTest::mouseClick(r->closeButton(), Qt::LeftButton); });
            press(w, Qt::Key_Escape); // Yes in the repetition phase: the results
        });
        QVERIFY(!w.isVisible());
        QCOMPARE(w.session().end(), StudyEnd::Results);
        QCOMPARE(env.records.records().entriesOf(Env::stored(QStringLiteral("Farben"))).value(0).Value, 50);
        QCOMPARE(foreignTexts(loadUnknown(env, QStringLiteral("Farben")).table), QStringList{QStringLiteral("house")});
    }

    // Keys held with Alt, Meta or Ctrl+Alt type nothing in the answer box, so no double
    // quote gets in past its filter; plain keys go on passing it.
    void answerBoxKeysWithModifiers() {
        Env env;
        prepareLearningWithTyping(env);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QTest::mouseClick(w.startButton(), Qt::LeftButton);
            QShowEvent again;
            QApplication::sendEvent(&w, &again);
            QTest::qWait(20);
            QVERIFY(w.inputBox()->isEnabled());
            for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier),
                                               Qt::ControlModifier | Qt::AltModifier})
                for (char c : {'"', 'x'})
                    QTest::keyClick(w.inputBox(), c, held);
            QCOMPARE(w.inputBox()->text(), QString());
            QTest::keyClick(w.inputBox(), '"');
            QTest::keyClick(w.inputBox(), 'y');
            QCOMPARE(w.inputBox()->text(), QStringLiteral("'y"));
            QTest::keyClick(w.inputBox(), Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
    }

    // Accented letters composed in the answer box: a chord arms the accent, the next letter
    // takes it; AltGr with the tilde key arms the tilde without typing it; the system's
    // input method commits through the same composition.
    void accentsComposedInTheAnswerBox() {
        Env env;
        prepareLearningWithTyping(env);
        frmStudyMain w(env.trainer, env.table);

        runStudy(w, [&] {
            QTest::mouseClick(w.startButton(), Qt::LeftButton);
            QTest::qWait(20);
            QLineEdit *box = w.inputBox();
            QVERIFY(box->isEnabled());
            const Qt::KeyboardModifiers ctrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
            QTest::keyClick(box, Qt::Key_Period, ctrlAltShift);
            QTest::keyClicks(box, QStringLiteral("uu"));
            QKeyEvent altGrDown(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
            QApplication::sendEvent(box, &altGrDown);
            QTest::keyClick(box, '~');
            QKeyEvent altGrUp(QEvent::KeyRelease, Qt::Key_AltGr, Qt::NoModifier);
            QApplication::sendEvent(box, &altGrUp);
            QTest::keyClicks(box, QStringLiteral("n"));
            QTest::keyClick(box, Qt::Key_Exclam, ctrlAltShift);
            QTest::keyClick(box, Qt::Key_Comma, Qt::ControlModifier);
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("c"));
            QApplication::sendEvent(box, &commit);
            QCOMPARE(box->text(), QStringLiteral("üuñ¡ç"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!w.isVisible());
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
            QCOMPARE(env.messages.texts, QStringList{T(757)});
        }
    }

    // Pictures of both windows in both packs, on request (LEXITOR_SCREENSHOT_DIR): a
    // question, an outcome, a learning entry with its note, and the results with a trend.
    void screenshots() {
        const QString dir = qEnvironmentVariable("LEXITOR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("screenshots only on request");
        for (const QString pack : {QStringLiteral("german"), QStringLiteral("english")}) {
            Env env;
            env.trainer.app.LangPack = QStringLiteral(LEXITOR_PROGRAM_DIR "/") + pack + QStringLiteral(".lng");
            QVERIFY(LanguagePack_Load(env.trainer.app.LangPack).ok);
            auto shot = [&](QWidget *w, const QString &name) {
                QTest::qWait(60);
                w->grab().save(QDir(dir).filePath(pack + u'_' + name + QStringLiteral(".png")));
            };
            env.writeUnit(QStringLiteral("Verben"),
                          {{QStringLiteral("to take (sth, sb) away, to remove"), QStringLiteral("wegnehmen, entfernen")},
                           {QStringLiteral("to remember"), QStringLiteral("(sich) erinnern")}});
            // A pronunciation and a note with a remark for the first entry.
            {
                UnitLoadResult u = UnitStore_Load(env.path(QStringLiteral("Verben")));
                u.table[0].Pronunciation = QStringLiteral("teik e'wei");
                u.table[0].Annotation = QStringLiteral("irregular: took, taken # Think of a thief.");
                QVERIFY(UnitStore_Save(env.path(QStringLiteral("Verben")), u.table, u.info).ok);
            }
            const QString unit = Env::stored(QStringLiteral("Verben"));
            const int earlier[] = {35, 50, 45, 70, 65, 80};
            for (int i = 0; i < 6; ++i)
                env.records.addResult(unit, earlier[i], QStringLiteral("0%1.03.24 18:00").arg(i + 1));
            StudySettings s = automaticTest();
            s.TimeLimit = 20;
            s.ShowTimeBar = true;
            s.RepeatCount = 1;
            env.prepare({QStringLiteral("Verben")}, s);
            frmStudyMain w(env.trainer, env.table);
            runStudy(w, [&] {
                shot(&w, QStringLiteral("question"));
                answer(w, QStringLiteral("to take away"));
                shot(&w, QStringLiteral("outcome"));
                press(w, Qt::Key_Return);
                answer(w, QStringLiteral("To remember"));
                shot(&w, QStringLiteral("outcome_capitals"));
                press(w, Qt::Key_Return);
                shot(&w, QStringLiteral("repetition"));
                whenResults([&](frmResult *r) {
                    shot(r, QStringLiteral("results"));
                    QTest::mouseClick(r->closeButton(), Qt::LeftButton);
                });
                press(w, Qt::Key_Escape); // Yes: the results
            });

            StudySettings learn;
            learn.SessionKind = StudyKind::Learning;
            learn.Direction = Direction_ForeignToNative;
            learn.VocOrder = VocOrder_Fixed;
            learn.ShowInputField = true;
            env.prepare({QStringLiteral("Verben")}, learn);
            frmStudyMain l(env.trainer, env.table);
            runStudy(l, [&] {
                QTest::keyClick(&l, Qt::Key_F2);
                shot(&l, QStringLiteral("learning"));
                press(l, Qt::Key_Escape);
            });
        }
    }

    // The bars fill Int(percent / 100 x width) and never leave 0 to 100; a trend without
    // records draws nothing but its scale.
    void barsAndEmptyTrend() {
        StudyBar bar(Qt::blue);
        bar.resize(202, 12);
        for (auto [percent, filled] : {std::pair{0, 0}, {50, 100}, {33, 66}, {100, 200}, {140, 200}, {-5, 0}}) {
            bar.setPercent(percent);
            QCOMPARE(bar.filledWidth(), filled);
        }
        ResultsTrendGraph graph;
        graph.setTrend(Trend_Compute({}), 0);
        QCOMPARE(graph.trend().count, 0);
        QVERIFY(!graph.grab().isNull()); // paints without dividing by zero
    }
};

QTEST_MAIN(StudyWindowsTest)
#include "StudyWindowsTest.moc"
