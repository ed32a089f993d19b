#include "trainer/units/VocTable.h"

MainVoc MainVoc_Empty() {
    MainVoc entry;
    entry.Subs.resize(2);
    return entry;
}

MainVoc MainVoc::blank() { return MainVoc_Empty(); }

VocTable DataBase_New() {
    return VocTable{MainVoc_Empty(), MainVoc_Empty()};
}

QString Text_EncodeLineBreaks(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out.append(u'#');
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out.append(u'#');
        } else {
            out.append(c);
        }
    }
    return out;
}

QString Text_DecodeLineBreaks(QStringView text) {
    QString out = text.toString();
    out.replace(u'#', u'\n');
    return out;
}
