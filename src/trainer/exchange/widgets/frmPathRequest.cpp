#include "trainer/exchange/widgets/frmPathRequest.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/exchange/SheetProgram.h"
#include "trainer/exchange/widgets/CommandButtons.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmPathRequest::frmPathRequest(const QString &path, const QString &title, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_title(title), m_path(path) {
    setObjectName(QStringLiteral("frmPathRequest"));
    setWindowTitle(LangText(720));
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(LangText(720), this);
    frame->setObjectName(QStringLiteral("Frame"));
    auto *frameLayout = new QVBoxLayout(frame);
    lblLabel = new QLabel(LangText(721), frame);
    lblLabel->setObjectName(QStringLiteral("lblLabel"));
    lblLabel->setTextFormat(Qt::PlainText);
    lblLabel->setWordWrap(true);
    auto *pathRow = new QHBoxLayout;
    txtPath = new QLineEdit(path, frame);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    lblLabel->setBuddy(txtPath);
    cmdBrowse = new QPushButton(QStringLiteral("..."), frame);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setAutoDefault(false);
    cmdBrowse->setFixedWidth(Pixels_Scaled(36));
    cmdBrowse->setToolTip(LangText(2688));
    pathRow->addWidget(txtPath, 1);
    pathRow->addWidget(cmdBrowse);
    lblSearch = new QLabel(frame);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setTextFormat(Qt::PlainText);
    lblSearch->setWordWrap(true);
    lblSearch->hide();
    lstFound = new QListWidget(frame);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setFixedHeight(Twips_ToPixels(1200));
    lstFound->hide();
    frameLayout->addWidget(lblLabel);
    frameLayout->addLayout(pathRow);
    frameLayout->addWidget(lblSearch);
    frameLayout->addWidget(lstFound);
    layout->addWidget(frame);

    // Cancel, apply, search.
    cmdCommand = CommandButtons_Add(this, layout, {TextNo(725), TextNo(724), TextNo(722)}, 2);

    connect(cmdCommand[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCommand[1], &QPushButton::clicked, this, &frmPathRequest::cmdApply_Click);
    connect(cmdCommand[2], &QPushButton::clicked, this, &frmPathRequest::SearchProc_Start);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmPathRequest::browse);
    connect(lstFound, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            txtPath->setText(text);
    });

    resize(Twips_ToPixels(9000), sizeHint().height());
    Forms_CentreOnScreen(this);
}

void frmPathRequest::SearchProc_Start() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QStringList found = SheetProgram_SearchSystem();
    QGuiApplication::restoreOverrideCursor();
    lstFound->clear();
    lstFound->addItems(found);
    lstFound->setVisible(!found.isEmpty());
    lblSearch->setText(LangText(found.isEmpty() ? 2687 : 723));
    lblSearch->show();
    if (!found.isEmpty())
        lstFound->setCurrentRow(0); // puts it into the path box
    if (sizeHint().height() > height()) {
        resize(width(), sizeHint().height());
        Forms_CentreOnScreen(this);
    }
}

void frmPathRequest::cmdApply_Click() {
    const QString typed = txtPath->text().trimmed();
    if (!typed.isEmpty() && !SheetProgram_IsProgramFile(typed)) {
        Message_Show(MessageIcon::Error, LangText(726), m_title);
        // The dialog stays, so that the path can be chosen again.
        txtPath->clear();
        txtPath->setFocus();
        return;
    }
    m_path = typed.isEmpty() ? QString() : QFileInfo(typed).absoluteFilePath();
    accept();
}

void frmPathRequest::browse() {
    const QString start = txtPath->text().isEmpty() ? QStringLiteral("/usr/bin") : QFileInfo(txtPath->text()).path();
    const QString chosen = QFileDialog::getOpenFileName(this, LangText(2688), start);
    if (!chosen.isEmpty())
        txtPath->setText(QDir::toNativeSeparators(chosen));
}
