#include "trainer/startup/widgets/FRMConvert.h"

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Numbers.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/units/UnitConversion.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr int kStatusLimit = 24000;

void pumpEvents() {
    // Paints and timers run; the user's clicks and keys wait until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Keeps the wait cursor for the lifetime of the object.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

FRMConvert::FRMConvert(const QString &dataRoot, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_dataRoot(dataRoot) {
    setObjectName(QStringLiteral("FRMConvert"));
    setWindowTitle(LangText(450));
    setModal(true);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("picHeader"));
    header->setFrameShape(QFrame::NoFrame);
    header->setStyleSheet(QStringLiteral("#picHeader { background-color: white; } QLabel { color: black; }"));
    for (int i = 0; i < 2; ++i) {
        lblHeader[i] = new QLabel(header);
        lblHeader[i]->setObjectName(QStringLiteral("lblHeader%1").arg(i));
        lblHeader[i]->setTextFormat(Qt::PlainText);
        lblHeader[i]->setWordWrap(true);
    }
    QFont titleFont = lblHeader[1]->font();
    titleFont.setBold(true);
    lblHeader[1]->setFont(titleFont);
    lblHeader[1]->setText(LangText(451));
    lblHeader[0]->setText(LangText(452));
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(lblHeader[1]);
    headerLayout->addWidget(lblHeader[0]);

    auto *frame = new QGroupBox(LangText(453), this);
    frame->setObjectName(QStringLiteral("fraStatus"));
    txtStatus = new QPlainTextEdit(frame);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    txtStatus->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtStatus->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtStatus->setMinimumHeight(Twips_ToPixels(2700));
    ProgBar = new QProgressBar(frame);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setTextVisible(false);
    ProgBar->setRange(0, 1);
    ProgBar->setValue(0);
    lblPercent = new QLabel(frame);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));
    lblPercent->setTextFormat(Qt::PlainText);
    lblPercent->setMinimumWidth(Twips_ToPixels(1800));
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(ProgBar, 1);
    progressRow->addWidget(lblPercent);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(txtStatus, 1);
    frameLayout->addLayout(progressRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const int captions[2] = {TextNo(455), TextNo(456)};
    for (int i = 0; i < 2; ++i) {
        cmdAction[i] = new QPushButton(LangText(captions[i]), this);
        cmdAction[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        cmdAction[i]->setMinimumWidth(Twips_ToPixels(1500));
        connect(cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
        buttons->addWidget(cmdAction[i]);
    }
    cmdAction[0]->setDefault(true);
    cmdAction[1]->setAutoDefault(false);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(Twips_ToPixels(120), Twips_ToPixels(120), Twips_ToPixels(120), Twips_ToPixels(120));
    body->addWidget(frame, 1);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addLayout(body, 1);
    setFixedSize(Twips_ToPixels(7800), Twips_ToPixels(6300));

    Status_Print(LangText(463));

    Forms_CentreOnScreen(this, QGuiApplication::primaryScreen());
}

void FRMConvert::Status_Print(const QString &message) {
    if (txtStatus->toPlainText().size() > kStatusLimit)
        txtStatus->clear();
    txtStatus->moveCursor(QTextCursor::End);
    txtStatus->insertPlainText(message + u'\n');
    txtStatus->moveCursor(QTextCursor::End);
    txtStatus->ensureCursorVisible();
    pumpEvents();
}

QString FRMConvert::statusText() const {
    return txtStatus->toPlainText();
}

void FRMConvert::reject() {
    if (cmdAction[1]->isEnabled() || (m_finished && cmdAction[0]->isEnabled()))
        QDialog::reject();
}

void FRMConvert::cmdAction_Click(int index) {
    if (index == 0 && !m_finished) {
        Conversion_Start();
        return;
    }
    // Close (button 0 after the conversion) or cancel.
    done(index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void FRMConvert::Conversion_Start() {
    cmdAction[0]->setEnabled(false);
    cmdAction[1]->setEnabled(false);
    {
        BusyCursor busy;
        txtStatus->setPlainText(LangText(457) + u'\n');
        pumpEvents();

        const BackupResult backup = File_CreateBackup(m_dataRoot, QDateTime::currentDateTime());
        if (backup.ok)
            Status_Print(LangText(461) + QStringLiteral(" \"") + backup.path + QStringLiteral("\"!"));
        else
            Status_Print(LangText(462));

        Status_Print(LangText(458));
        const QStringList files = FileSearch_Start(m_dataRoot, pumpEvents);
        if (!files.isEmpty())
            Status_Print(QString::number(files.size()) + u' ' + LangText(465));
        else
            Status_Print(LangText(464));

        ProgBar->setRange(0, std::max<int>(1, files.size()));
        ProgBar->setValue(0);
        const int converted = LXUFiles_Convert(files, [this](const ConvertStep &step) {
            if (!step.problem.isEmpty())
                Status_Print(step.problem);
            if (step.converted)
                Status_Print(Path_ToNative(Path_RelativeToDataRoot(step.path, m_dataRoot)));
            ProgBar->setValue(step.position);
            lblPercent->setText(QString::number(Percent_Round(step.position, step.total)) + QStringLiteral("% ") +
                                LangText(454));
            pumpEvents();
        });
        ProgBar->setValue(ProgBar->maximum());
        lblPercent->setText(QStringLiteral("100%"));
        Status_Print(LangText(459) + u' ' + QString::number(converted));
    }
    m_finished = true;
    cmdAction[0]->setText(LangText(460));
    cmdAction[0]->setEnabled(true);
    cmdAction[0]->setFocus();
}
