#pragma once

#include "trainer/study/OptionSets.h"
#include "trainer/study/StudyOptions.h"

#include <QLayout>
#include <QString>

#include <optional>

class QComboBox;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;
class QWidget;

// Pieces shared by the learning page and the test page of the main window.

// The option set dialog ("Optionssätze verwalten") as the pages use it; the program
// supplies it, a test may script it.
class StudyPageOptionDialogs {
public:
    virtual ~StudyPageOptionDialogs() = default;
    // OptionHandler_LoadSave: the dialog in save mode for the page's current line (the
    // values of its controls); the name the set was saved under, or nothing when the
    // dialog was cancelled.
    virtual std::optional<QString> OptionHandler_LoadSave(OptionSetKind kind, const QString &optionsDir,
                                                          const QString &line, QWidget *parent) = 0;
    // OptionHandler_LoadManager: the dialog in manage mode (sets can be deleted).
    virtual void OptionHandler_LoadManager(OptionSetKind kind, const QString &optionsDir, QWidget *parent) = 0;
};


// The object name of control i of a numbered family of controls: name + "_" + i.
inline QString StudyPage_IndexedName(const char *name, int i) {
    return QString::fromLatin1(name) + u'_' + QString::number(i);
}

// A control of a numbered family (option button, check box, button), named by
// StudyPage_IndexedName and added to the layout when one is given.
template <class Control>
Control *StudyPage_Control(QWidget *parent, QLayout *layout, const char *name, int i) {
    auto *control = new Control(parent);
    control->setObjectName(StudyPage_IndexedName(name, i));
    if (layout)
        layout->addWidget(control);
    return control;
}

// A frame of a page: a titled group box with a vertical layout of small margins.
QGroupBox *StudyPage_Frame(QWidget *parent, const QString &objectName, QVBoxLayout *&layout);

// The option-set list of a page, wide enough for the standard set's name.
QComboBox *StudyPage_OptionSheetsList(QWidget *parent, const QString &objectName);

// The right column of a page: the option-set frame (the list above its two buttons) over
// the start frame (the tasks button at the left, the start button at the right, bold and
// the default button).
QVBoxLayout *StudyPage_SetsAndStartColumn(QGroupBox *sets, QVBoxLayout *setsLayout, QComboBox *list,
                                          QPushButton *firstSetButton, QPushButton *secondSetButton,
                                          QGroupBox *begin, QVBoxLayout *beginLayout, QPushButton *tasks,
                                          QPushButton *start);

// Enter on a page, when no control of it took the key for itself (an open list, a line
// box): the page's start button is its default button and starts the session while it is
// enabled. A push button of the page that has the focus is pressed instead, as in a
// dialog. An auto-repeated Enter (a key still held from before) does nothing. True when
// the key was Enter and is used up.
bool StudyPage_Enter(QWidget *page, QPushButton *start, QKeyEvent *event);

// The options frame of a page and the two columns inside it, made flat.
struct StudyPageOptions {
    QGroupBox *frame = nullptr;
    QVBoxLayout *left = nullptr;
    QVBoxLayout *right = nullptr;
};
StudyPageOptions StudyPage_OptionColumns(QGroupBox *options, QVBoxLayout *optionsLayout);

// A slider with the label that shows its value, side by side; indent moves it in under
// the option that switches it on.
struct StudySliderRow {
    QWidget *row = nullptr;
    QSlider *slider = nullptr;
    QLabel *label = nullptr;
};
StudySliderRow StudyPage_SliderRow(QWidget *parent, int sliderIndex, int labelIndex, int min, int max,
                                   int indent);

// A label of the help frame: one numbered step, wrapped.
QLabel *StudyPage_HelpLabel(QWidget *parent, int index);
