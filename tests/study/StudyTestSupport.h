#pragma once

// Helpers of the study tests: a window that records what the session asks of it, and unit
// tables.

#include "trainer/study/StudySession.h"

#include <QStringList>

#include <functional>

class RecordingPort : public StudySessionPort {
public:
    void beep() override { log << "beep"; }
    void questionTimer_Start() override { log << "timer+"; }
    void questionTimer_Stop() override { log << "timer-"; }
    void remarkTimer_Start() override { log << "remark+"; }
    void remarkTimer_Stop() override { log << "remark-"; }
    bool askQuit() override {
        log << "ask356";
        if (duringAsk)
            duringAsk();
        return quitAnswer;
    }
    void message_Show(int textNo) override { log << "message" + QString::number(textNo); }
    void status_Show(int textNo) override { log << "status" + QString::number(textNo); }
    void results_Open() override {
        log << "results";
        ++results;
    }
    void window_Close() override {
        log << "close";
        ++closes;
    }

    int count(const QString &what) const { return static_cast<int>(log.count(what)); }

    QStringList log;
    bool quitAnswer = false;
    std::function<void()> duringAsk;
    int results = 0;
    int closes = 0;
};

inline MainVoc testMain(const QString &foreign, const QString &native, const QString &pronunciation = {},
                        const QString &annotation = {}) {
    MainVoc m;
    m.Foreign = foreign;
    m.Native = native;
    m.Pronunciation = pronunciation;
    m.Annotation = annotation;
    m.Subs = {SubVoc{}, SubVoc{}};
    return m;
}

inline SubVoc testSub(const QString &foreign, const QString &native) {
    SubVoc s;
    s.Foreign = foreign;
    s.Native = native;
    return s;
}

// A table of main entries "f0".."f{n-1}" meaning "n0".."n{n-1}", no sub entries.
inline VocTable testTable(int n) {
    VocTable t;
    for (int i = 0; i < n; ++i)
        t.append(testMain(QStringLiteral("f%1").arg(i), QStringLiteral("n%1").arg(i)));
    return t;
}

inline StudyUnit testUnit(const QString &fileName = QStringLiteral("bob\\unit.lxu"), const QString &intro = {}) {
    StudyUnit u;
    u.FileName = fileName;
    u.Info.Intro = intro;
    return u;
}
