#include "trainer/study/widgets/TestPage.h"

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
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

TestPage::TestPage(TestUnitList &units, QWidget *parent) : QWidget(parent), m_units(units) {
    setObjectName(QStringLiteral("TestPage"));
    Form_Build();
    setState(TestPageState{});
    Settings_ShowSelectedUnit(QString());
}

void TestPage::Form_Build() {
    auto frame = [this](QWidget *parent, int i, QVBoxLayout *&layout) {
        frmAbfrage[i] = StudyPage_Frame(parent, StudyPage_IndexedName("frmAbfrage", i), layout);
        return frmAbfrage[i];
    };
    auto option = [this](QWidget *parent, QLayout *layout, int i) {
        return optOption[i] = StudyPage_Control<QRadioButton>(parent, layout, "optOption", i);
    };
    auto check = [this](QWidget *parent, QLayout *layout, int i) {
        return chkCheck[i] = StudyPage_Control<QCheckBox>(parent, layout, "chkCheck", i);
    };
    auto button = [this](QWidget *parent, int i) {
        return CMDAction[i] = StudyPage_Control<QPushButton>(parent, nullptr, "CMDAction", i);
    };
    auto group = [this](std::initializer_list<int> members) {
        auto *g = new QButtonGroup(this);
        for (int i : members)
            g->addButton(optOption[i]);
    };

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    // The units of the series.
    QVBoxLayout *l = nullptr;
    QGroupBox *units = frame(this, 6, l);
    lstListFiles = new QListWidget(units);
    lstListFiles->setObjectName(QStringLiteral("lstListFiles_0"));
    lstListFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lstListFiles->setMinimumHeight(70);
    l->addWidget(lstListFiles, 1);
    auto *unitButtons = new QHBoxLayout;
    unitButtons->setSpacing(6);
    unitButtons->addWidget(button(units, 7));
    unitButtons->addWidget(button(units, 19));
    l->addLayout(unitButtons);
    grid->addWidget(units, 0, 0);

    // The help frame with its three steps.
    frmHelp = StudyPage_Frame(this, QStringLiteral("frmHelp_0"), l);
    for (int i = 0; i < 3; ++i) {
        lblhelp[i] = StudyPage_HelpLabel(frmHelp, i);
        l->addWidget(lblhelp[i]);
    }
    l->addStretch(1);
    grid->addWidget(frmHelp, 0, 1);

    // Option sets and start.
    QVBoxLayout *setsLayout = nullptr;
    QGroupBox *sets = frame(this, 7, setsLayout);
    cmbOptionSheets = StudyPage_OptionSheetsList(sets, QStringLiteral("cmbOptionSheets_0"));
    QPushButton *firstSetButton = button(sets, 8);
    QPushButton *secondSetButton = button(sets, 5);
    QVBoxLayout *beginLayout = nullptr;
    QGroupBox *begin = frame(this, 1, beginLayout);
    QPushButton *tasks = button(begin, 20);
    QPushButton *start = button(begin, 6);
    grid->addLayout(StudyPage_SetsAndStartColumn(sets, setsLayout, cmbOptionSheets, firstSetButton, secondSetButton,
                                                 begin, beginLayout, tasks, start),
                    0, 2);

    // The options of the test, in two columns.
    QVBoxLayout *optionsLayout = nullptr;
    QGroupBox *options = frame(this, 0, optionsLayout);
    const StudyPageColumns columns = StudyPage_OptionColumns(options, optionsLayout);
    QVBoxLayout *left = columns.left;
    QVBoxLayout *second = columns.right;

    QGroupBox *f = frame(options, 2, l);
    option(f, l, 0);
    option(f, l, 1);
    left->addWidget(f);
    f = frame(options, 3, l);
    option(f, l, 2);
    option(f, l, 3);
    option(f, l, 4);
    left->addWidget(f);
    f = frame(options, 4, l);
    option(f, l, 7);
    option(f, l, 6);
    check(f, l, 0);
    left->addWidget(f);
    f = frame(options, 18, l);
    check(f, l, 3);
    StudySliderRow repeat = StudyPage_SliderRow(f, 3, 1, RepeatTimes_Min, RepeatTimes_Max, 22);
    Slider[3] = repeat.slider;
    lblLabel[1] = repeat.label;
    l->addWidget(repeat.row);
    left->addWidget(f);
    left->addStretch(1);

    f = frame(options, 19, l);
    option(f, l, 11);
    option(f, l, 10);
    second->addWidget(f);
    f = frame(options, 5, l);
    option(f, l, 8);
    option(f, l, 5);
    // The tolerance and the time limit carry their sliders on their own line, one above
    // the other.
    auto *sliderLines = new QGridLayout;
    sliderLines->setContentsMargins(0, 0, 0, 0);
    sliderLines->setHorizontalSpacing(6);
    sliderLines->setVerticalSpacing(1);
    sliderLines->addWidget(option(f, nullptr, 9), 0, 0);
    StudySliderRow tolerance = StudyPage_SliderRow(f, 0, 0, Tolerance_Min, Tolerance_Max, 0);
    Slider[0] = tolerance.slider;
    lblLabel[0] = tolerance.label;
    sliderLines->addWidget(tolerance.row, 0, 1);
    sliderLines->addWidget(check(f, nullptr, 2), 1, 0);
    StudySliderRow time = StudyPage_SliderRow(f, 1, 2, TimeLimit_Min, TimeLimit_Max, 0);
    Slider[1] = time.slider;
    lblLabel[2] = time.label;
    sliderLines->addWidget(time.row, 1, 1);
    sliderLines->setColumnStretch(1, 1);
    l->addLayout(sliderLines);
    check(f, l, 7);
    second->addWidget(f);
    f = frame(options, 8, l);
    check(f, l, 4);
    check(f, l, 5);
    second->addWidget(f);
    f = frame(options, 16, l);
    check(f, l, 6);
    check(f, l, 1);
    second->addWidget(f);
    second->addStretch(1);

    grid->addWidget(options, 1, 0, 1, 3);
    grid->setColumnStretch(0, 10);
    grid->setColumnStretch(1, 7);
    grid->setColumnStretch(2, 7);
    grid->setRowStretch(1, 1);

    group({0, 1});
    group({2, 3, 4});
    group({6, 7});
    group({8, 5, 9});
    group({10, 11});

    // Every option control reports its changes.
    for (QRadioButton *b : optOption)
        if (b)
            connect(b, &QRadioButton::toggled, this, [this, b] { option_Changed(b); });
    for (QCheckBox *c : chkCheck)
        connect(c, &QCheckBox::toggled, this, [this, c] { option_Changed(c); });
    for (QSlider *s : Slider)
        if (s)
            connect(s, &QSlider::valueChanged, this, [this, s] { option_Changed(s); });

    connect(cmbOptionSheets, &QComboBox::activated, this, [this](int index) { optionSheets_Select(index); });
    connect(lstListFiles, &QListWidget::itemSelectionChanged, this, [this] { listSelection_Changed(); });
    connect(CMDAction[5], &QPushButton::clicked, this, [this] { saveOptionSet(); });
    connect(CMDAction[6], &QPushButton::clicked, this, [this] { emit startClicked(); });
    connect(CMDAction[7], &QPushButton::clicked, this, [this] { emit addUnitClicked(); });
    connect(CMDAction[8], &QPushButton::clicked, this, [this] { manageOptionSets(); });
    connect(CMDAction[19], &QPushButton::clicked, this, [this] { removeUnit(); });
    connect(CMDAction[20], &QPushButton::clicked, this, [this] { emit tasksClicked(); });
    CMDAction[20]->hide();
}

void TestPage::GUI_ApplyTexts() {
    frmAbfrage[0]->setTitle(LangText(101));
    frmAbfrage[1]->setTitle(LangText(122));
    frmAbfrage[2]->setTitle(LangText(106));
    frmAbfrage[3]->setTitle(LangText(109));
    frmAbfrage[4]->setTitle(LangText(113));
    frmAbfrage[5]->setTitle(LangText(123));
    frmAbfrage[6]->setTitle(LangText(102));
    frmAbfrage[7]->setTitle(LangText(135));
    frmAbfrage[8]->setTitle(LangText(129));
    frmAbfrage[16]->setTitle(LangText(132));
    frmAbfrage[18]->setTitle(LangText(144));
    frmAbfrage[19]->setTitle(LangText(146));

    CMDAction[5]->setText(LangText(137));
    CMDAction[6]->setText(LangText(139));
    CMDAction[7]->setText(LangText(104));
    CMDAction[8]->setText(LangText(136));
    CMDAction[19]->setText(LangText(105));
    CMDAction[20]->setText(LangText(138));

    optOption[0]->setText(LangText(107));
    optOption[1]->setText(LangText(108));
    optOption[2]->setText(LangText(110));
    optOption[3]->setText(LangText(111));
    optOption[4]->setText(LangText(112));
    optOption[5]->setText(LangText(125));
    optOption[6]->setText(LangText(115));
    optOption[7]->setText(LangText(114));
    optOption[8]->setText(LangText(124));
    optOption[9]->setText(LangText(126));
    optOption[10]->setText(LangText(148));
    optOption[11]->setText(LangText(147));

    chkCheck[0]->setText(LangText(116));
    chkCheck[1]->setText(LangText(134));
    chkCheck[2]->setText(LangText(127));
    chkCheck[3]->setText(LangText(117));
    chkCheck[4]->setText(LangText(130));
    chkCheck[5]->setText(LangText(131));
    chkCheck[6]->setText(LangText(133));
    chkCheck[7]->setText(LangText(128));

    frmHelp->setTitle(LangText(118));
    lblhelp[0]->setText(LangText(119));
    lblhelp[1]->setText(LangText(120));
    lblhelp[2]->setText(LangText(121));

    sliderLabels_Show();
    optionSheets_Show();
    Settings_ShowSelectedUnit(m_dataRoot);
}

TestPageState TestPage::state() const {
    TestPageState s;
    s.direction = optOption[1]->isChecked() ? Direction_ForeignToNative : Direction_NativeToForeign;
    s.meaningDisplay = optOption[3]->isChecked()   ? MeaningDisplay_First
                       : optOption[4]->isChecked() ? MeaningDisplay_Random
                                                   : MeaningDisplay_All;
    s.vocOrder = optOption[6]->isChecked() ? VocOrder_Fixed : VocOrder_Random;
    s.subVocsFollow = chkCheck[0]->isChecked();
    s.required = optOption[5]->isChecked()   ? RequiredChoice::One
                 : optOption[9]->isChecked() ? RequiredChoice::Tolerance
                                             : RequiredChoice::All;
    s.tolerance = Slider[0]->value();
    s.timeLimitOn = chkCheck[2]->isChecked();
    s.timeLimit = Slider[1]->value();
    s.showTimeBar = chkCheck[7]->isChecked();
    s.repeatOn = chkCheck[3]->isChecked();
    s.repeatTimes = Slider[3]->value();
    s.toOptional = chkCheck[4]->isChecked();
    s.bracketsOptional = chkCheck[5]->isChecked();
    s.showUserHints = chkCheck[6]->isChecked();
    s.acousticSignal = chkCheck[1]->isChecked();
    s.grading = optOption[10]->isChecked() ? Grading_Manual : Grading_Automatic;
    return s;
}

void TestPage::setState(const TestPageState &s) {
    m_applying = true;
    m_box.setApplying(true);
    optOption[s.direction == Direction_ForeignToNative ? 1 : 0]->setChecked(true);
    optOption[s.meaningDisplay == MeaningDisplay_First    ? 3
              : s.meaningDisplay == MeaningDisplay_Random ? 4
                                                          : 2]
        ->setChecked(true);
    optOption[s.vocOrder == VocOrder_Fixed ? 6 : 7]->setChecked(true);
    chkCheck[0]->setChecked(s.subVocsFollow);
    optOption[s.required == RequiredChoice::One ? 5 : s.required == RequiredChoice::Tolerance ? 9 : 8]->setChecked(true);
    Slider[0]->setValue(s.tolerance);
    chkCheck[2]->setChecked(s.timeLimitOn);
    Slider[1]->setValue(s.timeLimit);
    chkCheck[7]->setChecked(s.showTimeBar);
    chkCheck[3]->setChecked(s.repeatOn);
    Slider[3]->setValue(s.repeatTimes);
    chkCheck[4]->setChecked(s.toOptional);
    chkCheck[5]->setChecked(s.bracketsOptional);
    chkCheck[6]->setChecked(s.showUserHints);
    chkCheck[1]->setChecked(s.acousticSignal);
    optOption[s.grading == Grading_Manual ? 10 : 11]->setChecked(true);
    m_box.setApplying(false);
    m_applying = false;
    enabled_Show();
    sliderLabels_Show();
}

void TestPage::option_Changed(QObject *control) {
    if (m_applying)
        return;
    // Choosing the fixed order ticks "sub entries follow": they follow anyway.
    if (control == optOption[6] && optOption[6]->isChecked()) {
        TestPageState s = state();
        TestPage_SelectOrder(s, VocOrder_Fixed);
        const QSignalBlocker block(chkCheck[0]);
        chkCheck[0]->setChecked(s.subVocsFollow);
    }
    m_box.optionChanged();
    optionSheets_Show();
    enabled_Show();
    sliderLabels_Show();
}

void TestPage::enabled_Show() {
    const TestPageEnablement e = TestPage_Enablement(state());
    Slider[0]->setEnabled(e.tolerance);
    lblLabel[0]->setEnabled(e.tolerance);
    chkCheck[0]->setEnabled(e.subVocsFollow);
    Slider[1]->setEnabled(e.timeLimit);
    lblLabel[2]->setEnabled(e.timeLimit);
    chkCheck[7]->setEnabled(e.showTimeBar);
    Slider[3]->setEnabled(e.repeatTimes);
    lblLabel[1]->setEnabled(e.repeatTimes);
    frmAbfrage[5]->setVisible(e.requirementsFrame);
    frmAbfrage[8]->setVisible(e.toleranceFrame);
}

void TestPage::sliderLabels_Show() {
    lblLabel[0]->setText(StudyText_Join(StudySlider_LabelPercent(Slider[0]->value())));
    lblLabel[2]->setText(StudyText_Join(StudySlider_LabelSeconds(Slider[1]->value())));
    lblLabel[1]->setText(StudyText_Join(StudySlider_LabelTimes(Slider[3]->value())));
}

// ---------------------------------------------------------------------------------------
// The units of the series

void TestPage::Settings_ShowSelectedUnit(const QString &dataRoot) {
    m_dataRoot = dataRoot;
    const TestListView view = TestPage_ListView(m_units, dataRoot);
    {
        const QSignalBlocker block(lstListFiles);
        lstListFiles->clear();
        if (view.placeholderText == 103)
            lstListFiles->addItem(LangText(103));
        else
            lstListFiles->addItems(view.items);
        lstListFiles->setCurrentRow(-1);
        lstListFiles->clearSelection();
    }
    CMDAction[6]->setEnabled(view.startEnabled);
    // A refill clears the selection: remove waits for the next click on a unit.
    CMDAction[19]->setEnabled(view.removeEnabled);
    CMDAction[7]->setEnabled(view.addEnabled);
}

int TestPage::selectedRow() const {
    const QList<QListWidgetItem *> selected = lstListFiles->selectedItems();
    return selected.size() == 1 ? lstListFiles->row(selected.first()) : -1;
}

void TestPage::listSelection_Changed() {
    CMDAction[19]->setEnabled(TestPage_RemoveEnabledAfterClick(m_units, selectedRow()));
}

void TestPage::removeUnit() {
    // Only a unit that is selected now is removed; the ones behind it move up.
    if (TestUnitList_Remove(m_units, selectedRow()))
        CMDAction[19]->setEnabled(false);
    Settings_ShowSelectedUnit(m_dataRoot);
}

// ---------------------------------------------------------------------------------------
// Entering and leaving, option sets

void TestPage::Page_Enter(const QString &optionsDir, const UserSettings &user) {
    m_optionsDir = optionsDir;
    setHelpVisible(user.HelpTextsActive);
    General_OptionSheetsLoadList(LastOptionFile_NameOnEntering(user, OptionSetKind::Test));
}

void TestPage::Page_Leave(UserSettings &user) const { LastOptionFile_SaveToUserSettings(user, m_box); }

void TestPage::General_OptionSheetsLoadList(const QString &name) {
    TestPageState s = state();
    m_box.loadList(m_optionsDir, name, s);
    setState(s);
    optionSheets_Show();
}

void TestPage::optionSheets_Select(int index) {
    TestPageState s = state();
    m_box.select(index, s);
    setState(s);
    optionSheets_Show();
}

void TestPage::optionSheets_Show() {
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
    CMDAction[5]->setEnabled(m_box.saveEnabled());
}

void TestPage::saveOptionSet() {
    if (!m_dialogs)
        return;
    const std::optional<QString> saved =
        m_dialogs->OptionHandler_LoadSave(OptionSetKind::Test, m_optionsDir, OptionSet_SerialiseTest(state()), this);
    if (saved)
        General_OptionSheetsLoadList(*saved);
}

void TestPage::manageOptionSets() {
    if (!m_dialogs)
        return;
    const QString shown = cmbOptionSheets->currentText();
    m_dialogs->OptionHandler_LoadManager(OptionSetKind::Test, m_optionsDir, this);
    General_OptionSheetsLoadList(shown);
}

void TestPage::setHelpVisible(bool visible) { frmHelp->setVisible(visible); }

void TestPage::setTasksVisible(bool visible) { CMDAction[20]->setVisible(visible); }

void TestPage::keyPressEvent(QKeyEvent *event) {
    if (!StudyPage_Enter(this, CMDAction[6], event))
        QWidget::keyPressEvent(event);
}
