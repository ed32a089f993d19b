#include "trainer/study/widgets/StudyPageParts.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

QGroupBox *StudyPage_Frame(QWidget *parent, const QString &objectName, QVBoxLayout *&layout) {
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(objectName);
    layout = new QVBoxLayout(frame);
    layout->setContentsMargins(Pixels_Scaled(8), Pixels_Scaled(2), Pixels_Scaled(8), Pixels_Scaled(4));
    layout->setSpacing(1);
    return frame;
}

QComboBox *StudyPage_OptionSheetsList(QWidget *parent, const QString &objectName) {
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    return list;
}

QVBoxLayout *StudyPage_SetsAndStartColumn(QGroupBox *sets, QVBoxLayout *setsLayout, QComboBox *list,
                                          QPushButton *firstSetButton, QPushButton *secondSetButton,
                                          QGroupBox *begin, QVBoxLayout *beginLayout, QPushButton *tasks,
                                          QPushButton *start) {
    auto *column = new QVBoxLayout;
    column->setSpacing(Pixels_Scaled(4));
    setsLayout->addWidget(list);
    auto *setButtons = new QHBoxLayout;
    setButtons->setSpacing(Pixels_Scaled(6));
    setButtons->addWidget(firstSetButton);
    setButtons->addWidget(secondSetButton);
    setsLayout->addLayout(setButtons);
    column->addWidget(sets);

    auto *beginButtons = new QHBoxLayout;
    beginButtons->setSpacing(Pixels_Scaled(6));
    beginButtons->addWidget(tasks);
    beginButtons->addStretch(1);
    beginButtons->addWidget(start);
    start->setDefault(true);
    QFont startFont = start->font();
    startFont.setBold(true);
    start->setFont(startFont);
    beginLayout->addLayout(beginButtons);
    column->addWidget(begin);
    column->addStretch(1);
    return column;
}

bool StudyPage_Enter(QWidget *page, QPushButton *start, QKeyEvent *event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    event->accept();
    if (event->isAutoRepeat())
        return true;
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QPushButton *target = focused && focused != start && page->isAncestorOf(focused) ? focused : start;
    if (target->isEnabled() && target->isVisible())
        target->click();
    return true;
}

StudyPageOptions StudyPage_OptionColumns(QGroupBox *options, QVBoxLayout *optionsLayout) {
    options->setFlat(true);
    optionsLayout->setContentsMargins(0, Pixels_Scaled(2), 0, 0);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(Pixels_Scaled(8));
    optionsLayout->addLayout(columns, 1);
    StudyPageOptions result{options, new QVBoxLayout, new QVBoxLayout};
    result.left->setSpacing(Pixels_Scaled(3));
    result.right->setSpacing(Pixels_Scaled(3));
    columns->addLayout(result.left, 1);
    columns->addLayout(result.right, 1);
    return result;
}

StudySliderRow StudyPage_SliderRow(QWidget *parent, int sliderIndex, int labelIndex, int min, int max,
                                   int indent) {
    StudySliderRow r;
    r.row = new QWidget(parent);
    auto *layout = new QHBoxLayout(r.row);
    layout->setContentsMargins(indent, 0, 0, 0);
    layout->setSpacing(Pixels_Scaled(8));
    r.slider = new QSlider(Qt::Horizontal, r.row);
    r.slider->setObjectName(QStringLiteral("Slider_") + QString::number(sliderIndex));
    r.slider->setRange(min, max);
    r.slider->setSingleStep(1);
    r.slider->setPageStep(std::max(1, (max - min) / 10));
    r.slider->setMinimumWidth(Pixels_Scaled(80));
    r.label = new QLabel(r.row);
    r.label->setObjectName(QStringLiteral("lblLabel_") + QString::number(labelIndex));
    r.label->setTextFormat(Qt::PlainText);
    r.label->setMinimumWidth(r.label->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4);
    layout->addWidget(r.slider, 1);
    layout->addWidget(r.label);
    return r;
}

QLabel *StudyPage_HelpLabel(QWidget *parent, int index) {
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblhelp_") + QString::number(index));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
