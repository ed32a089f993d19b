// The due check every ten seconds over a list of 1,000 reminders of both kinds, none of
// them due (so every reminder is looked at), and loading and saving the reminder file of
// 1,000 reminders with five tasks each, as at every login and after every change.

#include "BenchFigures.h"

#include "assistant/reminders/DueCheck.h"
#include "assistant/reminders/ReminderFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<Reminder> sampleReminders(int count) {
    QList<Reminder> reminders;
    for (int i = 0; i < count; ++i) {
        Reminder r;
        r.Active = 1;
        r.Description = QStringLiteral("Wiederholung Nr. %1: unregelmäßige Verben").arg(i);
        if (i % 2 == 0) {
            r.Kind = ReminderOnce;
            r.OnceDate = QStringLiteral("%1.%2.2030").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + i % 12, 2, 10, QChar(u'0'));
            r.OnceTime = QStringLiteral("%1:%2").arg(i % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
        } else {
            r.Kind = ReminderRegular;
            r.DayCode = (i % 3 == 0) ? 2 : 8 + i % 20; // Wednesdays, or days the bench day is not
            r.RegularTime = QStringLiteral("%1:%2").arg(i % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
            if (r.DayCode == 2 && r.RegularTime == QStringLiteral("12:00"))
                r.RegularTime = QStringLiteral("12:01");
        }
        for (int t = 0; t < 5; ++t)
            r.Tasks.append(ReminderTask{QStringLiteral("/home/anna/Dokumente/Lexitor/anna/Sprachen/Ordner %1/Lektion %2.lxu")
                                            .arg(i % 100)
                                            .arg(t),
                                        QStringLiteral("Schnelltest"), QString::number(t % 2)});
        reminders.append(r);
    }
    return reminders;
}

void BM_DueCheck(benchmark::State &state) {
    QList<Reminder> reminders = sampleReminders(int(state.range(0)));
    const FixedClock clock(WallClock{QDate(2026, 5, 6), QTime(12, 0, 30)}); // a Wednesday, the 6th
    for (auto _ : state) {
        const QList<Announcement> due = Appointments_Check(reminders, clock);
        if (!due.isEmpty())
            state.SkipWithError("a reminder fell due");
        benchmark::DoNotOptimize(due);
    }
}

struct FileFixture {
    QTemporaryDir temp;
    QString path = temp.filePath(QStringLiteral("anna.lxp"));
    QList<Reminder> reminders = sampleReminders(1000);
    FileFixture() { AppointmentsFile_Save(path, reminders, QStringLiteral("1.00")); }
};

FileFixture &fileFixture() {
    static FileFixture fixture;
    return fixture;
}

void BM_ReminderFileLoad(benchmark::State &state) {
    FileFixture &f = fileFixture();
    for (auto _ : state) {
        const ReminderFileLoad load = AppointmentsFile_Load(f.path);
        if (load.Status != ReminderFileStatus::Ok || load.Reminders.size() != 1000)
            state.SkipWithError("reminders not read");
        benchmark::DoNotOptimize(load);
    }
}

void BM_ReminderFileSave(benchmark::State &state) {
    FileFixture &f = fileFixture();
    for (auto _ : state) {
        if (!AppointmentsFile_Save(f.path, f.reminders, QStringLiteral("1.00")))
            state.SkipWithError("reminders not saved");
    }
}

BENCHMARK(BM_DueCheck)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_ReminderFileLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_ReminderFileSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

} // namespace

int main(int argc, char **argv) {
    return Bench_Main(argc, argv, [](const BenchResults &results) {
        Bench_Figure("reminders_due_1000_us", results.ms("BM_DueCheck/1000") * 1000.0, "us", 1);
        Bench_Figure("reminders_load_1000_ms", results.ms("BM_ReminderFileLoad"), "ms", 2);
        Bench_Figure("reminders_save_1000_ms", results.ms("BM_ReminderFileSave"), "ms", 2);
    });
}
