#include "trainer/ui/widgets/frmHints.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"
#include "trainer/ui/widgets/WindowLook.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Design size in twips.
constexpr int WindowWidth = 5310;
constexpr int WindowHeight = 3810;

} // namespace

frmHints::frmHints(StudyRandom &random, bool showAtStart, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_hints(random) {
    setObjectName(QStringLiteral("frmHints"));
    setModal(true);
    setFixedSize(Twips_ToPixels(WindowWidth), Twips_ToPixels(WindowHeight));
    setWindowTitle(LangText(610));
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(30, 60, 110));
    gradient.setColorAt(1, QColor(10, 20, 40));
    fillBackground(this, gradient);
    setTextColour(this, Qt::white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    lblCaption = plainLabel(this, QStringLiteral("lblCaption"));
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(Points_Scaled(12));
    lblCaption->setFont(captionFont);
    setPlainLabel(lblCaption, LangText(610));
    layout->addWidget(lblCaption);

    txtHint = new QPlainTextEdit(this);
    txtHint->setObjectName(QStringLiteral("txtHint"));
    txtHint->setReadOnly(true);
    setTextColour(txtHint, Qt::black);
    layout->addWidget(txtHint, 1);

    lblLink = plainLabel(this, QStringLiteral("lblLink"));
    QFont linkFont = lblLink->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    setTextColour(lblLink, QColor(140, 190, 255));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);
    layout->addWidget(lblLink);

    chkCheck = new QCheckBox(this);
    chkCheck->setObjectName(QStringLiteral("chkCheck"));
    chkCheck->setText(LangText(613));
    chkCheck->setChecked(showAtStart);
    layout->addWidget(chkCheck);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    cmdAction[1] = new QPushButton(LangText(611), this);
    cmdAction[1]->setObjectName(QStringLiteral("cmdAction_1"));
    cmdAction[1]->setAutoDefault(false);
    cmdAction[0] = new QPushButton(LangText(612), this);
    cmdAction[0]->setObjectName(QStringLiteral("cmdAction_0"));
    cmdAction[0]->setDefault(true);
    row->addWidget(cmdAction[1]);
    row->addWidget(cmdAction[0]);
    layout->addLayout(row);

    connect(cmdAction[1], &QPushButton::clicked, this, [this] { Hint_Show(m_hints.showNext()); });
    connect(cmdAction[0], &QPushButton::clicked, this, &QDialog::accept);
    Hint_Show(m_hints.showRandom());
}

bool frmHints::showAtStart() const {
    return chkCheck->isChecked();
}

void frmHints::Hint_Show(int hint) {
    setPlainLabel(lblLink, LangText(HintPicker::linkTextNo(hint)));
    txtHint->setPlainText(LangText(HintPicker::textNo(hint)));
}

// A click on the link closes the window; the caller opens the page.
bool frmHints::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_linkChosen = m_hints.current();
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
