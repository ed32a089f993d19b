#include "assistant/reminders/widgets/frmSetAppointFiles.h"

#include "assistant/reminders/Reminder.h"
#include "assistant/reminders/ReminderEditorLists.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSetAppointFiles::frmSetAppointFiles(Reminder &buffer, const QString &optionsDir, UnitChooser chooseUnit,
                                       QWidget *parent)
    : QDialog(parent), m_buffer(buffer), m_optionsDir(optionsDir), m_chooseUnit(std::move(chooseUnit)) {
    setObjectName(QStringLiteral("frmSetAppointFiles"));
    setWindowTitle(LangText(1009));
    auto *layout = new QVBoxLayout(this);

    auto *fraUnit = new QGroupBox(LangText(1010), this);
    auto *unitRow = new QHBoxLayout(fraUnit);
    txtUnit = new QLineEdit(fraUnit);
    txtUnit->setObjectName(QStringLiteral("txtUnit"));
    txtUnit->setReadOnly(true);
    cmdChoose = new QPushButton(QStringLiteral("..."), fraUnit);
    cmdChoose->setObjectName(QStringLiteral("cmdChooseUnit"));
    cmdChoose->setFixedWidth(Pixels_Scaled(28));
    unitRow->addWidget(txtUnit, 1);
    unitRow->addWidget(cmdChoose);
    layout->addWidget(fraUnit);

    auto *fraMode = new QGroupBox(LangText(1011), this);
    auto *modeLayout = new QVBoxLayout(fraMode);
    auto *modes = new QHBoxLayout;
    optLearning = new QRadioButton(LangText(1013), fraMode);
    optTest = new QRadioButton(LangText(1012), fraMode);
    optTest->setChecked(true);
    modes->addWidget(optLearning);
    modes->addWidget(optTest);
    modes->addStretch(1);
    modeLayout->addLayout(modes);
    modeLayout->addWidget(new QLabel(LangText(1014), fraMode));
    cboOptionSet = new QComboBox(fraMode);
    cboOptionSet->setObjectName(QStringLiteral("cboOptionSet"));
    modeLayout->addWidget(cboOptionSet);
    layout->addWidget(fraMode);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(LangText(1015), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(LangText(1016), this);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    setMinimumWidth(Pixels_Scaled(380));

    OptionSheets_Fill();
    connect(optLearning, &QRadioButton::toggled, this, &frmSetAppointFiles::OptionSheets_Fill);
    connect(cmdChoose, &QPushButton::clicked, this, &frmSetAppointFiles::File_Choose);
    connect(cmdOK, &QPushButton::clicked, this, &frmSetAppointFiles::OK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// OptionSheets_Load for the chosen kind; the first item (no option set) is chosen.
void frmSetAppointFiles::OptionSheets_Fill() {
    cboOptionSet->clear();
    cboOptionSet->addItems(OptionSheets_Load(m_optionsDir, optTest->isChecked()));
    cboOptionSet->setCurrentIndex(0);
}

void frmSetAppointFiles::File_Choose() {
    if (!m_chooseUnit)
        return;
    const QString unit = m_chooseUnit(this);
    if (!unit.isEmpty())
        txtUnit->setText(unit);
}

// AppointFiles_Add: a task without a unit is not taken (the dialog stays open).
void frmSetAppointFiles::OK_Click() {
    if (!AppointFiles_Add(m_buffer, txtUnit->text(), cboOptionSet->currentText(), optTest->isChecked())) {
        QApplication::beep();
        return;
    }
    accept();
}
