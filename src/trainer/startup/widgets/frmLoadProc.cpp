#include "trainer/startup/widgets/frmLoadProc.h"

#include "shared/lang/LanguagePack.h"
#include "shared/ui/Forms.h"
#include "shared/ui/QtTexts.h"
#include "shared/ui/Twips.h"
#include "shared/ui/Artwork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A function, not a constant: the sizes follow the scale factor set at start-up.
QSize animationSize() { return {Twips_ToPixels(960), Twips_ToPixels(720)}; }

} // namespace

frmLoadProc::frmLoadProc(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmLoadProc"));
    setWindowTitle(QStringLiteral("Lexitor 2.0"));

    imgAnim = new QLabel(this);
    imgAnim->setFixedSize(animationSize());
    imgAnim->setPixmap(Artwork_LoadAnimation(1, animationSize()));

    lblLoading = new QLabel(this);
    lblLoading->setTextFormat(Qt::PlainText);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    QFont bold = lblLoading->font();
    bold.setBold(true);
    lblLoading->setFont(bold);

    auto *header = new QHBoxLayout;
    header->addWidget(imgAnim);
    header->addWidget(lblLoading, 1);

    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setRange(0, 100);
    ProgBar->setValue(0);
    ProgBar->setTextVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(ProgBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(Twips_ToPixels(5400));

    TimerAnim = new QTimer(this);
    TimerAnim->setInterval(1000);
    connect(TimerAnim, &QTimer::timeout, this, &frmLoadProc::TimerAnim_Timer);
}

void frmLoadProc::showForPack(const QString &packId) {
    lblLoading->setText(QStringLiteral("Loading Language Pack: ") + packId);
    AnimFrame = 1;
    imgAnim->setPixmap(Artwork_LoadAnimation(AnimFrame, animationSize()));
    adjustSize();
    Forms_CentreOnScreen(this);
    show();
    TimerAnim->start();
}

void frmLoadProc::setProgress(int value) {
    ProgBar->setValue(value);
}

QString frmLoadProc::labelText() const {
    return lblLoading->text();
}

int frmLoadProc::progress() const {
    return ProgBar->value();
}

void frmLoadProc::TimerAnim_Timer() {
    AnimFrame = AnimFrame == 1 ? 2 : 1;
    imgAnim->setPixmap(Artwork_LoadAnimation(AnimFrame, animationSize()));
}

bool LanguagePack_LoadWithProgress(const QString &langPack) {
    QPointer<frmLoadProc> window;
    LanguagePackProgress progress;
    progress.idRead = [&window](const QString &id) {
        if (!window)
            window = new frmLoadProc;
        window->showForPack(id);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progress.textRead = [&window](int counter) {
        if (window)
            window->setProgress(counter);
        // Lets the window paint and the animation run; the user's input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const LanguagePackLoadResult result = LanguagePack_Load(langPack, progress);
    delete window.data();
    if (result.ok)
        QtTexts_Apply(Language_IsGerman(langPack));
    return result.ok;
}
