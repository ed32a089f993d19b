#include "shared/ui/frmError.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int DialogWidth = 520;
constexpr int DescriptionHeight = 170;

// The pack's text, or a fixed English one while the pack lacks it (a report from the pack
// loader itself, or before any pack was loaded).
QString text(int number, const char *fallback) {
    const QString t = LangText(number);
    return t.isEmpty() ? QString::fromLatin1(fallback) : t;
}

QLabel *newLabel(QWidget *parent, const QString &name) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmError::frmError(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmError"));
    setWindowTitle(QStringLiteral("Error Message"));
    setModal(true);

    for (int i = 0; i < 4; ++i)
        m_labels[i] = newLabel(this, QStringLiteral("lblLabel") + QString::number(i));
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);

    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("TXTDescription"));
    m_description->setReadOnly(true);
    m_description->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_description->setFixedHeight(DescriptionHeight);

    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("CmdAction0"));
    m_quit = new QPushButton(this);
    m_quit->setObjectName(QStringLiteral("CmdAction1"));
    for (QPushButton *button : {m_continue, m_quit})
        button->setAutoDefault(false);
    connect(m_continue, &QPushButton::clicked, this, [this] { done(Continued); });
    connect(m_quit, &QPushButton::clicked, this, [this] { done(Quitted); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_continue);
    buttons->addWidget(m_quit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_labels[0]);
    layout->addWidget(m_labels[1]);
    layout->addWidget(m_description);
    layout->addWidget(m_labels[2]);
    layout->addWidget(m_labels[3]);
    layout->addLayout(buttons);

    setTexts();
    setRecord(QString(), false);
}

void frmError::setTexts() {
    m_labels[0]->setText(text(TextNo(470), "An error has occurred."));
    m_labels[1]->setText(text(TextNo(471), "The following error report was written:"));
    m_labels[2]->setText(text(TextNo(474), "You can continue working, or quit the program."));
    m_labels[3]->setText(text(TextNo(475), "The report was saved in the program's error log. If the "
                                   "error occurs again, please send the log to the software author."));
    m_continue->setText(text(TextNo(472), "&Continue"));
    m_quit->setText(text(TextNo(473), "&Quit"));
}

void frmError::setRecord(const QString &record, bool ending) {
    QString shown = record;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_description->setPlainText(shown);
    m_ending = ending;
    m_continue->setEnabled(!ending);
    m_continue->setDefault(!ending);
    m_quit->setDefault(ending);
    (ending ? m_quit : m_continue)->setFocus();
    fixSize();
}

void frmError::fixSize() {
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(DialogWidth)
                                                     : layout()->totalSizeHint().height();
    setFixedSize(DialogWidth, qMax(height, layout()->totalMinimumSize().height()));
}

const QStringList &frmError::windowsToClose() {
    static const QStringList names{QStringLiteral("FRMKeys"), QStringLiteral("frmSpecialChars"),
                                   QStringLiteral("frmSearch")};
    return names;
}

void frmError::showEvent(QShowEvent *event) {
    for (const QString &name : windowsToClose()) {
        if (QWidget *window = Forms_Find(name); window && window != this)
            window->close();
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();

    Forms_CentreOnScreen(this, QGuiApplication::screenAt(QCursor::pos()));
    QDialog::showEvent(event);
    (m_ending ? m_quit : m_continue)->setFocus();
}

void frmError::reject() {}

ErrorChoice frmError::run() {
    const int result = exec();
    if (result == Quitted || m_ending)
        return ErrorChoice::Quit;
    // Any other end of the dialog (its event loop ended from outside) lets the caller go on.
    return ErrorChoice::Continue;
}
