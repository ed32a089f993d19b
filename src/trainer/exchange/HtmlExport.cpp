#include "trainer/exchange/HtmlExport.h"

#include "shared/errors/ErrorReport.h"
#include "shared/files/AtomicFile.h"
#include "shared/files/FileNames.h"
#include "shared/files/Paths.h"
#include "shared/text/Blanks.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The text escaped as Html_Escape does it, appended to out; a text without anything to
// escape (most vocabulary) is appended as it is.
void appendEscaped(QString &out, QStringView text) {
    qsizetype plain = 0;
    while (plain < text.size()) {
        const char16_t c = text[plain].unicode();
        if (c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'' || c == u'\r' || c == u'\n')
            break;
        ++plain;
    }
    out += text.left(plain);
    for (qsizetype i = plain; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QLatin1String("<br>");
            break;
        case '\n':
            out += QLatin1String("<br>");
            break;
        default:
            out += c;
        }
    }
}

// A row of the listing: four cells of the column classes.
void appendRow(QString &out, const QString &foreign, const QString &native, const QString &pronunciation,
               const QString &annotation) {
    static const QString opening[4] = {
        QStringLiteral("<td class=\"textcol1\">"), QStringLiteral("<td class=\"textcol2\">"),
        QStringLiteral("<td class=\"textcol3\">"), QStringLiteral("<td class=\"textcol4\">")};
    const QString *cells[4] = {&foreign, &native, &pronunciation, &annotation};
    out += QLatin1String("<tr>\r\n");
    for (int col = 0; col < 4; ++col) {
        out += opening[col];
        appendEscaped(out, *cells[col]);
        out += QLatin1String("</td>");
    }
    out += QLatin1String("</tr>\r\n");
}

// The room a row takes besides its texts.
constexpr qsizetype kRowMarkup = 6 + 4 * (21 + 5) + 7;

qsizetype rowSize(const QString &foreign, const QString &native, const QString &pronunciation,
                  const QString &annotation) {
    return kRowMarkup + foreign.size() + native.size() + pronunciation.size() + annotation.size();
}

bool isRefusedInFamily(QChar c) {
    static const QString refused = QStringLiteral(";{}<>\"'\\%");
    return c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c);
}

} // namespace

QString Html_Escape(QStringView text) {
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

QString Placeholder_Replace(const QString &text, const QString &key, const QString &value) {
    if (key.isEmpty())
        return text;
    qsizetype found = 0;
    for (qsizetype at = text.indexOf(key, 0); at >= 0; at = text.indexOf(key, at + key.size()))
        ++found;
    if (found == 0)
        return text;
    QString out;
    out.reserve(text.size() + found * (value.size() - key.size()));
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(key, 0); at >= 0; at = text.indexOf(key, from)) {
        out += QStringView(text).mid(from, at - from);
        out += value;
        from = at + key.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString HtmlExport_FontFamily(const QString &name) {
    QString family;
    for (QChar c : name) {
        if (!isRefusedInFamily(c))
            family += c;
    }
    family = Text_TrimBlanks(family);
    if (family.isEmpty())
        family = QStringLiteral("Arial");
    if (family.contains(u' '))
        family = u'\'' + family + u'\'';
    return family;
}

ColumnStyles HtmlExport_UserFontStyles(const std::array<FontSetting, 4> &fonts) {
    ColumnStyles styles;
    for (int k = 0; k < 4; ++k) {
        styles[k].FontFamily = HtmlExport_FontFamily(fonts[k].Name);
        styles[k].FontSize = QString::number(fonts[k].Size) + QStringLiteral("pt");
        styles[k].Color = QStringLiteral("#000000");
    }
    return styles;
}

std::optional<ColumnStyles> HtmlExport_CustomStyles(const QString &face, const QString &size,
                                                     const QString &colour) {
    static const QRegularExpression colourForm(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    static const QRegularExpression sizeForm(QStringLiteral("^[0-9]{1,2}$"));
    const QString colourValue = colour.left(7);
    const QString sizeValue = Text_TrimBlanks(size);
    if (!colourForm.match(colourValue).hasMatch() || !sizeForm.match(sizeValue).hasMatch() ||
        sizeValue.toInt() < 1)
        return std::nullopt;
    ColumnStyles styles;
    for (ColumnStyle &style : styles) {
        style.FontFamily = HtmlExport_FontFamily(face);
        style.FontSize = QString::number(sizeValue.toInt()) + QStringLiteral("pt");
        style.Color = colourValue;
    }
    return styles;
}

QString HtmlExport_TemplatePath(bool german) {
    return german ? QStringLiteral(":/templates/html_export_de.htm") : QStringLiteral(":/templates/html_export_en.htm");
}

QString HtmlExport_LoadTemplate(bool german) {
    QFile file(HtmlExport_TemplatePath(german));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return HtmlExport_TemplateText(file.readAll());
}

QString HtmlExport_TemplateText(QByteArrayView utf8) {
    const QString text = QString::fromUtf8(utf8);
    // Lines end in CR LF, LF or CR; an end at the very end starts no further line.
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        out += kCrLf;
        out += QStringView(text).mid(start, end - start);
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return out;
}

QString HtmlExport_Listing(const VocTable &table) {
    // Measured first, so that the listing of a large unit is written into one piece.
    qsizetype size = 0;
    for (const MainVoc &main : table) {
        if (main.isEmptyRow())
            continue;
        size += rowSize(main.Foreign, main.Native, main.Pronunciation, main.Annotation);
        for (const SubVoc &sub : main.Subs) {
            if (!sub.isEmpty())
                size += rowSize(sub.Foreign, sub.Native, sub.Pronunciation, sub.Annotation);
        }
    }
    QString out;
    out.reserve(size);
    for (const MainVoc &main : table) {
        if (main.isEmptyRow())
            continue;
        appendRow(out, main.Foreign, main.Native, main.Pronunciation, main.Annotation);
        for (const SubVoc &sub : main.Subs) {
            if (!sub.isEmpty())
                appendRow(out, sub.Foreign, sub.Native, sub.Pronunciation, sub.Annotation);
        }
    }
    return out;
}

QString HtmlExport_FillPage(const QString &templ, const HtmlPageValues &values, const VocTable &table) {
    QString page = templ;
    page = Placeholder_Replace(page, QStringLiteral("%Titel"), Html_Escape(values.Title));
    page = Placeholder_Replace(page, QStringLiteral("%Datum"), Html_Escape(values.Date));
    page = Placeholder_Replace(page, QStringLiteral("%Benutzer"), Html_Escape(values.UserName));
    page = Placeholder_Replace(page, QStringLiteral("%Beschreibung"), Html_Escape(values.Title));
    page = Placeholder_Replace(page, QStringLiteral("%Hinweise"), Html_Escape(values.Hints));
    for (int n = 0; n < int(values.Captions.size()); ++n)
        page = Placeholder_Replace(page, QStringLiteral("%Caption%1;").arg(n), Html_Escape(values.Captions[n]));
    for (int k = 0; k < 4; ++k) {
        const ColumnStyle &style = values.Styles[k];
        const QString number = QString::number(k + 1);
        page = Placeholder_Replace(page, QStringLiteral("%Size") + number, style.FontSize);
        page = Placeholder_Replace(page, QStringLiteral("%Color") + number, style.Color);
        page = Placeholder_Replace(page, QStringLiteral("%Font") + number, style.FontFamily);
    }
    return Placeholder_Replace(page, QStringLiteral("%HTML_Listing"), HtmlExport_Listing(table));
}

namespace {

// The name box's text without a trailing ".htm" (any letter case).
QString pageName(const QString &nameText) {
    if (nameText.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive))
        return nameText.left(nameText.size() - 4);
    return nameText;
}

} // namespace

QString HtmlExport_TargetPath(const QString &folder, const QString &nameText) {
    return Path_Join(folder, pageName(nameText) + QStringLiteral(".htm"));
}

ExchangeResult Export_BeginProcessHTML(const QString &folder, const QString &nameText, bool german,
                                       const HtmlPageValues &values, const VocTable &table,
                                       const ConfirmReplace &confirmReplace) {
    ExchangeResult result;
    result.Path = HtmlExport_TargetPath(folder, nameText);
    const QString name = pageName(nameText);
    if (!FileName_IsValid(name) || !FileName_IsValid(name + QStringLiteral(".htm"))) {
        result.Outcome = ExchangeOutcome::InvalidName;
        return result;
    }
    if (QFileInfo(result.Path).exists() || QFileInfo(result.Path).isSymLink()) {
        if (confirmReplace && !confirmReplace(result.Path)) {
            result.Outcome = ExchangeOutcome::Declined;
            return result;
        }
    }
    const QString templ = HtmlExport_LoadTemplate(german);
    if (templ.isEmpty()) {
        result.Error = QStringLiteral("The page template %1 cannot be read.").arg(HtmlExport_TemplatePath(german));
    } else {
        QByteArray page = HtmlExport_FillPage(templ, values, table).toUtf8();
        page += "\r\n";
        if (AtomicFile_Replace(result.Path, page, &result.Error)) {
            result.Outcome = ExchangeOutcome::Written;
            return result;
        }
    }
    Error_Report(QStringLiteral("An error occurred while exporting a file."),
                 QStringLiteral("frmFileExchange_Export_BeginProcessHTML()"),
                 QStringLiteral("Error #75: ") + result.Error + QStringLiteral("\nFile: ") + result.Path, false);
    result.Outcome = ExchangeOutcome::Failed;
    return result;
}

QString Export_ReplaceQuestion(const QString &path) {
    return LangText(515) + QStringLiteral(" \"") + QFileInfo(path).fileName() + QStringLiteral("\" ") + LangText(516);
}

std::array<QString, 11> HtmlExport_Captions() {
    std::array<QString, 11> captions;
    for (int i = 0; i < 11; ++i)
        captions[size_t(i)] = LangText(TextNoRun(522, 11)[i]);
    return captions;
}
