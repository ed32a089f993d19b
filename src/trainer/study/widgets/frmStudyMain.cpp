#include "trainer/study/widgets/frmStudyMain.h"

#include "shared/errors/Messages.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/FreshKeyGuard.h"
#include "shared/ui/Twips.h"
#include "shared/ui/UserFont.h"
#include "trainer/manager/StudyChoice.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/startup/Trainer.h"
#include "trainer/study/widgets/frmResult.h"
#include "trainer/study/widgets/StudyWindowParts.h"
#include "trainer/units/widgets/TypedKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QColor qColour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

void setTextColour(QWidget *widget, const QColor &colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    widget->setPalette(pal);
}

void fillBackground(QWidget *widget, const QColor &colour, bool base = false) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    if (base)
        pal.setColor(QPalette::Base, colour);
    widget->setPalette(pal);
}

QLabel *plainLabel(QWidget *parent, const QString &name) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Indexes into UserSettings::Fonts.
enum { FontForeign = 0, FontNative = 1, FontPronunciation = 2, FontAnnotation = 3 };

constexpr int kPictureSize = 40;

} // namespace

frmStudyMain::frmStudyMain(Trainer &trainer, VocTable &table, QWidget *parent, StudyRandom *random)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_trainer(trainer), m_table(table), m_random(random) {
    setObjectName(QStringLiteral("frmStudyMain"));
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    if (!m_random) {
        m_ownRandom = std::make_unique<StudyRandom_System>();
        m_random = m_ownRandom.get();
    }
    TimerStudy.setInterval(1000);
    TimerRemark.setInterval(600);
    connect(&TimerStudy, &QTimer::timeout, this, [this] { act([this] { m_session->tick(); }); });
    connect(&TimerRemark, &QTimer::timeout, this, [this] { act([this] { m_session->remarkTick(); }); });
    // Opened by Enter on a page, the window takes keys only once one is pressed afresh.
    m_keyGuard = new FreshKeyGuard(this);
    Controls_Build();
    Session_Create();
    // Full screen; the size is set as well for desktops without a window manager.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

frmStudyMain::~frmStudyMain() = default;

void frmStudyMain::Controls_Build() {
    fillBackground(this, QColor(26, 52, 96));

    auto *outer = new QVBoxLayout(this);
    m_outerLayout = outer;
    // The window keeps the screen's size: what it holds is fitted into it, and a long
    // intro text scrolls in its box instead of making the window taller than the screen.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->setContentsMargins(12, Twips_ToPixels(450), 12, Twips_ToPixels(600));
    auto *centre = new QHBoxLayout;
    outer->addLayout(centre, 1);
    centre->addStretch(1);
    picCardArea = new QWidget(this);
    picCardArea->setObjectName(QStringLiteral("picCardArea"));
    centre->addWidget(picCardArea);
    centre->addStretch(1);

    auto *column = new QVBoxLayout(picCardArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Twips_ToPixels(120));

    // The three bars with their labels.
    auto *bars = new QGridLayout;
    bars->setHorizontalSpacing(Pixels_Scaled(10));
    bars->setVerticalSpacing(Pixels_Scaled(4));
    const QColor barColours[3] = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(0, 128, 128)};
    for (int i = 0; i < 3; ++i) {
        lblProgBar[i] = plainLabel(picCardArea, QStringLiteral("lblProgBar_") + QString::number(i));
        setTextColour(lblProgBar[i], Qt::white);
        picProgBar[i] = new StudyBar(barColours[i], picCardArea);
        picProgBar[i]->setObjectName(QStringLiteral("picProgBar_") + QString::number(i));
        lblProgBar[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        bars->addWidget(lblProgBar[i], i, 0);
        bars->addWidget(picProgBar[i], i, 1);
    }
    // Beside the progress bar during the repetition: how many questions are left.
    lblRepeatLeft = plainLabel(picCardArea, QStringLiteral("lblRepeatLeft"));
    setTextColour(lblRepeatLeft, Qt::white);
    lblRepeatLeft->hide();
    bars->addWidget(lblRepeatLeft, 0, 2);
    bars->setColumnStretch(1, 1);
    column->addLayout(bars);

    // The card with the question, the solution and the pronunciation.
    picCard = new QFrame(picCardArea);
    picCard->setObjectName(QStringLiteral("picCard"));
    fillBackground(picCard, QColor(255, 253, 244));
    static_cast<QFrame *>(picCard)->setFrameShape(QFrame::Box);
    auto *card = new QVBoxLayout(picCard);
    card->setContentsMargins(Twips_ToPixels(240), Twips_ToPixels(150), Twips_ToPixels(240), Twips_ToPixels(150));
    card->setSpacing(Twips_ToPixels(90));
    for (int i = 0; i < 3; ++i) {
        LBLCard[i] = plainLabel(picCard, QStringLiteral("LBLCard_") + QString::number(i));
        LBLCard[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        LBLCard[i]->setWordWrap(true);
        setTextColour(LBLCard[i], i == 0 ? QColor(20, 30, 60) : i == 1 ? QColor(10, 70, 30) : QColor(90, 60, 20));
        LBLCard[i]->setTextInteractionFlags(Qt::NoTextInteraction);
        if (i < 2) {
            cardScroll[i] = new QScrollArea(picCard);
            cardScroll[i]->setObjectName(QStringLiteral("ScrollBar_") + QString::number(i));
            cardScroll[i]->setFrameShape(QFrame::NoFrame);
            cardScroll[i]->setWidgetResizable(true);
            cardScroll[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            cardScroll[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            cardScroll[i]->setFocusPolicy(Qt::NoFocus);
            cardScroll[i]->verticalScrollBar()->setSingleStep(std::max(1, Twips_ToPixels(50)));
            cardScroll[i]->setWidget(LBLCard[i]);
            fillBackground(cardScroll[i]->viewport(), QColor(255, 253, 244));
            fillBackground(LBLCard[i], QColor(255, 253, 244));
            card->addWidget(cardScroll[i]);
        } else {
            LBLCard[i]->setMinimumHeight(LBLCard[i]->fontMetrics().lineSpacing() + 4);
            card->addWidget(LBLCard[i]);
        }
        if (i < 2) {
            auto *line = new QFrame(picCard);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            line->setObjectName(QStringLiteral("cardSeparator_") + QString::number(i));
            cardSeparator[i] = line;
            card->addWidget(line);
        }
    }
    imgRepeat = new QLabel(picCard);
    imgRepeat->setObjectName(QStringLiteral("imgRepeat"));
    imgRepeat->setPixmap(StudyArt_Picture(StudyArt::Repeat, QSize(Pixels_Scaled(30), Pixels_Scaled(30))));
    imgRepeat->setFixedSize(Pixels_Scaled(30), Pixels_Scaled(30));
    imgRepeat->move(Pixels_Scaled(6), Pixels_Scaled(6));
    imgRepeat->hide();
    column->addWidget(picCard);

    // The intro panel (shown in place of the card).
    picUserIntro = new QFrame(picCardArea);
    picUserIntro->setObjectName(QStringLiteral("picUserIntro"));
    fillBackground(picUserIntro, QColor(240, 244, 252));
    static_cast<QFrame *>(picUserIntro)->setFrameShape(QFrame::Box);
    auto *intro = new QVBoxLayout(picUserIntro);
    intro->setContentsMargins(Twips_ToPixels(240), Twips_ToPixels(180), Twips_ToPixels(240), Twips_ToPixels(180));
    lblUserInfo = plainLabel(picUserIntro, QStringLiteral("lblUserInfo"));
    QFont introFont = lblUserInfo->font();
    introFont.setBold(true);
    introFont.setPointSizeF(Points_Scaled(12));
    lblUserInfo->setFont(introFont);
    setTextColour(lblUserInfo, QColor(20, 40, 90));
    intro->addWidget(lblUserInfo);
    txtUserInfo = new QPlainTextEdit(picUserIntro);
    txtUserInfo->setObjectName(QStringLiteral("txtUserInfo"));
    txtUserInfo->setReadOnly(true);
    txtUserInfo->setFocusPolicy(Qt::NoFocus);
    txtUserInfo->setMinimumHeight(Twips_ToPixels(2400));
    intro->addWidget(txtUserInfo);
    auto *introButtons = new QHBoxLayout;
    introButtons->addStretch(1);
    cmdStart = new QPushButton(picUserIntro);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setMinimumWidth(Twips_ToPixels(1500));
    cmdStart->setAutoDefault(true);
    connect(cmdStart, &QPushButton::clicked, this, [this] { act([this] { m_session->introStart(); }); });
    introButtons->addWidget(cmdStart);
    intro->addLayout(introButtons);
    picUserIntro->hide();
    column->addWidget(picUserIntro);

    // The answer row: several-meanings picture, input box, pad button, result picture.
    auto *answerRow = new QHBoxLayout;
    answerRow->setSpacing(Pixels_Scaled(8));
    imgSeveralMeanings = new QLabel(picCardArea);
    imgSeveralMeanings->setObjectName(QStringLiteral("imgSeveralMeanings"));
    const QSize pictureSize(Pixels_Scaled(kPictureSize), Pixels_Scaled(kPictureSize));
    imgSeveralMeanings->setPixmap(StudyArt_Picture(StudyArt::SeveralMeanings, pictureSize));
    imgSeveralMeanings->setFixedSize(pictureSize);
    QSizePolicy keep = imgSeveralMeanings->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    imgSeveralMeanings->setSizePolicy(keep);
    imgSeveralMeanings->hide();
    answerRow->addWidget(imgSeveralMeanings);
    TXTTrans = new StudyInputBox(picCardArea);
    TXTTrans->setObjectName(QStringLiteral("TXTTrans"));
    fillBackground(TXTTrans, Qt::white, true);
    connect(TXTTrans, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_session)
            m_session->setInput(text);
    });
    connect(TXTTrans, &StudyInputBox::enterPressed, this, [this] { act([this] { m_session->enter(); }); });
    connect(TXTTrans, &StudyInputBox::refused, this, [this] { beep(); });
    answerRow->addWidget(TXTTrans, 1);
    cmdPad = new QToolButton(picCardArea);
    cmdPad->setObjectName(QStringLiteral("cmdPad"));
    cmdPad->setText(QStringLiteral("À…"));
    cmdPad->setFocusPolicy(Qt::NoFocus);
    cmdPad->setFixedHeight(Pixels_Scaled(30));
    connect(cmdPad, &QToolButton::clicked, this, [this] {
        act([this] { m_session->togglePad(); });
        if (TXTTrans->isEnabled())
            TXTTrans->setFocus();
    });
    answerRow->addWidget(cmdPad);
    IMGResult = new QLabel(picCardArea);
    IMGResult->setObjectName(QStringLiteral("IMGResult"));
    IMGResult->setFixedSize(pictureSize);
    answerRow->addWidget(IMGResult);
    column->addLayout(answerRow);

    picKeys = new StudyKeyPad(picCardArea);
    connect(picKeys, &StudyKeyPad::characterClicked, this, [this](const QString &c) {
        if (!m_session || !m_session->padInsertAllowed() || !TXTTrans->isEnabled())
            return;
        TXTTrans->insertFiltered(c);
        TXTTrans->setFocus();
    });
    picKeys->hide();
    column->addWidget(picKeys, 0, Qt::AlignHCenter);

    // The manual test buttons (in place of the input box).
    picManual = new QWidget(picCardArea);
    picManual->setObjectName(QStringLiteral("picManual"));
    auto *manual = new QHBoxLayout(picManual);
    manual->setContentsMargins(0, 0, 0, 0);
    manual->addStretch(1);
    const StudyArt manualArt[3] = {StudyArt::ManualShow, StudyArt::ManualKnown, StudyArt::ManualNotKnown};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QToolButton(picManual);
        b->setObjectName(QStringLiteral("btnManualTest_") + QString::number(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        const QSize size(120, 44);
        b->setIcon(QIcon(StudyArt_Picture(manualArt[i], size)));
        b->setIconSize(size);
        setTextColour(b, Qt::white);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, Qt::white);
        b->setPalette(pal);
        // The picture swaps while the button is held down.
        connect(b, &QToolButton::pressed, b, [b, art = manualArt[i], size] {
            b->setIcon(QIcon(StudyArt_Picture(art, size, true)));
        });
        connect(b, &QToolButton::released, b, [b, art = manualArt[i], size] {
            b->setIcon(QIcon(StudyArt_Picture(art, size, false)));
        });
        btnManualTest[i] = b;
        manual->addWidget(b);
    }
    manual->addStretch(1);
    connect(btnManualTest[0], &QToolButton::clicked, this, [this] { act([this] { m_session->manualShow(); }); });
    connect(btnManualTest[1], &QToolButton::clicked, this, [this] { act([this] { m_session->manualKnown(); }); });
    connect(btnManualTest[2], &QToolButton::clicked, this, [this] { act([this] { m_session->manualNotKnown(); }); });
    picManual->hide();
    column->addWidget(picManual);

    // The status line: two lines on a dark strip.
    lblStatus = plainLabel(picCardArea, QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setMargin(6);
    fillBackground(lblStatus, qColour(kStudyStatusPanel));
    lblStatus->setMinimumHeight(Twips_ToPixels(900));
    column->addWidget(lblStatus);

    // The annotation box with its picture.
    picComment = new QWidget(picCardArea);
    picComment->setObjectName(QStringLiteral("picComment"));
    auto *comment = new QHBoxLayout(picComment);
    comment->setContentsMargins(0, 0, 0, 0);
    IMGComment = new QLabel(picComment);
    IMGComment->setObjectName(QStringLiteral("IMGComment"));
    IMGComment->setPixmap(StudyArt_Picture(StudyArt::Comment, QSize(Pixels_Scaled(32), Pixels_Scaled(32))));
    IMGComment->setFixedSize(Pixels_Scaled(32), Pixels_Scaled(32));
    comment->addWidget(IMGComment, 0, Qt::AlignTop);
    TXTComment = new QPlainTextEdit(picComment);
    TXTComment->setObjectName(QStringLiteral("TXTComment"));
    TXTComment->setReadOnly(true);
    TXTComment->setFocusPolicy(Qt::NoFocus);
    TXTComment->setFixedHeight(Twips_ToPixels(1100));
    fillBackground(TXTComment, QColor(255, 250, 225), true);
    comment->addWidget(TXTComment, 1);
    picComment->hide();
    column->addWidget(picComment);

    column->addStretch(1);

    // The key-help bar at the bottom and the unit's name at the top right.
    picButtonBar = new QWidget(this);
    picButtonBar->setObjectName(QStringLiteral("picButtonBar"));
    fillBackground(picButtonBar, Qt::black);
    auto *keyBar = new QHBoxLayout(picButtonBar);
    keyBar->setContentsMargins(Pixels_Scaled(8), Pixels_Scaled(3), Pixels_Scaled(8), Pixels_Scaled(3));
    keyBar->setSpacing(Pixels_Scaled(14));
    const char *keys[4] = {"Enter", "F1", "F2", "Esc"};
    for (int i = 0; i < 4; ++i) {
        keyHelpItem[i] = new QWidget(picButtonBar);
        auto *item = new QHBoxLayout(keyHelpItem[i]);
        item->setContentsMargins(0, 0, 0, 0);
        item->setSpacing(Pixels_Scaled(5));
        auto *cap = new QLabel(keyHelpItem[i]);
        cap->setPixmap(StudyArt_KeyCap(QString::fromLatin1(keys[i]), QSize(Pixels_Scaled(i == 0 ? 44 : 30), Pixels_Scaled(20))));
        item->addWidget(cap);
        lblKeyHelp[i] = plainLabel(keyHelpItem[i], QStringLiteral("lblKeyHelp_") + QString::number(i));
        setTextColour(lblKeyHelp[i], Qt::white);
        QFont f = lblKeyHelp[i]->font();
        f.setBold(true);
        lblKeyHelp[i]->setFont(f);
        item->addWidget(lblKeyHelp[i]);
        keyBar->addWidget(keyHelpItem[i]);
    }
    picButtonBar->hide();

    lblUnitFileName = plainLabel(this, QStringLiteral("lblUnitFileName"));
    lblUnitFileName->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(lblUnitFileName, QColor(200, 212, 235));
}

// ---------------------------------------------------------------------------------------

template <class F>
void frmStudyMain::act(F &&call) {
    if (!m_session)
        return;
    call();
    Screen_Show();
}

void frmStudyMain::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (QScreen *s = screen())
        setGeometry(s->geometry());
    if (m_started)
        return; // activated again (after a message box): the session runs on
    m_started = true;
    TypedKeys_Composition().reset(); // no accent armed elsewhere carries into the answers
    m_closeAllowed = false;
    // Once the window has been drawn, so that the status texts of the preparation can be
    // seen, and after its event loop runs, so that a session ending at once can close it.
    // A window the system never lets draw starts a little later all the same.
    m_startPending = true;
    QTimer::singleShot(500, this, [this] { Study_StartPending(); });
}

void frmStudyMain::Study_StartPending() {
    if (!m_startPending || !m_started)
        return;
    m_startPending = false;
    Study_Start();
}

void frmStudyMain::Session_Create() {
    const StudySettings &settings = m_trainer.session.Study;
    StudyFonts fonts;
    if (m_trainer.isLoggedIn()) {
        const UserSettings &user = m_trainer.currentUser();
        const QString defaultName = m_trainer.app.DefaultFont.Name;
        fonts.foreignIsDefault = user.Fonts[FontForeign].Name == defaultName;
        fonts.nativeIsDefault = user.Fonts[FontNative].Name == defaultName;
        fonts.pronunciationIsDefault = user.Fonts[FontPronunciation].Name == defaultName;
    }
    m_session = std::make_unique<StudySession>(settings, *m_random, static_cast<StudySessionPort &>(*this), fonts);
}

void frmStudyMain::Study_Start() {
    // A new opening with other options gets a new session.
    if (!(m_session->settings() == m_trainer.session.Study))
        Session_Create();
    GUI_Initialize();
    act([this] { m_session->start(m_table, m_trainer.session.StudiedUnit); });
}

void frmStudyMain::GUI_Initialize() {
    const StudySettings &settings = m_trainer.session.Study;
    const SessionState &state = m_trainer.session;
    QString fullPath;
    if (!state.StudiedUnit.FileName.isEmpty())
        fullPath = Path_FromDataRoot(state.StudiedUnit.FileName, m_trainer.app.DataRoot);
    else if (settings.isTest())
        fullPath = state.TestUnits.value(state.StudiedUnit.UnitIndex).Path;
    else
        fullPath = state.LearnUnitChoice.Path;
    const bool showKeyHelp = m_trainer.isLoggedIn() && m_trainer.currentUser().ButtonHelpActive;
    const int screenWidth = screen() ? screen()->geometry().width() : width();
    m_layout = Study_Layout(settings, screenWidth, showKeyHelp, fullPath, m_trainer.app.DataRoot);

    lblUnitFileName->setText(StudyText_Join(m_layout.unitLabel));
    lblProgBar[2]->setText(LangText(340));
    lblUserInfo->setText(LangText(363));
    cmdStart->setText(LangText(364));
    btnManualTest[0]->setText(LangText(365));
    btnManualTest[1]->setText(LangText(366));
    btnManualTest[2]->setText(LangText(367));
    cmdPad->setToolTip(LangText(301));
    picKeys->applyTexts();
    picKeys->hide();
    for (int i = 0; i < 4; ++i)
        lblKeyHelp[i]->setText(LangText(m_layout.keyHelpTexts.value(i)));
    keyHelpItem[0]->setVisible(m_layout.keyHelpEnterVisible);
    keyHelpItem[1]->setVisible(m_layout.keyHelpHintVisible);
    keyHelpItem[2]->setVisible(m_layout.keyHelpPadVisible);
    m_keyHelpShown = m_layout.keyHelpVisible;
    picButtonBar->setVisible(m_keyHelpShown);
    cardSeparator[1]->setVisible(m_layout.pronunciationLineVisible);
    LBLCard[2]->setVisible(m_layout.pronunciationLineVisible);
    picManual->setVisible(settings.isManualTest());
    TXTTrans->setBackspaceClears(!settings.isTest());
    lblStatus->clear();
    Settings_SetFont();
    Layout_Place();
    update();
}

void frmStudyMain::Settings_SetFont() {
    if (!m_trainer.isLoggedIn())
        return;
    const UserSettings &user = m_trainer.currentUser();
    const bool nativeAsked = m_trainer.session.Study.Direction == Direction_NativeToForeign;
    const QFont question = UserFont(user.Fonts[nativeAsked ? FontNative : FontForeign], user.BiggerFont);
    const QFont answer = UserFont(user.Fonts[nativeAsked ? FontForeign : FontNative], user.BiggerFont);
    LBLCard[0]->setFont(question);
    LBLCard[1]->setFont(answer);
    TXTTrans->setFont(answer);
    LBLCard[2]->setFont(UserFont(user.Fonts[FontPronunciation], user.BiggerFont));
    TXTComment->setFont(UserFont(user.Fonts[FontAnnotation], 0));
    LBLCard[2]->setMinimumHeight(QFontMetrics(LBLCard[2]->font()).lineSpacing() + 4);
    // Two lines of each card line are seen at once; more scroll.
    for (int i = 0; i < 2; ++i) {
        const int line = QFontMetrics(LBLCard[i]->font()).lineSpacing();
        cardScroll[i]->setFixedHeight(line * 2 + 8);
    }
}

void frmStudyMain::Layout_Place() {
    const int w = width();
    picCardArea->setFixedWidth(std::clamp(w * 7 / 10, std::min(w - Pixels_Scaled(24), Pixels_Scaled(560)), Pixels_Scaled(900)));
    // The card stays in its place whatever appears below it.
    m_outerLayout->setContentsMargins(Pixels_Scaled(12), std::max(Twips_ToPixels(450), height() / 8), Pixels_Scaled(12),
                                      Twips_ToPixels(600));
    lblUnitFileName->setGeometry(w / 2, Twips_ToPixels(30), w / 2 - Twips_ToPixels(30) - Pixels_Scaled(6), Pixels_Scaled(40));
    lblUnitFileName->raise();
    picButtonBar->adjustSize();
    picButtonBar->move((w - picButtonBar->width()) / 2, height() - picButtonBar->height() - Twips_ToPixels(120));
    picButtonBar->raise();
}

void frmStudyMain::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    Layout_Place();
}

void frmStudyMain::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    if (m_startPending)
        QTimer::singleShot(0, this, [this] { Study_StartPending(); });
    if (!m_layout.backgroundVisible)
        return;
    QPainter p(this);
    StudyArt_PaintBackground(p, rect());
}

void frmStudyMain::LBLCard_SetText(int line, const QString &text) {
    if (LBLCard[line]->text() == text)
        return;
    LBLCard[line]->setText(text);
    if (line < 2)
        cardScroll[line]->verticalScrollBar()->setValue(0);
}

void frmStudyMain::Status_PrintOut(const StudyStatusLine &status) {
    QFont font;
    if (status.font == StudyFont::Default || !m_trainer.isLoggedIn()) {
        font = QFont(m_trainer.app.DefaultFont.Name);
        font.setPointSizeF(Points_Scaled(12));
    } else {
        const int index = static_cast<int>(status.font) - 1; // foreign, native, pronunciation, annotation
        font = UserFont(m_trainer.currentUser().Fonts[std::clamp(index, 0, 3)], 2);
    }
    if (status.bold)
        font.setBold(true);
    lblStatus->setFont(font);
    setTextColour(lblStatus, qColour(StudyColour_Rgb(status.colour)));
    lblStatus->setText(StudyText_Join(status.text));
}

void frmStudyMain::Screen_Show() {
    if (!m_session)
        return;
    const StudyScreen &s = m_session->screen();
    const StudySettings &settings = m_session->settings();

    picUserIntro->setVisible(s.introVisible);
    picCard->setVisible(!s.introVisible);
    if (s.introVisible && txtUserInfo->toPlainText() != s.introText)
        txtUserInfo->setPlainText(s.introText);
    if (s.introVisible)
        cmdStart->setFocus();

    LBLCard_SetText(0, s.question);
    LBLCard_SetText(1, s.solution);
    LBLCard_SetText(2, s.pronunciation);
    LBLCard[2]->setVisible(s.pronunciationVisible || (m_layout.pronunciationLineVisible && settings.isTest()));
    cardSeparator[1]->setVisible(LBLCard[2]->isVisibleTo(picCard));
    imgRepeat->setVisible(s.repeatVisible);
    imgRepeat->raise();
    lblRepeatLeft->setText(StudyText_Join(s.repeatLeft));
    lblRepeatLeft->setVisible(s.repeatVisible && !s.repeatLeft.isEmpty());

    m_shownPicture = s.picture;
    switch (s.picture) {
    case StudyPicture::Right: IMGResult->setPixmap(StudyArt_Picture(StudyArt::Right, IMGResult->size())); break;
    case StudyPicture::Wrong: IMGResult->setPixmap(StudyArt_Picture(StudyArt::Wrong, IMGResult->size())); break;
    case StudyPicture::None: IMGResult->clear(); break;
    }
    imgSeveralMeanings->setVisible(s.severalMeanings);

    TXTTrans->setVisible(s.inputVisible);
    IMGResult->setVisible(s.inputVisible || settings.isTest());
    cmdPad->setVisible(s.inputVisible && m_layout.keyHelpPadVisible);
    cmdPad->setEnabled(s.inputEnabled);
    if (TXTTrans->text() != s.inputText)
        TXTTrans->setText(s.inputText);
    TXTTrans->setEnabled(s.inputEnabled && !s.introVisible);
    setTextColour(TXTTrans, Qt::black);
    picKeys->setVisible(s.padVisible);

    picManual->setVisible(settings.isManualTest() && !s.introVisible);
    btnManualTest[0]->setVisible(s.manualShowVisible);
    btnManualTest[1]->setVisible(s.manualJudgeVisible);
    btnManualTest[2]->setVisible(s.manualJudgeVisible);

    const bool timeBar = s.timeBarVisible && m_layout.timeBarVisible;
    lblProgBar[2]->setVisible(timeBar);
    picProgBar[2]->setVisible(timeBar);
    picProgBar[2]->setPercent(s.timeBarPercent);

    lblProgBar[0]->setText(StudyText_Join(s.progressLabel));
    picProgBar[0]->setPercent(s.progressPercent);
    lblProgBar[1]->setText(StudyText_Join(s.successLabel));
    picProgBar[1]->setPercent(s.successPercent);
    lblProgBar[1]->setVisible(m_layout.successVisible);
    picProgBar[1]->setVisible(m_layout.successVisible);

    lblStatus->setVisible(m_layout.statusVisible || !s.notice.isEmpty());
    Status_PrintOut(s.status);
    if (!s.notice.isEmpty()) {
        const QString status = lblStatus->text();
        lblStatus->setText((status.isEmpty() ? status : status + u'\n') + StudyText_Join(s.notice));
    }

    picComment->setVisible(s.noteVisible);
    if (TXTComment->toPlainText() != s.note)
        TXTComment->setPlainText(s.note);

    // Keys go to the window while the input box takes nothing.
    if (!s.introVisible && (!TXTTrans->isVisible() || !TXTTrans->isEnabled()) && isVisible())
        setFocus();
}

// ---------------------------------------------------------------------------------------
// Keys and closing

void frmStudyMain::keyPressEvent(QKeyEvent *event) {
    if (!m_session) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        act([this] { m_session->enter(); });
        break;
    case Qt::Key_Escape:
        act([this] { m_session->escape(); });
        break;
    case Qt::Key_F1:
        act([this] { m_session->hint(); });
        break;
    case Qt::Key_F2:
        act([this] { m_session->togglePad(); });
        break;
    case Qt::Key_F3:
        KeyHelp_Toggle();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void frmStudyMain::KeyHelp_Toggle() {
    if (!m_layout.keyHelpToggleAllowed)
        return;
    m_keyHelpShown = !m_keyHelpShown;
    picButtonBar->setVisible(m_keyHelpShown);
    Layout_Place();
}

void frmStudyMain::reject() {
    // Escape, and every other way of closing, asks the session's quit question.
    if (m_closeAllowed) {
        QDialog::reject();
        return;
    }
    act([this] { m_session->escape(); });
}

void frmStudyMain::closeEvent(QCloseEvent *event) {
    if (m_closeAllowed || !m_session) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    act([this] { m_session->escape(); });
}

void frmStudyMain::done(int result) {
    TimerStudy.stop();
    TimerRemark.stop();
    m_started = false; // the next opening starts anew
    m_startPending = false;
    QDialog::done(result);
}

// ---------------------------------------------------------------------------------------
// What the session asks of the window

void frmStudyMain::beep() {
    ++m_beeps;
    QApplication::beep();
}

void frmStudyMain::input_Focus() {
    // The screen is drawn after the call; focus the box once it is enabled.
    QTimer::singleShot(0, this, [this] {
        if (TXTTrans->isVisible() && TXTTrans->isEnabled())
            TXTTrans->setFocus();
    });
}

bool frmStudyMain::askQuit() {
    return Message_Ask(MessageIcon::Question, LangText(356), QString(), MessageButtons::YesNoDefaultNo) ==
           MessageAnswer::Yes;
}

void frmStudyMain::message_Show(int textNo) { Message_Show(MessageIcon::Information, LangText(textNo)); }

void frmStudyMain::status_Show(int textNo) {
    // Drawn at once: the work that follows keeps the event loop from drawing it.
    Status_PrintOut(StudyStatusLine{textNo ? StudyText{StudyTextPart::text(textNo)} : StudyText{}});
    if (textNo)
        lblStatus->show();
    lblStatus->repaint();
}

void frmStudyMain::window_Close() {
    m_closeAllowed = true;
    done(QDialog::Accepted);
}

void frmStudyMain::results_Open() {
    // After the key or tick that ended the session has been handled.
    m_resultsOpen = true;
    QTimer::singleShot(0, this, [this] { Results_Show(); });
}

void frmStudyMain::Results_Show() {
    picButtonBar->hide();
    StudyResultData data;
    data.totalCount = m_session->totalCount();
    data.rightCount = m_session->rightCount();
    data.unknown = m_session->unknownWords();
    ResultsNext next;
    {
        frmResult results(m_trainer, std::move(data), this);
        results.exec();
        next = results.next();
    }
    m_resultsOpen = false;
    // The key that closed the results may still be held: the next unit of a series waits
    // for a fresh one.
    m_keyGuard->arm();
    if (!next.continueSeries) {
        window_Close();
        return;
    }
    // The series goes on with its next unit in this window.
    StudyChoice choice;
    choice.Unit = m_trainer.session.StudiedUnit;
    UnitOpeningContext context;
    context.DataRoot = m_trainer.app.DataRoot;
    context.UserName = m_trainer.isLoggedIn() ? m_trainer.currentUser().Name : QString();
    context.Study = &choice;
    // The loader's status text goes to this window's status line, which covers the main window's.
    struct LoadPort : UnitOpeningPort {
        frmStudyMain &window;
        explicit LoadPort(frmStudyMain &w) : window(w) {}
        void status_Show(int textNo) override { window.status_Show(textNo); }
    } port(*this);
    VocTable table = DataBase_New();
    if (Files_LoadUnitToArray(next.nextPath, LoadModeTestList, context, port, table) == UnitLoadStatus::Ok) {
        m_trainer.session.StudiedUnit.Info = choice.Unit.Info;
    } else {
        m_trainer.session.StudiedUnit.Info = UnitInfo{}; // nothing to ask: the session ends at once
    }
    m_table = std::move(table);
    GUI_Initialize();
    act([this] { m_session->start(m_table, m_trainer.session.StudiedUnit); });
}
