// The unit as a web page: any unit and any template fill without harm, and nothing of the
// unit or of the learner's values becomes markup: the page holds the template's tags, ten
// per entry of the listing, and no other (line breaks of a value are written as "<br>").

#include "FuzzSupport.h"

#include "trainer/exchange/HtmlExport.h"
#include "trainer/units/UnitStore.h"

namespace {

// The tags of a page, "<br>" left aside.
qsizetype tagCount(QString page) {
    page.remove(QStringLiteral("<br>"));
    return page.count(u'<');
}

// The placeholders are replaced one after the other, so a value naming a later one gets it
// filled in; the values here hold no "%".
QString valueOf(QString text) { return text.remove(u'%'); }

HtmlPageValues valuesOf(const UnitLoadResult &unit) {
    HtmlPageValues values;
    values.Title = valueOf(unit.info.Description);
    values.Date = valueOf(unit.info.Created);
    values.UserName = valueOf(unit.info.LastTest);
    values.Hints = valueOf(unit.info.Intro);
    for (int n = 0; n < int(values.Captions.size()); ++n)
        values.Captions[n] = valueOf(unit.table.at(0).Foreign) + QString::number(n);
    std::array<FontSetting, 4> fonts;
    for (int k = 0; k < 4; ++k) {
        fonts[k].Name = k % 2 ? unit.info.Description : unit.table.at(1).Native;
        fonts[k].Size = qint16(unit.table.at(0).Native.size());
    }
    values.Styles = HtmlExport_UserFontStyles(fonts);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const FuzzParts parts = Fuzz_Split(Fuzz_Bytes(data, size));
    const UnitLoadResult unit = UnitStore_LoadBytes(parts.first);
    const HtmlPageValues values = valuesOf(unit);
    const qsizetype entries = UnitStore_CountEntries(unit.table);

    for (const bool german : {false, true}) {
        const QString templ = HtmlExport_LoadTemplate(german);
        FUZZ_CHECK(!templ.isEmpty());
        const QString page = HtmlExport_FillPage(templ, values, unit.table);
        FUZZ_CHECK(tagCount(page) == tagCount(templ) + 10 * entries);
    }
    HtmlExport_FillPage(HtmlExport_TemplateText(parts.second), values, unit.table);
    return 0;
}
