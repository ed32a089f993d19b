// lexitor-lang-pack SOURCE OUTPUT: turns a language pack kept as UTF-8 text into the
// Windows-1252, CR LF file the programs read. The output is written only when the whole
// source converts; otherwise the offending line is named and the exit status is 1.

#include "shared/files/AtomicFile.h"
#include "shared/lang/PackSource.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lexitor-lang-pack SOURCE OUTPUT\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    const PackSourceResult pack = PackSource_Convert(in.readAll());
    if (!pack.ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(pack.message));
        return 1;
    }
    QString error;
    if (!AtomicFile_Replace(output, pack.bytes, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(error));
        return 1;
    }
    return 0;
}
