#include "trainer/study/widgets/frmResult.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/ui/FreshKeyGuard.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/study/LearningRecords.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *plainLabel(QWidget *parent, const QString &name) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The trend graph

ResultsTrendGraph::ResultsTrendGraph(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picScreen"));
    setFixedSize(sizeHint());
}

QSize ResultsTrendGraph::sizeHint() const { return {Twips_ToPixels(kTrendWidth), Twips_ToPixels(kTrendHeight)}; }

void ResultsTrendGraph::setTrend(const TrendGeometry &trend, int timeFormatId) {
    m_trend = trend;
    m_timeFormat = timeFormatId;
    update();
}

void ResultsTrendGraph::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // The geometry is in twips on a picture of kTrendWidth x kTrendHeight.
    const qreal sx = qreal(width()) / kTrendWidth;
    const qreal sy = qreal(height()) / kTrendHeight;
    auto point = [&](int x, int y) { return QPointF(x * sx, y * sy); };

    // A light grid at every 25 %.
    p.setPen(QPen(QColor(225, 228, 235), 1));
    for (int v = 0; v <= 100; v += 25)
        p.drawLine(point(kTrendLeft, Trend_Y(v)), point(kTrendWidth, Trend_Y(v)));

    QFont font = p.font();
    font.setPixelSize(Pixels_Scaled(10));
    p.setFont(font);
    const QFontMetrics fm(font);
    auto drawText = [&](const TrendText &t, const QColor &colour) {
        p.setPen(colour);
        const QPointF topLeft = point(t.x, t.y);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), t.text);
    };

    if (m_trend.averageVisible) {
        p.setPen(QPen(QColor(255, 0, 0), 1));
        const TrendLine &a = m_trend.averageLine;
        p.drawLine(point(a.x1, a.y1), point(a.x2, a.y2));
        drawText(m_trend.averageText, QColor(255, 0, 0));
    }
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const TrendLine &l : m_trend.lines)
        p.drawLine(point(l.x1, l.y1), point(l.x2, l.y2));
    for (const TrendText &d : m_trend.dates) {
        TrendText shown = d;
        shown.text = Date_Localize(d.text, 2, m_timeFormat);
        drawText(shown, Qt::black);
    }
    drawText(m_trend.zeroText, QColor(60, 60, 60));
    drawText(m_trend.hundredText, QColor(60, 60, 60));
    p.setPen(QColor(120, 120, 130));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---------------------------------------------------------------------------------------
// The percentage bar

ResultsPercentBar::ResultsPercentBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PBTendenz"));
    setMinimumHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ResultsPercentBar::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
    update();
}

int ResultsPercentBar::filledWidth() const {
    return static_cast<int>(static_cast<long long>(m_percent) * std::max(0, width() - 2) / 100);
}

void ResultsPercentBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 0, 0));
    p.fillRect(QRect(1, 1, filledWidth(), height() - 2), QColor(0, 192, 0));
    p.setPen(QColor(60, 60, 60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------------------
// The window

frmResult::frmResult(Trainer &trainer, StudyResultData data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_trainer(trainer), m_data(std::move(data)) {
    Controls_Build();
}

frmResult::frmResult(Trainer &trainer, const QString &folderPath, const QString &fileName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_trainer(trainer), m_storedTrend(true), m_folderPath(folderPath), m_fileName(fileName) {
    Controls_Build();
}

void frmResult::Controls_Build() {
    setObjectName(QStringLiteral("frmResult"));
    setModal(true);
    // The Enter that ended the test is still held when the window opens: only a key
    // pressed afresh may close it.
    new FreshKeyGuard(this);
    auto *layout = new QVBoxLayout(this);
    const int margin = Twips_ToPixels(240);
    layout->setContentsMargins(margin, Twips_ToPixels(150), margin, margin);
    layout->setSpacing(Twips_ToPixels(120));

    auto *title = plainLabel(this, QStringLiteral("lblCaption"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(Points_Scaled(15));
    titleFont.setBold(true);
    title->setFont(titleFont);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(titlePalette);
    layout->addWidget(title);

    // Frame(0): the figures of this result.
    Frame[0] = new QGroupBox(this);
    Frame[0]->setObjectName(QStringLiteral("Frame_0"));
    auto *grid = new QGridLayout(Frame[0]);
    grid->setHorizontalSpacing(Twips_ToPixels(180));
    grid->setVerticalSpacing(Twips_ToPixels(60));
    for (int i = 0; i < 6; ++i) {
        lblLabel[i] = plainLabel(Frame[0], QStringLiteral("lblLabel_") + QString::number(i));
        grid->addWidget(lblLabel[i], i / 2, i % 2);
    }
    QFont bold = lblLabel[1]->font();
    bold.setBold(true);
    lblLabel[1]->setFont(bold);
    lblLabel[3]->setFont(bold);
    lblLabel[5]->setFont(bold);
    lblLabel[5]->setWordWrap(true);
    grid->setColumnStretch(1, 1);
    auto *barRow = new QHBoxLayout;
    m_bar = new ResultsPercentBar(Frame[0]);
    barRow->addWidget(m_bar, 1);
    lblTendenz = plainLabel(Frame[0], QStringLiteral("lblTendenz_0"));
    QFont big = lblTendenz->font();
    big.setPointSizeF(Points_Scaled(14));
    big.setBold(true);
    lblTendenz->setFont(big);
    lblTendenz->setMinimumWidth(Twips_ToPixels(900));
    lblTendenz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    barRow->addWidget(lblTendenz);
    grid->addLayout(barRow, 3, 0, 1, 2);
    lblDate = plainLabel(Frame[0], QStringLiteral("lblDate"));
    lblDate->setAlignment(Qt::AlignRight);
    grid->addWidget(lblDate, 4, 0, 1, 2);
    lblNotKept = plainLabel(Frame[0], QStringLiteral("lblNotKept"));
    lblNotKept->setWordWrap(true);
    QPalette warning = lblNotKept->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    lblNotKept->setPalette(warning);
    lblNotKept->hide();
    grid->addWidget(lblNotKept, 5, 0, 1, 2);
    layout->addWidget(Frame[0]);

    // Frame(1): the trend of the last results.
    Frame[1] = new QGroupBox(this);
    Frame[1]->setObjectName(QStringLiteral("Frame_1"));
    auto *trend = new QHBoxLayout(Frame[1]);
    picScreen = new ResultsTrendGraph(Frame[1]);
    trend->addWidget(picScreen, 0, Qt::AlignCenter);
    layout->addWidget(Frame[1]);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdAction = new QPushButton(this);
    cmdAction->setObjectName(QStringLiteral("cmdAction"));
    cmdAction->setMinimumWidth(Twips_ToPixels(1500));
    cmdAction->setDefault(true);
    cmdAction->setAutoDefault(true);
    connect(cmdAction, &QPushButton::clicked, this, [this] { cmdAction_Click(); });
    buttons->addWidget(cmdAction);
    layout->addLayout(buttons);

    // The group boxes sit on white panels over the background.
    for (QGroupBox *box : Frame) {
        box->setAutoFillBackground(true);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, QColor(250, 251, 254));
        box->setPalette(pal);
    }
    setFixedWidth(Twips_ToPixels(kTrendWidth) + 2 * margin + Twips_ToPixels(400));

    title->setText(LangText(750));
    setWindowTitle(LangText(750));
    lblLabel[0]->setText(LangText(752));
    lblLabel[2]->setText(LangText(753));
    lblLabel[4]->setText(LangText(754));
    Frame[1]->setTitle(LangText(755));
    cmdAction->setText(LangText(756));
}

ResultsContext frmResult::context() {
    ResultsContext c;
    c.dataRoot = m_trainer.app.DataRoot;
    if (m_trainer.isLoggedIn())
        c.userDir = Users_UserDir(m_trainer.app, m_trainer.currentUser().Name);
    c.now = m_now;
    return c;
}

void frmResult::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_started)
        return; // activated again (after a message): nothing is stored twice
    m_started = true;
    GUI_Initialize();
}

void frmResult::GUI_Initialize() {
    if (!m_now.isValid())
        m_now = QDateTime::currentDateTime();
    if (!m_storedTrend)
        GUI_PrintResults(); // before the window takes its size: the texts shown decide it
    adjustSize();
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->geometry().center());
        move(frame.topLeft());
    }
    if (m_storedTrend) {
        // The window may close at once: after its event loop runs.
        QTimer::singleShot(0, this, [this] { GUI_PrintResultsWithoutSavingNew(); });
    }
}

void frmResult::GUI_PrintResults() {
    ResultsWrites writes;
    const ResultsView view = Results_PrintResults(m_trainer.session.StudiedUnit, m_data.totalCount,
                                                  m_data.rightCount, context(), m_trainer.session.Records, &writes);
    Frame[0]->setTitle(StudyText_Join(view.caption));
    lblLabel[1]->setText(QString::number(view.totalCount));
    lblLabel[3]->setText(QString::number(view.rightCount));
    lblLabel[5]->setText(LangText(view.gradeText));
    m_bar->setPercent(view.percent);
    lblTendenz->setText(view.percentText);
    lblDate->setText(Date_Localize(view.date, 1, m_trainer.app.TimeFormatID));
    picScreen->setTrend(view.trend, m_trainer.app.TimeFormatID);
    lblNotKept->setText(view.notKeptText ? LangText(view.notKeptText) : QString());
    lblNotKept->setVisible(view.notKeptText != 0);
}

void frmResult::GUI_PrintResultsWithoutSavingNew() {
    const StoredTrendView view =
        Results_PrintResultsWithoutSavingNew(m_folderPath, m_fileName, m_trainer.session.Records.records());
    if (!view.found) {
        hide();
        Message_Show(MessageIcon::Warning, LangText(757));
        m_closing = true;
        done(QDialog::Rejected);
        return;
    }
    Frame[0]->setTitle(StudyText_Join(view.caption));
    for (QLabel *label : lblLabel)
        label->hide();
    m_bar->setPercent(view.percent);
    lblTendenz->setText(view.percentText);
    lblDate->setText(Date_Localize(view.date, 1, m_trainer.app.TimeFormatID));
    picScreen->setTrend(view.trend, m_trainer.app.TimeFormatID);
}

void frmResult::cmdAction_Click() {
    if (m_closing)
        return;
    m_closing = true;
    if (!m_storedTrend && m_started)
        m_next = Results_Close(m_trainer.session.StudiedUnit, m_data.unknown, m_trainer.session.TestUnits,
                               context(), m_trainer.session.Records);
    accept();
}

void frmResult::reject() {
    // Escape and the window's close go the way of the close button.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    cmdAction_Click();
}

void frmResult::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        cmdAction_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmResult::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    cmdAction_Click();
}

void frmResult::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // Two backgrounds: the German pack gets the warm one, every other pack the blue one.
    const bool german = Language_IsGermanPack(m_trainer.app.LangPack);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    if (german) {
        g.setColorAt(0, QColor(120, 40, 30));
        g.setColorAt(1, QColor(190, 120, 30));
    } else {
        g.setColorAt(0, QColor(24, 50, 100));
        g.setColorAt(1, QColor(40, 100, 150));
    }
    p.fillRect(rect(), g);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
