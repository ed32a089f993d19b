#include "trainer/study/widgets/TestPage.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

TestPage::TestPage(TestUnitList &units, QWidget *parent) : StudyPage(parent), m_units(units) {
    setObjectName(QStringLiteral("TestPage"));
    page_Build();
    connect(lstListFiles, &QListWidget::itemSelectionChanged, this, [this] { listSelection_Changed(); });
    connect(cmdStart(), &QPushButton::clicked, this, &TestPage::startClicked);
    connect(commandButton(7), &QPushButton::clicked, this, &TestPage::addUnitClicked);
    connect(commandButton(19), &QPushButton::clicked, this, [this] { removeUnit(); });
    connect(commandButton(20), &QPushButton::clicked, this, &TestPage::tasksClicked);
}

QGroupBox *TestPage::unitFrame_Build() {
    // The units of the series.
    QVBoxLayout *l = nullptr;
    QGroupBox *units = frame(this, {6, 102}, l);
    lstListFiles = new QListWidget(units);
    lstListFiles->setObjectName(QStringLiteral("lstListFiles_0"));
    lstListFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lstListFiles->setMinimumHeight(Pixels_Scaled(70));
    l->addWidget(lstListFiles, 1);
    auto *unitButtons = new QHBoxLayout;
    unitButtons->setSpacing(Pixels_Scaled(6));
    unitButtons->addWidget(button(units, {7, 104}));
    unitButtons->addWidget(button(units, {19, 105}));
    l->addLayout(unitButtons);
    return units;
}

void TestPage::options_Build(const StudyPageOptions &options) {
    // Repeating the words not known, under the common frames.
    QGroupBox *f = frame(options.frame, {18, 144}, {StudyPage_Check(3, 117)});
    f->layout()->addWidget(sliderRow(f, 3, 1, RepeatTimes_Min, RepeatTimes_Max, 22));
    options.left->addWidget(f);

    options.right->addWidget(frame(options.frame, {19, 146}, {StudyPage_Option(11, 147), StudyPage_Option(10, 148)}));
    QVBoxLayout *l = nullptr;
    frmRequired = frame(options.frame, {5, 123}, l);
    option(frmRequired, l, {8, 124});
    option(frmRequired, l, {5, 125});
    // The tolerance and the time limit carry their sliders on their own line, one above
    // the other.
    auto *sliderLines = new QGridLayout;
    sliderLines->setContentsMargins(0, 0, 0, 0);
    sliderLines->setHorizontalSpacing(Pixels_Scaled(6));
    sliderLines->setVerticalSpacing(1);
    sliderLines->addWidget(option(frmRequired, nullptr, {9, 126}), 0, 0);
    sliderLines->addWidget(sliderRow(frmRequired, 0, 0, Tolerance_Min, Tolerance_Max, 0), 0, 1);
    sliderLines->addWidget(check(frmRequired, nullptr, {2, 127}), 1, 0);
    sliderLines->addWidget(sliderRow(frmRequired, 1, 2, TimeLimit_Min, TimeLimit_Max, 0), 1, 1);
    sliderLines->setColumnStretch(1, 1);
    l->addLayout(sliderLines);
    check(frmRequired, l, {7, 128});
    options.right->addWidget(frmRequired);
    frmTolerance = frame(options.frame, {8, 129}, {StudyPage_Check(4, 130), StudyPage_Check(5, 131)});
    options.right->addWidget(frmTolerance);
    options.right->addWidget(frame(options.frame, {16, 132}, {StudyPage_Check(6, 133), StudyPage_Check(1, 134)}));
    group({8, 5, 9});
    group({10, 11});
}

TestPageState TestPage::state() const {
    TestPageState s = commonOptions();
    s.required = optionButton(5)->isChecked()   ? RequiredChoice::One
                 : optionButton(9)->isChecked() ? RequiredChoice::Tolerance
                                                : RequiredChoice::All;
    s.tolerance = slider(0)->value();
    s.timeLimitOn = checkBox(2)->isChecked();
    s.timeLimit = slider(1)->value();
    s.showTimeBar = checkBox(7)->isChecked();
    s.repeatOn = checkBox(3)->isChecked();
    s.repeatTimes = slider(3)->value();
    s.toOptional = checkBox(4)->isChecked();
    s.bracketsOptional = checkBox(5)->isChecked();
    s.showUserHints = checkBox(6)->isChecked();
    s.acousticSignal = checkBox(1)->isChecked();
    s.grading = optionButton(10)->isChecked() ? Grading_Manual : Grading_Automatic;
    return s;
}

void TestPage::controls_Set(const TestPageState &s) {
    optionButton(s.required == RequiredChoice::One ? 5 : s.required == RequiredChoice::Tolerance ? 9 : 8)->setChecked(true);
    slider(0)->setValue(s.tolerance);
    checkBox(2)->setChecked(s.timeLimitOn);
    slider(1)->setValue(s.timeLimit);
    checkBox(7)->setChecked(s.showTimeBar);
    checkBox(3)->setChecked(s.repeatOn);
    slider(3)->setValue(s.repeatTimes);
    checkBox(4)->setChecked(s.toOptional);
    checkBox(5)->setChecked(s.bracketsOptional);
    checkBox(6)->setChecked(s.showUserHints);
    checkBox(1)->setChecked(s.acousticSignal);
    optionButton(s.grading == Grading_Manual ? 10 : 11)->setChecked(true);
}

void TestPage::controls_Show() {
    const TestPageEnablement e = TestPage_Enablement(state());
    slider(0)->setEnabled(e.tolerance);
    sliderLabel(0)->setEnabled(e.tolerance);
    subVocsFollowCheck()->setEnabled(e.subVocsFollow);
    slider(1)->setEnabled(e.timeLimit);
    sliderLabel(2)->setEnabled(e.timeLimit);
    checkBox(7)->setEnabled(e.showTimeBar);
    slider(3)->setEnabled(e.repeatTimes);
    sliderLabel(1)->setEnabled(e.repeatTimes);
    frmRequired->setVisible(e.requirementsFrame);
    frmTolerance->setVisible(e.toleranceFrame);
    sliderLabel(0)->setText(StudyText_Join(StudySlider_LabelPercent(slider(0)->value())));
    sliderLabel(2)->setText(StudyText_Join(StudySlider_LabelSeconds(slider(1)->value())));
    sliderLabel(1)->setText(StudyText_Join(StudySlider_LabelTimes(slider(3)->value())));
}

// ---------------------------------------------------------------------------------------
// The units of the series

void TestPage::unit_Show() {
    const TestListView view = TestPage_ListView(m_units, dataRoot());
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
    cmdStart()->setEnabled(view.startEnabled);
    // A refill clears the selection: remove waits for the next click on a unit.
    commandButton(19)->setEnabled(view.removeEnabled);
    commandButton(7)->setEnabled(view.addEnabled);
}

int TestPage::selectedRow() const {
    const QList<QListWidgetItem *> selected = lstListFiles->selectedItems();
    return selected.size() == 1 ? lstListFiles->row(selected.first()) : -1;
}

void TestPage::listSelection_Changed() {
    commandButton(19)->setEnabled(TestPage_RemoveEnabledAfterClick(m_units, selectedRow()));
}

void TestPage::removeUnit() {
    // Only a unit that is selected now is removed; the ones behind it move up.
    if (TestUnitList_Remove(m_units, selectedRow()))
        commandButton(19)->setEnabled(false);
    unit_Show();
}
