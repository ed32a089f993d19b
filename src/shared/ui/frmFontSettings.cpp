#include "shared/ui/frmFontSettings.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"
#include "shared/ui/UserFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFontSettings::frmFontSettings(const FontSetting &slot, const QStringList &names, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_names(names), m_sizes(FontChoice_SizeEntries()) {
    setObjectName(QStringLiteral("frmFontSettings"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    const int margin = Twips_ToPixels(120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(Twips_ToPixels(90));
    for (int i = 0; i < 2; ++i) {
        Frame[i] = new QGroupBox(this);
        Frame[i]->setObjectName(QStringLiteral("Frame_") + QString::number(i));
    }

    // The font: name and size, bold and italic.
    auto *fontGrid = new QGridLayout(Frame[0]);
    fontGrid->setHorizontalSpacing(Twips_ToPixels(120));
    for (int i = 0; i < 2; ++i) {
        lblFont[i] = new QLabel(Frame[0]);
        lblFont[i]->setObjectName(QStringLiteral("lblFont_") + QString::number(i));
        lblFont[i]->setTextFormat(Qt::PlainText);
        CmbList[i] = new QComboBox(Frame[0]);
        CmbList[i]->setObjectName(QStringLiteral("CmbList_") + QString::number(i));
        lblFont[i]->setBuddy(CmbList[i]);
        CheckFont[i] = new QCheckBox(Frame[0]);
        CheckFont[i]->setObjectName(QStringLiteral("CheckFont_") + QString::number(i));
        fontGrid->addWidget(lblFont[i], 0, i);
        fontGrid->addWidget(CmbList[i], 1, i);
        connect(CmbList[i], &QComboBox::currentIndexChanged, this, [this] { Preview_Change(); });
        connect(CheckFont[i], &QCheckBox::toggled, this, [this] { Preview_Change(); });
    }
    CmbList[1]->setMinimumWidth(Twips_ToPixels(700));
    fontGrid->setColumnStretch(0, 1);
    auto *styles = new QHBoxLayout;
    styles->addWidget(CheckFont[0]);
    styles->addWidget(CheckFont[1]);
    styles->addStretch(1);
    fontGrid->addLayout(styles, 2, 0, 1, 2);

    // The preview, which the learner may type into.
    auto *previewLayout = new QVBoxLayout(Frame[1]);
    TXTPreview = new QPlainTextEdit(Frame[1]);
    TXTPreview->setObjectName(QStringLiteral("TXTPreview"));
    previewLayout->addWidget(TXTPreview);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        cmdAction[i] = new QPushButton(this);
        cmdAction[i]->setObjectName(QStringLiteral("cmdAction_") + QString::number(i));
        buttons->addWidget(cmdAction[i]);
    }
    cmdAction[0]->setDefault(true);
    cmdAction[0]->setAutoDefault(true);
    connect(cmdAction[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAction[1], &QPushButton::clicked, this, &QDialog::reject);

    layout->addWidget(Frame[0]);
    layout->addWidget(Frame[1], 1);
    layout->addLayout(buttons);

    // Filled once: going to another program and back keeps what the learner has chosen.
    GUI_Initialize(slot);
    // The size of the design, larger where the texts of a language need more room.
    setFixedSize(sizeHint().expandedTo(QSize(Twips_ToPixels(3645), Twips_ToPixels(3105))));
}

void frmFontSettings::GUI_Initialize(const FontSetting &slot) {
    PreviewIsActive = false;
    CmbList[0]->addItems(m_names);
    CmbList[1]->addItems(m_sizes);
    const FontChoice shown = FontChoice_ForSlot(slot, m_names, m_sizes);
    CmbList[0]->setCurrentIndex(shown.nameIndex);
    CmbList[1]->setCurrentIndex(shown.sizeIndex);
    CheckFont[0]->setChecked(shown.bold);
    CheckFont[1]->setChecked(shown.italic);
    Texts_Apply();
    PreviewIsActive = true;
    Preview_Change();
}

void frmFontSettings::Texts_Apply() {
    setWindowTitle(LangText(590));
    Frame[0]->setTitle(LangText(591));
    lblFont[0]->setText(LangText(592));
    lblFont[1]->setText(LangText(593));
    CheckFont[0]->setText(LangText(594));
    CheckFont[1]->setText(LangText(595));
    Frame[1]->setTitle(LangText(596));
    TXTPreview->setPlainText(LangText(597));
    cmdAction[0]->setText(LangText(598));
    cmdAction[1]->setText(LangText(599));
}

FontChoice frmFontSettings::choice() const {
    return FontChoice{CmbList[0]->currentIndex(), CmbList[1]->currentIndex(), CheckFont[0]->isChecked(),
                      CheckFont[1]->isChecked()};
}

void frmFontSettings::Preview_Change() {
    if (!PreviewIsActive)
        return;
    TXTPreview->setFont(UserFont(Font_SetNew()));
}

FontSetting frmFontSettings::Font_SetNew() const {
    return FontChoice_ToSlot(choice(), m_names, m_sizes);
}
