#include "trainer/ui/widgets/frmSearch.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/ui/editor/VocSearch.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/SearchBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The name the window carries while it is open (the editor and the tool-window handling
// find it by this name).
const QString WindowName = QStringLiteral("frmSearch");

// Design size in twips; the window grows where its texts need more room.
constexpr int WindowWidth = 5490;
constexpr int WindowHeight = 2055;

// The ranges: all four fields, then each field in the order of the editor's columns.
constexpr int RangeTexts[] = {791, 792, 793, 794, 795};

} // namespace

frmSearch *frmSearch::Search_Show(EditorPage &editor, QWidget &mainWindow, const QString &title) {
    auto *window = qobject_cast<frmSearch *>(Forms_Find(WindowName));
    if (!window)
        window = new frmSearch(editor, mainWindow, title);
    window->show();
    window->raise();
    window->activateWindow();
    window->txtSearchString->setFocus(Qt::OtherFocusReason);
    return window;
}

frmSearch::frmSearch(EditorPage &editor, QWidget &mainWindow, const QString &title)
    : QDialog(&mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(&editor), m_mainWindow(mainWindow), m_title(title) {
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto *layout = new QGridLayout(this);
    Label[0] = new QLabel(this);
    Label[0]->setObjectName(QStringLiteral("Label_0"));
    txtSearchString = new SearchBox(this);
    txtSearchString->setObjectName(QStringLiteral("txtSearchString"));
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(Points_Scaled(9));
    txtSearchString->setFont(boxFont);
    Label[0]->setBuddy(txtSearchString);
    layout->addWidget(Label[0], 0, 0);
    layout->addWidget(txtSearchString, 0, 1);

    Frame = new QGroupBox(this);
    Frame->setObjectName(QStringLiteral("Frame_1"));
    auto *options = new QGridLayout(Frame);
    Label[1] = new QLabel(Frame);
    Label[1]->setObjectName(QStringLiteral("Label_1"));
    cmbSearch = new QComboBox(Frame);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    Label[1]->setBuddy(cmbSearch);
    options->addWidget(Label[1], 0, 0);
    options->addWidget(cmbSearch, 0, 1);
    for (int i = 0; i < 3; ++i) {
        chkCheck[i] = new QCheckBox(Frame);
        chkCheck[i]->setObjectName(QStringLiteral("chkCheck_") + QString::number(i));
        options->addWidget(chkCheck[i], i + 1, 0, 1, 2);
    }
    layout->addWidget(Frame, 1, 0, 1, 2);

    auto *buttons = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton_") + QString::number(i));
        buttons->addWidget(cmdButton[i]);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 2, 1);

    // Search is the default button, usable once there is something to search for.
    cmdButton[0]->setDefault(true);
    cmdButton[0]->setEnabled(false);
    connect(txtSearchString, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdButton[0]->setEnabled(!Text_TrimBlanks(text).isEmpty()); });
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { Search_Start(); });
    connect(cmdButton[1], &QPushButton::clicked, this, [this] { close(); });

    GUI_Initialize();
}

void frmSearch::GUI_Initialize() {
    Texts_Apply();
    cmbSearch->setCurrentIndex(0);
    if (m_editor)
        m_editor->editor().Search_Reset();
    const QSize design(Twips_ToPixels(WindowWidth), Twips_ToPixels(WindowHeight));
    setFixedSize(sizeHint().expandedTo(design));
    Forms_CentreOnScreen(this, QGuiApplication::screenAt(QCursor::pos()));
}

void frmSearch::Texts_Apply() {
    setWindowTitle(LangText(780));
    Label[0]->setText(LangText(781));
    Frame->setTitle(LangText(782));
    Label[1]->setText(LangText(783));
    for (int i = 0; i < 3; ++i)
        chkCheck[i]->setText(LangText(784 + i));
    cmdButton[0]->setText(LangText(787));
    cmdButton[1]->setText(LangText(788));
    cmbSearch->clear();
    for (int textNo : RangeTexts)
        cmbSearch->addItem(LangText(textNo));
}

void frmSearch::Search_Start() {
    if (!m_editor)
        return;
    EditorController &editor = m_editor->editor();
    cmdButton[0]->setText(LangText(789));
    const QString text = Text_TrimBlanks(txtSearchString->text());
    if (text != txtSearchString->text())
        txtSearchString->setText(text);
    const SearchOptions options{text, cmbSearch->currentIndex(), chkCheck[0]->isChecked(), chkCheck[1]->isChecked()};
    if (editor.Search_Next(options)) {
        // The list with the match has the focus in the main window, which comes to the
        // front (the search window stays in front of it).
        m_mainWindow.activateWindow();
        if (chkCheck[2]->isChecked())
            close();
        return;
    }
    hide();
    cmdButton[0]->setText(LangText(787));
    Message_Show(MessageIcon::Information, LangText(790), m_title);
    show();
    raise();
    activateWindow();
}

bool frmSearch::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmSearch::Form_Activate() {
    if (m_unloaded)
        return;
    // Without a unit in the editor there is nothing to search.
    if (!m_editor || !m_editor->editor().Search_Activated())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void frmSearch::closeEvent(QCloseEvent *event) {
    Form_Unload();
    QDialog::closeEvent(event);
}

void frmSearch::done(int result) {
    Form_Unload();
    QDialog::done(result);
    deleteLater();
}

void frmSearch::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    // From now on the window is gone for the rest of the program, even before it is deleted.
    setObjectName(QString());
    if (m_editor)
        m_editor->editor().Search_Left();
}
