#include "trainer/study/widgets/LearningPage.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The label that shows the unit to learn: sunken and filled like a box, room for two lines.
QLabel *unitLabel(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblLabel_3"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    label->setPalette(palette);
    label->setMargin(4);
    label->setMinimumHeight(Pixels_Scaled(44));
    return label;
}

} // namespace

LearningPage::LearningPage(const LearnUnit &unit, QWidget *parent) : StudyPage(parent), m_unit(unit) {
    setObjectName(QStringLiteral("LearningPage"));
    page_Build();
    connect(commandButton(9), &QPushButton::clicked, this, &LearningPage::chooseUnitClicked);
    connect(cmdStart(), &QPushButton::clicked, this, &LearningPage::startClicked);
    connect(commandButton(21), &QPushButton::clicked, this, &LearningPage::tasksClicked);
}

QGroupBox *LearningPage::unitFrame_Build() {
    // The unit to learn.
    QVBoxLayout *l = nullptr;
    QGroupBox *unitFrame = frame(this, {13, 152}, l);
    lblUnit = unitLabel(unitFrame);
    l->addWidget(lblUnit, 1);
    auto *unitButtons = new QHBoxLayout;
    unitButtons->addWidget(button(unitFrame, {9, 154}));
    unitButtons->addStretch(1);
    l->addLayout(unitButtons);
    return unitFrame;
}

void LearningPage::options_Build(const StudyPageOptions &options) {
    // How the entries follow each other: each confirmed with Enter, or after a time.
    QGroupBox *f = frame(options.frame, {15, 166}, {StudyPage_Option(8, 167), StudyPage_Option(7, 168)});
    f->layout()->addWidget(sliderRow(f, 2, 4, TimeLimit_Min, TimeLimit_Max, 22));
    check(f, f->layout(), {5, 169});
    options.right->addWidget(f);
    options.right->addWidget(frame(options.frame, {17, 170}, {StudyPage_Check(4, 171), StudyPage_Check(10, 149)}));
    group({7, 8});
}

LearnPageState LearningPage::state() const {
    LearnPageState s = commonOptions();
    s.timed = optionButton(7)->isChecked();
    s.timeLimit = slider(2)->value();
    s.showTimeBar = checkBox(5)->isChecked();
    s.showInputField = checkBox(10)->isChecked();
    s.showUserHints = checkBox(4)->isChecked();
    return s;
}

void LearningPage::controls_Set(const LearnPageState &s) {
    optionButton(s.timed ? 7 : 8)->setChecked(true);
    slider(2)->setValue(s.timeLimit);
    checkBox(5)->setChecked(s.showTimeBar);
    checkBox(10)->setChecked(s.showInputField);
    checkBox(4)->setChecked(s.showUserHints);
}

void LearningPage::controls_Show() {
    const LearnPageEnablement e = LearnPage_Enablement(state());
    subVocsFollowCheck()->setEnabled(e.subVocsFollow);
    slider(2)->setEnabled(e.timeLimit);
    sliderLabel(4)->setEnabled(e.timeLimit);
    checkBox(5)->setEnabled(e.showTimeBar);
    sliderLabel(4)->setText(StudyText_Join(StudySlider_LabelSeconds(slider(2)->value())));
}

void LearningPage::unit_Show() {
    const LearnUnitView view = LearnPage_UnitView(m_unit, dataRoot());
    lblUnit->setText(view.placeholderText == 153 ? LangText(153) : view.name);
    cmdStart()->setEnabled(view.startEnabled);
}
