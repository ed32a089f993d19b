#include "trainer/ui/widgets/TourPanel.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/WindowLook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Design sizes in twips.
constexpr int PanelWidth = 8470;
constexpr int PanelHeight = 1380;
constexpr int ButtonWidth = 1500;

QPushButton *tourButton(QWidget *parent, const QString &name) {
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(Twips_ToPixels(ButtonWidth));
    return button;
}

} // namespace

TourPanel::TourPanel(Trainer &trainer, QWidget *parent) : QFrame(parent), m_trainer(trainer) {
    setObjectName(QStringLiteral("picTour"));
    setFrameShape(QFrame::Box);
    setFixedSize(Twips_ToPixels(PanelWidth), Twips_ToPixels(PanelHeight));
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(255, 250, 225));
    gradient.setColorAt(1, QColor(245, 232, 180));
    fillBackground(this, gradient);
    setTextColour(this, Qt::black);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *content = new QVBoxLayout;
    txtTour = new QPlainTextEdit(this);
    txtTour->setObjectName(QStringLiteral("txtTour"));
    txtTour->setReadOnly(true);
    txtTour->setFocusPolicy(Qt::NoFocus);
    txtTour->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lblTourCaption = plainLabel(this, QStringLiteral("lblTourCaption"));
    QFont captionFont = lblTourCaption->font();
    captionFont.setBold(true);
    lblTourCaption->setFont(captionFont);
    cmbTourChapters = new QComboBox(this);
    cmbTourChapters->setObjectName(QStringLiteral("cmbTourChapters"));
    cmbTourChapters->setFocusPolicy(Qt::NoFocus);
    content->addWidget(txtTour, 1);
    content->addWidget(lblTourCaption);
    content->addWidget(cmbTourChapters);
    content->addStretch();
    layout->addLayout(content, 1);

    auto *buttons = new QVBoxLayout;
    cmdTour[0] = tourButton(this, QStringLiteral("cmdTour_0"));
    cmdTour[1] = tourButton(this, QStringLiteral("cmdTour_1"));
    cmdTourClose = tourButton(this, QStringLiteral("cmdTourClose"));
    for (QPushButton *button : {cmdTour[0], cmdTour[1], cmdTourClose})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(cmdTour[0], &QPushButton::clicked, this, [this] { Tour_Step(true); });
    connect(cmdTour[1], &QPushButton::clicked, this, [this] { Tour_Step(false); });
    connect(cmdTourClose, &QPushButton::clicked, this, [this] { Tour_Quit(); });
    connect(cmbTourChapters, &QComboBox::activated, this, [this](int chapter) {
        m_tour.chooseChapter(chapter);
        Tour_LoadChapter();
    });
    hide();
}

void TourPanel::Tour_Place() {
    // At the bottom, over the key bar's row and the lowest part of the page, it leaves the
    // pages' caption bars and the editor's toolbar free, whatever the scale factor.
    if (QWidget *area = parentWidget())
        move(qMax(0, (area->width() - width()) / 2), qMax(0, area->height() - height()));
}

void TourPanel::Tour_Start() {
    m_tour.start();
    Tour_Place();
    Tour_LoadChapter();
    show();
    raise();
}

void TourPanel::Tour_Hide() {
    m_tour.start();
    hide();
}

bool TourPanel::Tour_Quit() {
    const MessageAnswer answer = Message_Ask(MessageIcon::Question, LangText(1086), m_trainer.app.ProgramTitle,
                                             MessageButtons::YesNoCancel);
    if (answer != MessageAnswer::Yes && answer != MessageAnswer::No)
        return false;
    if (m_trainer.isLoggedIn()) {
        m_trainer.currentUser().ShowTour = answer == MessageAnswer::Yes;
        if (m_settingChanged)
            m_settingChanged();
    }
    Tour_Hide();
    return true;
}

void TourPanel::Tour_Step(bool forward) {
    if (forward)
        m_tour.next();
    else
        m_tour.back();
    Tour_LoadChapter();
    if (m_afterStep)
        m_afterStep();
}

// Shows the step the tour is at: its text with continue, or the chapter list.
void TourPanel::Tour_LoadChapter() {
    const TourView &view = m_tour.view();
    txtTour->setVisible(!view.chapterList);
    cmdTour[0]->setVisible(!view.chapterList);
    lblTourCaption->setVisible(view.chapterList);
    cmbTourChapters->setVisible(view.chapterList);
    cmdTour[1]->setEnabled(view.backEnabled);
    if (view.chapterList) {
        cmbTourChapters->clear();
        for (int chapter = 0; chapter < GuidedTour::ChapterCount; ++chapter)
            cmbTourChapters->addItem(LangText(GuidedTour::chapterTextNo(chapter)));
        cmbTourChapters->setCurrentIndex(-1);
        setPlainLabel(lblTourCaption, LangText(1087));
    } else {
        txtTour->setPlainText(LangText(view.textNo));
    }
}

void TourPanel::Texts_Apply() {
    cmdTour[0]->setText(LangText(1083));
    cmdTour[1]->setText(LangText(1084));
    cmdTourClose->setText(LangText(1085));
    Tour_LoadChapter();
}
