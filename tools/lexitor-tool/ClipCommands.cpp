#include "ClipCommands.h"

#include "HelpTexts.h"

#include "assistant/collector/AutoInsertFilter.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

namespace {

std::optional<int> count(const QString &text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

// The filter the options describe; nullopt for an unknown option, a repeated one or a
// limit that is not a whole number from 0 on.
std::optional<AutoInsertFilter> filterFrom(const QStringList &options) {
    AutoInsertFilter filter;
    QStringList seen;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString &option = options[i];
        if (seen.contains(option))
            return std::nullopt;
        seen.append(option);
        const auto limit = [&](int &use, int &value) {
            if (i + 1 >= options.size())
                return false;
            const std::optional<int> n = count(options[++i]);
            if (!n)
                return false;
            use = 1;
            value = *n;
            return true;
        };
        bool ok = true;
        if (option == QLatin1String("--phrases"))
            filter.AutoInsertType = 1;
        else if (option == QLatin1String("--ignore-newlines"))
            filter.IgnoreNewLines = 1;
        else if (option == QLatin1String("--ignore-figures"))
            filter.IgnoreFigures = 1;
        else if (option == QLatin1String("--ignore-urls"))
            filter.IgnoreURLs = 1;
        else if (option == QLatin1String("--max-length"))
            ok = limit(filter.UseMaxWordLength, filter.MaxWordLength);
        else if (option == QLatin1String("--min-length"))
            ok = limit(filter.UseMinWordLength, filter.MinWordLength);
        else if (option == QLatin1String("--max-words"))
            ok = limit(filter.UseMaxWordCount, filter.MaxWordCount);
        else
            ok = false;
        if (!ok)
            return std::nullopt;
    }
    return filter;
}

int accept(const QString &text, const QStringList &options) {
    const std::optional<AutoInsertFilter> filter = filterFrom(options);
    if (!filter) {
        std::fputs(qPrintable(ToolHelp_Usage()), stderr);
        return 2;
    }
    const bool accepted = AutoInsert_TextValid(text, *filter);
    // A text that is not taken leaves the field as it is.
    const QJsonObject result{{"accepted", accepted},
                             {"field", accepted ? QJsonValue(AutoInsert_FieldText(text)) : QJsonValue()}};
    const QByteArray bytes = QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}

} // namespace

bool ClipCommands_Run(const QStringList &args, int &status) {
    if (args.size() < 3 || args[0] != QLatin1String("clip") || args[1] != QLatin1String("accept"))
        return false;
    status = accept(args[2], args.mid(3));
    return true;
}
