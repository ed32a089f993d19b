#pragma once

// What the tests of the study window and of the results window share: a logged-in learner
// on a temporary data root with an in-memory settings store, recorded messages, and
// helpers that run the study window modally and act on the results window once it opens.

#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "support/NumberedTexts.h"
#include "support/Recorders.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/study/LearningRecords.h"
#include "trainer/study/widgets/frmResult.h"
#include "trainer/study/widgets/frmStudyMain.h"
#include "trainer/study/widgets/StudyWindowParts.h"
#include "trainer/units/UnitStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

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

inline StudySettings automaticTest() {
    StudySettings s;
    s.SessionKind = StudyKind::Test;
    s.Direction = Direction_NativeToForeign;
    s.VocOrder = VocOrder_Fixed;
    s.MeaningsRequired = MeaningsRequired_All;
    s.AcousticSignal = true;
    return s;
}

// Owner of the timers a test starts; deleted at the end of each test.
inline QObject *g_testTimers = nullptr;

// Runs action on the results window as soon as it is open (it runs its own event loop).
inline void whenResults(std::function<void(frmResult *)> action) {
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
inline int runStudy(frmStudyMain &w, std::function<void()> script) {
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
inline void press(frmStudyMain &w, Qt::Key key) {
    QWidget *target = QApplication::focusWidget();
    if (!target || !target->isEnabled() || !target->isVisible() || (target != &w && !w.isAncestorOf(target)))
        target = &w;
    QTest::keyClick(target, key);
}

inline void answer(frmStudyMain &w, const QString &typed) {
    QVERIFY(w.inputBox()->isVisible());
    QVERIFY(w.inputBox()->isEnabled());
    QTest::keyClicks(w.inputBox(), typed);
    QTest::keyClick(w.inputBox(), Qt::Key_Return);
}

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

inline UnitLoadResult loadUnknown(const Env &env, const QString &name) {
    return UnitStore_Load(env.path(name, QStringLiteral(".lx1")));
}

inline QStringList foreignTexts(const VocTable &t) {
    QStringList out;
    for (const MainVoc &m : t)
        if (!m.isEmpty())
            out.append(m.Foreign);
    return out;
}

// The base of both test classes: each test gets a fresh owner for the timers it starts.
class StudyWindowsTestBase : public QObject {
    Q_OBJECT

private slots:
    void init() { g_testTimers = new QObject; }
    void cleanup() {
        delete g_testTimers;
        g_testTimers = nullptr;
    }
};
