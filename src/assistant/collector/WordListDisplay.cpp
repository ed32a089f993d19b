#include "assistant/collector/WordListDisplay.h"

namespace {

constexpr int LongestShown = 47;

} // namespace

QString FileName_OutPut(const QString &path, const QString &untitled) {
    if (path.isEmpty())
        return untitled;
    if (path.size() > LongestShown)
        return QStringLiteral("...") + path.right(LongestShown);
    return path;
}
