#include "BenchWindows.h"

#include <QApplication>

int Bench_WindowMain(int argc, char **argv, const std::function<void(const BenchResults &)> &figures) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Bench_Main(argc, argv, figures);
}
