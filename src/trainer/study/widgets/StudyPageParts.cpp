#include "trainer/study/widgets/StudyPageParts.h"

#include "shared/lang/LangTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

QGroupBox *StudyPage_Frame(QWidget *parent, const QString &objectName, QVBoxLayout *&layout) {
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(objectName);
    layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->setSpacing(1);
    return frame;
}

StudySliderRow StudyPage_SliderRow(QWidget *parent, int sliderIndex, int labelIndex, int min, int max,
                                   int indent) {
    StudySliderRow r;
    r.row = new QWidget(parent);
    auto *layout = new QHBoxLayout(r.row);
    layout->setContentsMargins(indent, 0, 0, 0);
    layout->setSpacing(8);
    r.slider = new QSlider(Qt::Horizontal, r.row);
    r.slider->setObjectName(QStringLiteral("Slider_") + QString::number(sliderIndex));
    r.slider->setRange(min, max);
    r.slider->setSingleStep(1);
    r.slider->setPageStep(std::max(1, (max - min) / 10));
    r.slider->setMinimumWidth(80);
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
