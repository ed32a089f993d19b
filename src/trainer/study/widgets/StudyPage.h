#pragma once

#include "shared/settings/UserSettings.h"
#include "trainer/study/OptionSets.h"
#include "trainer/study/StudyOptions.h"
#include "trainer/study/widgets/StudyPageParts.h"

#include <QWidget>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QVBoxLayout;

// A numbered control of a page (its object name ends in the number) with the number of
// its caption text.
struct StudyPageItem {
    int index = 0;
    int text = 0;
};

// A control of a frame made in one go: an option button or a check box.
struct StudyPageControl {
    enum Kind { Option, Check } kind;
    StudyPageItem item;
};
constexpr StudyPageControl StudyPage_Option(int index, int text) { return {StudyPageControl::Option, {index, text}}; }
constexpr StudyPageControl StudyPage_Check(int index, int text) { return {StudyPageControl::Check, {index, text}}; }

// What the learning page and the test page of the main window have in common, built once:
// the help frame, the option-set frame over the start frame, the options frame with the
// frames of the direction, the meanings shown and the order at the top of its left column,
// and the option set box behind them. A page (State is LearnPageState or TestPageState)
// adds its unit frame and its own options. Every control made through the builders below
// takes its caption from the pack and reports its changes; the rules that tie the controls
// together come from the study options.
template <class State> class StudyPage : public QWidget {
public:
    // Applies the interface texts of the loaded pack.
    void GUI_ApplyTexts();

    // The values of the controls, and setting them (as an option set is applied: the box
    // keeps its entry).
    virtual State state() const = 0;
    void setState(const State &state);
    // Study_GetSettings of this page.
    StudySettings Study_GetSettings() const { return ::Study_GetSettings(state()); }

    // Settings_ShowSelectedUnit: the page's unit display and the buttons that depend on it,
    // the paths shown relative to the data root.
    void Settings_ShowSelectedUnit(const QString &dataRoot);

    // Entering the page: the help frame per the user's help texts, the option set box
    // filled from the options folder with the last set used (or the standard set) applied.
    void Page_Enter(const QString &optionsDir, const UserSettings &user);
    // Leaving the page: the set now selected is remembered for the user.
    void Page_Leave(UserSettings &user) const;

    // General_OptionSheetsLoadList: refills the box and selects and applies the set of
    // that name (the standard set when there is none).
    void General_OptionSheetsLoadList(const QString &name);
    const OptionSheetBox &optionSheets() const { return m_box; }

    void setOptionDialogs(StudyPageOptionDialogs *dialogs) { m_dialogs = dialogs; }
    void setHelpVisible(bool visible);
    // The tasks button, shown while tasks handed over by the Assistant wait.
    void setTasksVisible(bool visible);

    QPushButton *cmdStart() const { return m_start; }

protected:
    explicit StudyPage(QWidget *parent);

    // Enter starts the session (see StudyPage_Enter).
    void keyPressEvent(QKeyEvent *event) override;

    // Builds the page, from the page's constructor: its unit frame at the top left, the help
    // frame beside it, the option sets over the start frame at the right, the options
    // across the page below (the common frames at the top of the left column, then the
    // page's own); then the standard values are set and the (empty) unit shown.
    void page_Build();
    // The page's unit frame, and its own option frames added to the options' columns.
    virtual QGroupBox *unitFrame_Build() = 0;
    virtual void options_Build(const StudyPageOptions &options) = 0;

    // The page's unit display and the buttons that depend on it.
    virtual void unit_Show() = 0;
    const QString &dataRoot() const { return m_dataRoot; }

    // The page's own controls from values; the common ones are set already.
    virtual void controls_Set(const State &state) = 0;
    // The enabled states and slider labels of the page's own controls, after any change.
    virtual void controls_Show() = 0;

    // The values of the common frames (direction, meanings, order, sub entries) in a State
    // that is otherwise standard.
    State commonOptions() const;

    // Builders of the page's controls.
    QGroupBox *frame(QWidget *parent, StudyPageItem item, QVBoxLayout *&layout);
    QGroupBox *frame(QWidget *parent, StudyPageItem item, std::initializer_list<StudyPageControl> controls);
    QRadioButton *option(QWidget *parent, QLayout *layout, StudyPageItem item);
    QCheckBox *check(QWidget *parent, QLayout *layout, StudyPageItem item);
    QPushButton *button(QWidget *parent, StudyPageItem item);
    // A slider (Slider_sliderIndex) with its label (lblLabel_labelIndex), see StudyPage_SliderRow.
    QWidget *sliderRow(QWidget *parent, int sliderIndex, int labelIndex, int min, int max, int indent);
    // The option buttons of one choice.
    void group(std::initializer_list<int> options);

    // The controls by their numbers.
    QRadioButton *optionButton(int i) const { return m_options[i]; }
    QCheckBox *checkBox(int i) const { return m_checks[i]; }
    QSlider *slider(int i) const { return m_sliders[i]; }
    QLabel *sliderLabel(int i) const { return m_sliderLabels[i]; }
    QPushButton *commandButton(int i) const { return m_buttons[i]; }
    QCheckBox *subVocsFollowCheck() const;

private:
    QGroupBox *helpFrame_Build();
    QLayout *setsAndStart_Build();
    QGroupBox *optionsFrame_Build();
    void option_Changed(QObject *control);
    void caption(QWidget *control, int text) { m_captions.emplace_back(control, text); }
    template <class Button, std::size_t N>
    Button *toggle(QWidget *parent, QLayout *layout, StudyPageItem item, const char *name,
                   std::array<Button *, N> &controls);
    void optionSheets_Show();
    void optionSheets_Select(int index);
    void saveOptionSet();
    void manageOptionSets();

    QString m_dataRoot;
    QString m_optionsDir;
    OptionSheetBox m_box;
    StudyPageOptionDialogs *m_dialogs = nullptr;
    bool m_applying = false; // the controls are being set by the program

    std::array<QRadioButton *, 12> m_options{};
    std::array<QCheckBox *, 11> m_checks{};
    std::array<QSlider *, 4> m_sliders{};
    std::array<QLabel *, 5> m_sliderLabels{};
    std::array<QPushButton *, 22> m_buttons{};
    std::vector<std::pair<QWidget *, int>> m_captions; // a control and its text number
    QGroupBox *m_help = nullptr;
    QComboBox *m_optionSheets = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_tasks = nullptr;
    QPushButton *m_start = nullptr;
};
