#include "assistant/shell/pages/WordListPage.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr TextNoRun FieldLabelTexts(929, 4);

const char *const FieldNames[4] = {"txtForeign", "txtNative", "txtPronunciation", "txtAnnotation"};

} // namespace

WordListPage::WordListPage(AssistantPageHost &host, QObject *parent) : QObject(parent), m_host(host) {}

QWidget *WordListPage::Page_Build(QWidget *frame) {
    auto *page = new QWidget(frame);
    page->setObjectName(QStringLiteral("WordListPage"));
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(Pixels_Scaled(4), Pixels_Scaled(2), Pixels_Scaled(4), Pixels_Scaled(4));
    row->setSpacing(Pixels_Scaled(6));

    auto *listColumn = new QVBoxLayout;
    listColumn->setSpacing(Pixels_Scaled(2));
    lblEntries = new QLabel(page);
    lblEntries->setObjectName(QStringLiteral("lblEntries"));
    lstEntries = new QListWidget(page);
    lstEntries->setObjectName(QStringLiteral("lstEntries"));
    listColumn->addWidget(lblEntries);
    listColumn->addWidget(lstEntries, 1);
    row->addLayout(listColumn, 2);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(Pixels_Scaled(4));
    fields->setVerticalSpacing(Pixels_Scaled(2));
    for (int i = 0; i < 4; ++i) {
        lblField[i] = new QLabel(page);
        lblField[i]->setObjectName(QStringLiteral("lblField_%1").arg(i));
        txtField[i] = Field_Make(i, page);
        txtField[i]->setObjectName(QString::fromLatin1(FieldNames[i]));
        lblField[i]->setBuddy(txtField[i]);
        fields->addWidget(lblField[i], i, 0);
        fields->addWidget(txtField[i], i, 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSaveEntry = new QPushButton(page);
    cmdSaveEntry->setObjectName(QStringLiteral("cmdSaveEntry"));
    cmdDeleteEntry = new QPushButton(page);
    cmdDeleteEntry->setObjectName(QStringLiteral("cmdDeleteEntry"));
    buttons->addWidget(cmdSaveEntry);
    buttons->addWidget(cmdDeleteEntry);
    fields->addLayout(buttons, 4, 0, 1, 2);
    fields->setRowStretch(5, 1);
    row->addLayout(fields, 3);
    return page;
}

void WordListPage::Texts_Apply() {
    lblEntries->setText(LangText(928));
    for (int i = 0; i < 4; ++i)
        lblField[i]->setText(LangText(FieldLabelTexts[i]));
    cmdSaveEntry->setText(LangText(936));
    cmdDeleteEntry->setText(LangText(937));
}

QLineEdit *WordListPage::Field_Make(int, QWidget *parent) {
    return new QLineEdit(parent);
}

QWidget *WordListPage::focusField() const {
    return txtField[0];
}

void WordListPage::Fonts_Apply(const std::array<QFont, 4> &fonts) {
    for (int i = 0; i < 4; ++i)
        txtField[i]->setFont(fonts[i]);
    lstEntries->setFont(fonts[0]);
}
