#include "shared/errors/ErrorReport.h"

#include <cstdio>
#include <cstdlib>

// Minimal form until the error log and dialog are in place: the report goes to standard error.
void Error_Report(const QString &message, const QString &procedure, const QString &detail,
                  bool ending) {
    std::fprintf(stderr, "%s\n%s\n%s\n", qPrintable(message), qPrintable(procedure),
                 qPrintable(detail));
    if (ending)
        std::exit(1);
}
