// Saves one kind of data file in an endless loop, alternating between its two contents,
// until it is killed: "crash_saver KIND FOLDER". It prints "ready" once the first save
// (content 0) is complete, so that the one who kills it knows that a whole file exists.
#include "SaveKinds.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv) {
    SaveKind kind;
    if (argc != 3 || !SaveKind_FromName(QString::fromLocal8Bit(argv[1]), kind)) {
        std::fprintf(stderr, "usage: crash_saver unit|records|reminders|wordlist FOLDER\n");
        return 2;
    }
    KindSaver saver(kind, QString::fromLocal8Bit(argv[2]));
    if (!saver.save(0)) {
        std::fprintf(stderr, "the first save failed\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (int content = 1;; content = 1 - content) {
        if (!saver.save(content)) {
            std::fprintf(stderr, "a save failed\n");
            return 1;
        }
    }
}
