#include "trainer/study/widgets/StudyPage.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <type_traits>

namespace {

// The frames and controls both pages carry: the number in each one's object name and the
// number of its caption text, on the test page and on the learning page.
struct Both {
    StudyPageItem test;
    StudyPageItem learning;
};
constexpr Both HelpFrame{{0, 118}, {1, 172}}; // frmHelp_n; the option set box is cmbOptionSheets_n
constexpr Both HelpSteps[] = {{{0, 119}, {3, 175}}, {{1, 120}, {4, 174}}, {{2, 121}, {5, 173}}};
constexpr Both SetsFrame{{7, 135}, {14, 176}};
constexpr Both ManageButton{{8, 136}, {11, 177}};
constexpr Both SaveButton{{5, 137}, {12, 178}};
constexpr Both BeginFrame{{1, 122}, {20, 122}};
constexpr Both TasksButton{{20, 138}, {21, 179}};
constexpr Both StartButton{{6, 139}, {10, 180}};
constexpr Both OptionsFrame{{0, 101}, {9, 151}};
constexpr Both DirectionFrame{{2, 106}, {10, 155}};
constexpr Both NativeToForeign{{0, 107}, {0, 157}};
constexpr Both ForeignToNative{{1, 108}, {1, 156}};
constexpr Both MeaningFrame{{3, 109}, {11, 158}};
constexpr Both AllMeanings{{2, 110}, {2, 159}};
constexpr Both FirstMeaning{{3, 111}, {3, 160}};
constexpr Both RandomMeaning{{4, 112}, {4, 161}};
constexpr Both OrderFrame{{4, 113}, {12, 162}};
constexpr Both RandomOrder{{7, 114}, {5, 163}};
constexpr Both FixedOrder{{6, 115}, {6, 164}};
constexpr Both SubVocsFollow{{0, 116}, {1, 165}};

template <class State> constexpr bool IsTestPage = std::is_same_v<State, TestPageState>;

// A frame or control of the page with these values.
template <class State> StudyPageItem itemOf(const Both &both) { return IsTestPage<State> ? both.test : both.learning; }
template <class State> int indexOf(const Both &both) { return itemOf<State>(both).index; }

// Each page offers its standard direction first; the other one is chosen by its own button.
template <class State> constexpr int StandardDirection = State{}.direction;
template <class State>
constexpr int OtherDirection =
    StandardDirection<State> == Direction_NativeToForeign ? Direction_ForeignToNative : Direction_NativeToForeign;
template <class State> StudyPageItem directionItem(int direction) {
    return itemOf<State>(direction == Direction_NativeToForeign ? NativeToForeign : ForeignToNative);
}

// The rules of the study options that differ by page only in their names.
void selectOrder(TestPageState &page, int vocOrder) { TestPage_SelectOrder(page, vocOrder); }
void selectOrder(LearnPageState &page, int vocOrder) { LearnPage_SelectOrder(page, vocOrder); }
QString serialise(const TestPageState &page) { return OptionSet_SerialiseTest(page); }
QString serialise(const LearnPageState &page) { return OptionSet_SerialiseLearn(page); }

} // namespace

template <class State>
StudyPage<State>::StudyPage(QWidget *parent)
    : QWidget(parent), m_box(IsTestPage<State> ? OptionSetKind::Test : OptionSetKind::Learning) {}

// ---------------------------------------------------------------------------------------
// Building

template <class State> QGroupBox *StudyPage<State>::frame(QWidget *parent, StudyPageItem item, QVBoxLayout *&layout) {
    QGroupBox *frame = StudyPage_Frame(parent, StudyPage_IndexedName("frmAbfrage", item.index), layout);
    caption(frame, item.text);
    return frame;
}

template <class State>
QGroupBox *StudyPage<State>::frame(QWidget *parent, StudyPageItem item, std::initializer_list<StudyPageControl> controls) {
    QVBoxLayout *layout = nullptr;
    QGroupBox *f = frame(parent, item, layout);
    for (const StudyPageControl &c : controls) {
        if (c.kind == StudyPageControl::Option)
            option(f, layout, c.item);
        else
            check(f, layout, c.item);
    }
    return f;
}

// An option button or a check box: named by its number, captioned, reporting its changes.
template <class State>
template <class Button, std::size_t N>
Button *StudyPage<State>::toggle(QWidget *parent, QLayout *layout, StudyPageItem item, const char *name,
                                 std::array<Button *, N> &controls) {
    auto *b = StudyPage_Control<Button>(parent, layout, name, item.index);
    controls[item.index] = b;
    caption(b, item.text);
    connect(b, &QAbstractButton::toggled, this, [this, b] { option_Changed(b); });
    return b;
}

template <class State> QRadioButton *StudyPage<State>::option(QWidget *parent, QLayout *layout, StudyPageItem item) {
    return toggle(parent, layout, item, IsTestPage<State> ? "optOption" : "OPTOption2", m_options);
}

template <class State> QCheckBox *StudyPage<State>::check(QWidget *parent, QLayout *layout, StudyPageItem item) {
    return toggle(parent, layout, item, IsTestPage<State> ? "chkCheck" : "chkCheck2", m_checks);
}

template <class State> QPushButton *StudyPage<State>::button(QWidget *parent, StudyPageItem item) {
    auto *b = StudyPage_Control<QPushButton>(parent, nullptr, "CMDAction", item.index);
    m_buttons[item.index] = b;
    caption(b, item.text);
    return b;
}

template <class State>
QWidget *StudyPage<State>::sliderRow(QWidget *parent, int sliderIndex, int labelIndex, int min, int max, int indent) {
    const StudySliderRow row = StudyPage_SliderRow(parent, sliderIndex, labelIndex, min, max, indent);
    m_sliders[sliderIndex] = row.slider;
    m_sliderLabels[labelIndex] = row.label;
    QSlider *s = row.slider;
    connect(s, &QSlider::valueChanged, this, [this, s] { option_Changed(s); });
    return row.row;
}

template <class State> void StudyPage<State>::group(std::initializer_list<int> options) {
    auto *g = new QButtonGroup(this);
    for (int i : options)
        g->addButton(m_options[i]);
}

template <class State> void StudyPage<State>::page_Build() {
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Pixels_Scaled(8), Pixels_Scaled(6), Pixels_Scaled(8), Pixels_Scaled(6));
    grid->setHorizontalSpacing(Pixels_Scaled(8));
    grid->setVerticalSpacing(Pixels_Scaled(4));
    grid->addWidget(unitFrame_Build(), 0, 0);
    grid->addWidget(helpFrame_Build(), 0, 1);
    grid->addLayout(setsAndStart_Build(), 0, 2);
    grid->addWidget(optionsFrame_Build(), 1, 0, 1, 3);
    grid->setColumnStretch(0, 10);
    grid->setColumnStretch(1, 7);
    grid->setColumnStretch(2, 7);
    // The test page's options take the height left; the learning page's the height they need.
    grid->setRowStretch(IsTestPage<State> ? 1 : 2, 1);

    setState(State{});
    Settings_ShowSelectedUnit(QString());
}

template <class State> QGroupBox *StudyPage<State>::helpFrame_Build() {
    QVBoxLayout *l = nullptr;
    const StudyPageItem help = itemOf<State>(HelpFrame);
    m_help = StudyPage_Frame(this, StudyPage_IndexedName("frmHelp", help.index), l);
    caption(m_help, help.text);
    for (const Both &step : HelpSteps) {
        QLabel *label = StudyPage_HelpLabel(m_help, itemOf<State>(step).index);
        caption(label, itemOf<State>(step).text);
        l->addWidget(label);
    }
    l->addStretch(1);
    return m_help;
}

template <class State> QLayout *StudyPage<State>::setsAndStart_Build() {
    const auto item = [](const Both &both) { return itemOf<State>(both); };
    QVBoxLayout *setsLayout = nullptr;
    QGroupBox *sets = frame(this, item(SetsFrame), setsLayout);
    m_optionSheets = StudyPage_OptionSheetsList(sets, StudyPage_IndexedName("cmbOptionSheets", item(HelpFrame).index));
    QPushButton *manage = button(sets, item(ManageButton));
    m_save = button(sets, item(SaveButton));
    QVBoxLayout *beginLayout = nullptr;
    QGroupBox *begin = frame(this, item(BeginFrame), beginLayout);
    m_tasks = button(begin, item(TasksButton));
    m_start = button(begin, item(StartButton));
    connect(m_optionSheets, &QComboBox::activated, this, [this](int index) { optionSheets_Select(index); });
    connect(manage, &QPushButton::clicked, this, [this] { manageOptionSets(); });
    connect(m_save, &QPushButton::clicked, this, [this] { saveOptionSet(); });
    m_tasks->hide();
    return StudyPage_SetsAndStartColumn(sets, setsLayout, m_optionSheets, manage, m_save, begin, beginLayout, m_tasks,
                                        m_start);
}

template <class State> QGroupBox *StudyPage<State>::optionsFrame_Build() {
    const auto item = [](const Both &both) { return itemOf<State>(both); };
    const auto option = [](StudyPageItem item) { return StudyPageControl{StudyPageControl::Option, item}; };
    QVBoxLayout *optionsLayout = nullptr;
    QGroupBox *options = frame(this, item(OptionsFrame), optionsLayout);
    const StudyPageOptions columns = StudyPage_OptionColumns(options, optionsLayout);
    // The left column opens with the frames both pages share.
    columns.left->addWidget(frame(options, item(DirectionFrame),
                                  {option(directionItem<State>(StandardDirection<State>)),
                                   option(directionItem<State>(OtherDirection<State>))}));
    columns.left->addWidget(frame(options, item(MeaningFrame),
                                  {option(item(AllMeanings)), option(item(FirstMeaning)), option(item(RandomMeaning))}));
    columns.left->addWidget(frame(options, item(OrderFrame),
                                  {option(item(RandomOrder)), option(item(FixedOrder)),
                                   {StudyPageControl::Check, item(SubVocsFollow)}}));
    group({item(NativeToForeign).index, item(ForeignToNative).index});
    group({item(AllMeanings).index, item(FirstMeaning).index, item(RandomMeaning).index});
    group({item(RandomOrder).index, item(FixedOrder).index});

    options_Build(columns);
    columns.left->addStretch(1);
    columns.right->addStretch(1);
    return options;
}

// ---------------------------------------------------------------------------------------
// Texts and values

template <class State> void StudyPage<State>::GUI_ApplyTexts() {
    for (const auto &[control, text] : m_captions) {
        if (auto *g = qobject_cast<QGroupBox *>(control))
            g->setTitle(LangText(text));
        else if (auto *b = qobject_cast<QAbstractButton *>(control))
            b->setText(LangText(text));
        else if (auto *l = qobject_cast<QLabel *>(control))
            l->setText(LangText(text));
    }
    controls_Show();
    optionSheets_Show();
    unit_Show();
}

template <class State> void StudyPage<State>::Settings_ShowSelectedUnit(const QString &dataRoot) {
    m_dataRoot = dataRoot;
    unit_Show();
}

template <class State> QCheckBox *StudyPage<State>::subVocsFollowCheck() const {
    return m_checks[indexOf<State>(SubVocsFollow)];
}

template <class State> State StudyPage<State>::commonOptions() const {
    const auto item = [](const Both &both) { return indexOf<State>(both); };
    constexpr int other = OtherDirection<State>;
    State s;
    s.direction = m_options[directionItem<State>(other).index]->isChecked() ? other : StandardDirection<State>;
    s.meaningDisplay = m_options[item(FirstMeaning)]->isChecked()    ? MeaningDisplay_First
                       : m_options[item(RandomMeaning)]->isChecked() ? MeaningDisplay_Random
                                                                     : MeaningDisplay_All;
    s.vocOrder = m_options[item(FixedOrder)]->isChecked() ? VocOrder_Fixed : VocOrder_Random;
    s.subVocsFollow = subVocsFollowCheck()->isChecked();
    return s;
}

template <class State> void StudyPage<State>::setState(const State &s) {
    const auto item = [](const Both &both) { return indexOf<State>(both); };
    m_applying = true;
    m_box.setApplying(true);
    constexpr int other = OtherDirection<State>;
    m_options[directionItem<State>(s.direction == other ? other : StandardDirection<State>).index]->setChecked(true);
    m_options[item(s.meaningDisplay == MeaningDisplay_First    ? FirstMeaning
                   : s.meaningDisplay == MeaningDisplay_Random ? RandomMeaning
                                                               : AllMeanings)]
        ->setChecked(true);
    m_options[item(s.vocOrder == VocOrder_Fixed ? FixedOrder : RandomOrder)]->setChecked(true);
    subVocsFollowCheck()->setChecked(s.subVocsFollow);
    controls_Set(s);
    m_box.setApplying(false);
    m_applying = false;
    controls_Show();
}

template <class State> void StudyPage<State>::option_Changed(QObject *control) {
    if (m_applying)
        return;
    // Choosing the fixed order ticks "sub entries follow": they follow anyway.
    QRadioButton *fixed = m_options[indexOf<State>(FixedOrder)];
    if (control == fixed && fixed->isChecked()) {
        State s = state();
        selectOrder(s, VocOrder_Fixed);
        const QSignalBlocker block(subVocsFollowCheck());
        subVocsFollowCheck()->setChecked(s.subVocsFollow);
    }
    m_box.optionChanged();
    optionSheets_Show();
    controls_Show();
}

// ---------------------------------------------------------------------------------------
// Entering and leaving, option sets

template <class State> void StudyPage<State>::Page_Enter(const QString &optionsDir, const UserSettings &user) {
    m_optionsDir = optionsDir;
    setHelpVisible(user.HelpTextsActive);
    General_OptionSheetsLoadList(LastOptionFile_NameOnEntering(user, m_box.kind()));
}

template <class State> void StudyPage<State>::Page_Leave(UserSettings &user) const {
    LastOptionFile_SaveToUserSettings(user, m_box);
}

template <class State> void StudyPage<State>::General_OptionSheetsLoadList(const QString &name) {
    State s = state();
    m_box.loadList(m_optionsDir, name, s);
    setState(s);
    optionSheets_Show();
}

template <class State> void StudyPage<State>::optionSheets_Select(int index) {
    State s = state();
    m_box.select(index, s);
    setState(s);
    optionSheets_Show();
}

template <class State> void StudyPage<State>::optionSheets_Show() {
    const QStringList entries = m_box.entries();
    const QSignalBlocker block(m_optionSheets);
    bool same = m_optionSheets->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = m_optionSheets->itemText(i) == entries[i];
    if (!same) {
        m_optionSheets->clear();
        m_optionSheets->addItems(entries);
    }
    m_optionSheets->setCurrentIndex(m_box.selected());
    m_save->setEnabled(m_box.saveEnabled());
}

template <class State> void StudyPage<State>::saveOptionSet() {
    if (!m_dialogs)
        return;
    const std::optional<QString> saved =
        m_dialogs->OptionHandler_LoadSave(m_box.kind(), m_optionsDir, serialise(state()), this);
    if (saved)
        General_OptionSheetsLoadList(*saved);
}

template <class State> void StudyPage<State>::manageOptionSets() {
    if (!m_dialogs)
        return;
    const QString shown = m_optionSheets->currentText();
    m_dialogs->OptionHandler_LoadManager(m_box.kind(), m_optionsDir, this);
    General_OptionSheetsLoadList(shown);
}

template <class State> void StudyPage<State>::setHelpVisible(bool visible) { m_help->setVisible(visible); }

template <class State> void StudyPage<State>::setTasksVisible(bool visible) { m_tasks->setVisible(visible); }

template <class State> void StudyPage<State>::keyPressEvent(QKeyEvent *event) {
    if (!StudyPage_Enter(this, m_start, event))
        QWidget::keyPressEvent(event);
}

template class StudyPage<TestPageState>;
template class StudyPage<LearnPageState>;
