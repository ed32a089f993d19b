#include "trainer/exchange/widgets/frmPrintPreview.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmPrintPreview::frmPrintPreview(QPrinter &printer, std::function<void(QPrinter &)> paint, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(LangText(2566));
    auto *layout = new QVBoxLayout(this);
    picPreview = new QPrintPreviewWidget(&printer, this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    connect(picPreview, &QPrintPreviewWidget::paintRequested, this, [paint](QPrinter *target) { paint(*target); });
    picPreview->setViewMode(QPrintPreviewWidget::SinglePageView);
    picPreview->setZoomMode(QPrintPreviewWidget::FitInView);
    layout->addWidget(picPreview, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdPrint = new QPushButton(LangText(737), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setDefault(true);
    cmdClose = new QPushButton(LangText(738), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // The page fills most of the screen's height.
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() * 85 / 100 : Twips_ToPixels(12000);
    resize(height * 3 / 4, height);
    picPreview->updatePreview();
}

int frmPrintPreview::pageCount() const {
    return picPreview->pageCount();
}
