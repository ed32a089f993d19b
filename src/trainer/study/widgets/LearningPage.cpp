#include "trainer/study/widgets/LearningPage.h"

#include "shared/lang/LangTexts.h"
#include "trainer/study/widgets/StudyPageParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

LearningPage::LearningPage(const LearnUnit &unit, QWidget *parent) : QWidget(parent), m_unit(unit) {
    setObjectName(QStringLiteral("LearningPage"));
    Form_Build();
    setState(LearnPageState{});
    Settings_ShowSelectedUnit(QString());
}

void LearningPage::Form_Build() {
    auto frame = [this](QWidget *parent, int i, QVBoxLayout *&layout) {
        frmAbfrage[i] = StudyPage_Frame(parent, StudyPage_IndexedName("frmAbfrage", i), layout);
        return frmAbfrage[i];
    };
    auto option = [this](QWidget *parent, QLayout *layout, int i) {
        return OPTOption2[i] = StudyPage_Control<QRadioButton>(parent, layout, "OPTOption2", i);
    };
    auto check = [this](QWidget *parent, QLayout *layout, int i) {
        return chkCheck2[i] = StudyPage_Control<QCheckBox>(parent, layout, "chkCheck2", i);
    };
    auto button = [this](QWidget *parent, int i) {
        return CMDAction[i] = StudyPage_Control<QPushButton>(parent, nullptr, "CMDAction", i);
    };
    auto group = [this](std::initializer_list<int> members) {
        auto *g = new QButtonGroup(this);
        for (int i : members)
            g->addButton(OPTOption2[i]);
    };

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    // The unit to learn.
    QVBoxLayout *l = nullptr;
    QGroupBox *unitFrame = frame(this, 13, l);
    lblUnit = new QLabel(unitFrame);
    lblUnit->setObjectName(QStringLiteral("lblLabel_3"));
    lblUnit->setTextFormat(Qt::PlainText);
    lblUnit->setWordWrap(true);
    lblUnit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblUnit->setFrameShape(QFrame::StyledPanel);
    lblUnit->setFrameShadow(QFrame::Sunken);
    lblUnit->setAutoFillBackground(true);
    QPalette unitPalette = lblUnit->palette();
    unitPalette.setColor(QPalette::Window, unitPalette.color(QPalette::Base));
    lblUnit->setPalette(unitPalette);
    lblUnit->setMargin(4);
    lblUnit->setMinimumHeight(44);
    l->addWidget(lblUnit, 1);
    auto *unitButtons = new QHBoxLayout;
    unitButtons->addWidget(button(unitFrame, 9));
    unitButtons->addStretch(1);
    l->addLayout(unitButtons);
    grid->addWidget(unitFrame, 0, 0);

    // The help frame with its three steps.
    frmHelp = StudyPage_Frame(this, QStringLiteral("frmHelp_1"), l);
    for (int i = 3; i <= 5; ++i) {
        lblhelp[i] = StudyPage_HelpLabel(frmHelp, i);
        l->addWidget(lblhelp[i]);
    }
    l->addStretch(1);
    grid->addWidget(frmHelp, 0, 1);

    // Option sets and start.
    QVBoxLayout *setsLayout = nullptr;
    QGroupBox *sets = frame(this, 14, setsLayout);
    cmbOptionSheets = StudyPage_OptionSheetsList(sets, QStringLiteral("cmbOptionSheets_1"));
    QPushButton *firstSetButton = button(sets, 11);
    QPushButton *secondSetButton = button(sets, 12);
    QVBoxLayout *beginLayout = nullptr;
    QGroupBox *begin = frame(this, 20, beginLayout);
    QPushButton *tasks = button(begin, 21);
    QPushButton *start = button(begin, 10);
    grid->addLayout(StudyPage_SetsAndStartColumn(sets, setsLayout, cmbOptionSheets, firstSetButton, secondSetButton,
                                                 begin, beginLayout, tasks, start),
                    0, 2);

    // The options of the session, in two columns.
    QVBoxLayout *optionsLayout = nullptr;
    QGroupBox *options = frame(this, 9, optionsLayout);
    const StudyPageColumns columns = StudyPage_OptionColumns(options, optionsLayout);
    QVBoxLayout *left = columns.left;
    QVBoxLayout *second = columns.right;

    QGroupBox *f = frame(options, 10, l);
    option(f, l, 1);
    option(f, l, 0);
    left->addWidget(f);
    f = frame(options, 11, l);
    option(f, l, 2);
    option(f, l, 3);
    option(f, l, 4);
    left->addWidget(f);
    f = frame(options, 12, l);
    option(f, l, 5);
    option(f, l, 6);
    check(f, l, 1);
    left->addWidget(f);
    left->addStretch(1);

    f = frame(options, 15, l);
    option(f, l, 8);
    option(f, l, 7);
    StudySliderRow seconds = StudyPage_SliderRow(f, 2, 4, TimeLimit_Min, TimeLimit_Max, 22);
    Slider2 = seconds.slider;
    lblSeconds = seconds.label;
    l->addWidget(seconds.row);
    check(f, l, 5);
    second->addWidget(f);
    f = frame(options, 17, l);
    check(f, l, 4);
    check(f, l, 10);
    second->addWidget(f);
    second->addStretch(1);

    grid->addWidget(options, 1, 0, 1, 3);
    grid->setColumnStretch(0, 10);
    grid->setColumnStretch(1, 7);
    grid->setColumnStretch(2, 7);
    grid->setRowStretch(2, 1); // the options take the height they need

    group({0, 1});
    group({2, 3, 4});
    group({5, 6});
    group({7, 8});

    for (QRadioButton *b : OPTOption2)
        connect(b, &QRadioButton::toggled, this, [this, b] { option_Changed(b); });
    for (QCheckBox *c : chkCheck2)
        if (c)
            connect(c, &QCheckBox::toggled, this, [this, c] { option_Changed(c); });
    connect(Slider2, &QSlider::valueChanged, this, [this] { option_Changed(Slider2); });

    connect(cmbOptionSheets, &QComboBox::activated, this, [this](int index) { optionSheets_Select(index); });
    connect(CMDAction[9], &QPushButton::clicked, this, [this] { emit chooseUnitClicked(); });
    connect(CMDAction[10], &QPushButton::clicked, this, [this] { emit startClicked(); });
    connect(CMDAction[11], &QPushButton::clicked, this, [this] { manageOptionSets(); });
    connect(CMDAction[12], &QPushButton::clicked, this, [this] { saveOptionSet(); });
    connect(CMDAction[21], &QPushButton::clicked, this, [this] { emit tasksClicked(); });
    CMDAction[21]->hide();
}

void LearningPage::GUI_ApplyTexts() {
    frmAbfrage[9]->setTitle(LangText(151));
    frmAbfrage[10]->setTitle(LangText(155));
    frmAbfrage[11]->setTitle(LangText(158));
    frmAbfrage[12]->setTitle(LangText(162));
    frmAbfrage[13]->setTitle(LangText(152));
    frmAbfrage[14]->setTitle(LangText(176));
    frmAbfrage[15]->setTitle(LangText(166));
    frmAbfrage[17]->setTitle(LangText(170));
    frmAbfrage[20]->setTitle(LangText(122));

    CMDAction[9]->setText(LangText(154));
    CMDAction[10]->setText(LangText(180));
    CMDAction[11]->setText(LangText(177));
    CMDAction[12]->setText(LangText(178));
    CMDAction[21]->setText(LangText(179));

    OPTOption2[0]->setText(LangText(157));
    OPTOption2[1]->setText(LangText(156));
    OPTOption2[2]->setText(LangText(159));
    OPTOption2[3]->setText(LangText(160));
    OPTOption2[4]->setText(LangText(161));
    OPTOption2[5]->setText(LangText(163));
    OPTOption2[6]->setText(LangText(164));
    OPTOption2[7]->setText(LangText(168));
    OPTOption2[8]->setText(LangText(167));

    chkCheck2[1]->setText(LangText(165));
    chkCheck2[4]->setText(LangText(171));
    chkCheck2[5]->setText(LangText(169));
    chkCheck2[10]->setText(LangText(149));

    frmHelp->setTitle(LangText(172));
    lblhelp[3]->setText(LangText(175));
    lblhelp[4]->setText(LangText(174));
    lblhelp[5]->setText(LangText(173));

    optionSheets_Show();
    Settings_ShowSelectedUnit(m_dataRoot);
}

LearnPageState LearningPage::state() const {
    LearnPageState s;
    s.direction = OPTOption2[0]->isChecked() ? Direction_NativeToForeign : Direction_ForeignToNative;
    s.meaningDisplay = OPTOption2[3]->isChecked()   ? MeaningDisplay_First
                       : OPTOption2[4]->isChecked() ? MeaningDisplay_Random
                                                    : MeaningDisplay_All;
    s.vocOrder = OPTOption2[6]->isChecked() ? VocOrder_Fixed : VocOrder_Random;
    s.subVocsFollow = chkCheck2[1]->isChecked();
    s.timed = OPTOption2[7]->isChecked();
    s.timeLimit = Slider2->value();
    s.showTimeBar = chkCheck2[5]->isChecked();
    s.showInputField = chkCheck2[10]->isChecked();
    s.showUserHints = chkCheck2[4]->isChecked();
    return s;
}

void LearningPage::setState(const LearnPageState &s) {
    m_applying = true;
    m_box.setApplying(true);
    OPTOption2[s.direction == Direction_NativeToForeign ? 0 : 1]->setChecked(true);
    OPTOption2[s.meaningDisplay == MeaningDisplay_First    ? 3
               : s.meaningDisplay == MeaningDisplay_Random ? 4
                                                           : 2]
        ->setChecked(true);
    OPTOption2[s.vocOrder == VocOrder_Fixed ? 6 : 5]->setChecked(true);
    chkCheck2[1]->setChecked(s.subVocsFollow);
    OPTOption2[s.timed ? 7 : 8]->setChecked(true);
    Slider2->setValue(s.timeLimit);
    chkCheck2[5]->setChecked(s.showTimeBar);
    chkCheck2[10]->setChecked(s.showInputField);
    chkCheck2[4]->setChecked(s.showUserHints);
    m_box.setApplying(false);
    m_applying = false;
    enabled_Show();
    lblSeconds->setText(StudyText_Join(StudySlider_LabelSeconds(Slider2->value())));
}

void LearningPage::option_Changed(QObject *control) {
    if (m_applying)
        return;
    // Choosing the fixed order ticks "sub entries follow": they follow anyway.
    if (control == OPTOption2[6] && OPTOption2[6]->isChecked()) {
        LearnPageState s = state();
        LearnPage_SelectOrder(s, VocOrder_Fixed);
        const QSignalBlocker block(chkCheck2[1]);
        chkCheck2[1]->setChecked(s.subVocsFollow);
    }
    m_box.optionChanged();
    optionSheets_Show();
    enabled_Show();
    lblSeconds->setText(StudyText_Join(StudySlider_LabelSeconds(Slider2->value())));
}

void LearningPage::enabled_Show() {
    const LearnPageEnablement e = LearnPage_Enablement(state());
    chkCheck2[1]->setEnabled(e.subVocsFollow);
    Slider2->setEnabled(e.timeLimit);
    lblSeconds->setEnabled(e.timeLimit);
    chkCheck2[5]->setEnabled(e.showTimeBar);
}

void LearningPage::Settings_ShowSelectedUnit(const QString &dataRoot) {
    m_dataRoot = dataRoot;
    const LearnUnitView view = LearnPage_UnitView(m_unit, dataRoot);
    lblUnit->setText(view.placeholderText == 153 ? LangText(153) : view.name);
    CMDAction[10]->setEnabled(view.startEnabled);
}

void LearningPage::Page_Enter(const QString &optionsDir, const UserSettings &user) {
    m_optionsDir = optionsDir;
    setHelpVisible(user.HelpTextsActive);
    General_OptionSheetsLoadList(LastOptionFile_NameOnEntering(user, OptionSetKind::Learning));
}

void LearningPage::Page_Leave(UserSettings &user) const { LastOptionFile_SaveToUserSettings(user, m_box); }

void LearningPage::General_OptionSheetsLoadList(const QString &name) {
    LearnPageState s = state();
    m_box.loadList(m_optionsDir, name, s);
    setState(s);
    optionSheets_Show();
}

void LearningPage::optionSheets_Select(int index) {
    LearnPageState s = state();
    m_box.select(index, s);
    setState(s);
    optionSheets_Show();
}

void LearningPage::optionSheets_Show() {
    const QStringList entries = m_box.entries();
    const QSignalBlocker block(cmbOptionSheets);
    bool same = cmbOptionSheets->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = cmbOptionSheets->itemText(i) == entries[i];
    if (!same) {
        cmbOptionSheets->clear();
        cmbOptionSheets->addItems(entries);
    }
    cmbOptionSheets->setCurrentIndex(m_box.selected());
    CMDAction[12]->setEnabled(m_box.saveEnabled());
}

void LearningPage::saveOptionSet() {
    if (!m_dialogs)
        return;
    const std::optional<QString> saved = m_dialogs->OptionHandler_LoadSave(
        OptionSetKind::Learning, m_optionsDir, OptionSet_SerialiseLearn(state()), this);
    if (saved)
        General_OptionSheetsLoadList(*saved);
}

void LearningPage::manageOptionSets() {
    if (!m_dialogs)
        return;
    const QString shown = cmbOptionSheets->currentText();
    m_dialogs->OptionHandler_LoadManager(OptionSetKind::Learning, m_optionsDir, this);
    General_OptionSheetsLoadList(shown);
}

void LearningPage::setHelpVisible(bool visible) { frmHelp->setVisible(visible); }

void LearningPage::setTasksVisible(bool visible) { CMDAction[21]->setVisible(visible); }

void LearningPage::keyPressEvent(QKeyEvent *event) {
    if (!StudyPage_Enter(this, CMDAction[10], event))
        QWidget::keyPressEvent(event);
}
