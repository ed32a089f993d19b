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

// A row of the listing: four cells of the column classes.
void appendRow(QString &out, const QString &foreign, const QString &native, const QString &pronunciation,
               const QString &annotation) {
    const QString *cells[4] = {&foreign, &native, &pronunciation, &annotation};
    out += QStringLiteral("<tr>") + kCrLf;
    for (int col = 0; col < 4; ++col) {
        out += QStringLiteral("<td class=\"textcol") + QString::number(col + 1) + QStringLiteral("\">");
        out += Html_Escape(*cells[col]);
        out += QStringLiteral("</td>");
    }
    out += QStringLiteral("</tr>") + kCrLf;
}

bool isRefusedInFamily(QChar c) {
    static const QString refused = QStringLiteral(";{}<>\"'\\%");
    return c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c);
}

} // namespace

QString Html_Escape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#39;");
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QStringLiteral("<br>");
            break;
        case '\n':
            out += QStringLiteral("<br>");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString Placeholder_Replace(const QString &text, const QString &key, const QString &value) {
    if (key.isEmpty())
        return text;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(key, 0); at >= 0; at = text.indexOf(key, from)) {
        out += QStringView(text).mid(from, at - from);
        out += value;
        from = at + key.size();
    }
    if (from == 0)
        return text;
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
    const QString text = QString::fromUtf8(file.readAll());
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
    QString out;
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
        const QByteArray page = (HtmlExport_FillPage(templ, values, table) + kCrLf).toUtf8();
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
