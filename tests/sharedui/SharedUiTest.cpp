#include "shared/Deployment.h"
#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/ErrorDialogPresenter.h"
#include "shared/ui/Forms.h"
#include "shared/ui/MessageBoxPresenter.h"
#include "shared/ui/QtTexts.h"
#include "shared/ui/RefusedCharNote.h"
#include "shared/ui/Shell.h"
#include "shared/ui/frmError.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const QDateTime FixedTime(QDate(2024, 3, 1), QTime(8, 9, 10));

// Runs action on the first visible top-level window of that class once it is shown (the
// dialogs under test run their own event loop). A window that never shows fails the test.
template <class Window>
void whenShown(std::function<void(Window *)> action) {
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<Window *>(widget);
            if (window && window->isVisible()) {
                poll->stop();
                poll->deleteLater();
                delete clock;
                action(window);
                return;
            }
        }
        if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            qWarning("window never shown");
        }
    });
    poll->start(10);
}

struct RecordingPresenter : ErrorPresenter {
    QStringList records;
    ErrorChoice presentError(const QString &record, bool) override {
        records.append(record);
        return ErrorChoice::Continue;
    }
};

LangTexts pack() {
    LangTexts texts;
    for (int i = 0; i <= 480; ++i)
        texts.Texts.append(QString());
    texts.Texts[470] = QStringLiteral("Ein Fehler ist aufgetreten");
    texts.Texts[471] = QStringLiteral("Fehlerbericht:");
    texts.Texts[472] = QStringLiteral("&Weiter");
    texts.Texts[473] = QStringLiteral("&Beenden");
    texts.Texts[474] = QStringLiteral("Sie k\u00f6nnen weiterarbeiten.");
    texts.Texts[475] = QStringLiteral("Der Bericht steht in <errors.txt>.");
    texts.Texts[476] = QStringLiteral("Prozedur:");
    return texts;
}

QString labelText(QWidget *dialog, int index) {
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblLabel") + QString::number(index));
    return label ? label->text() : QStringLiteral("<missing>");
}

QPushButton *button(QWidget *dialog, int index) {
    return dialog->findChild<QPushButton *>(QStringLiteral("CmdAction") + QString::number(index));
}

} // namespace

class SharedUiTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_endCalls = 0;

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        ErrorReportConfig config;
        config.errorDir = m_dir.path();
        config.locale = QLocale(QLocale::German, QLocale::Germany);
        config.clock = [] { return FixedTime; };
        config.languageName = [] { return QStringLiteral("German"); };
        config.endProgram = [this] { ++m_endCalls; };
        ErrorReport_Configure(config);
        ErrorDialogPresenter::install();
        LangTexts_Set(pack());
        m_endCalls = 0;
    }

    void cleanup() {
        ErrorReport_SetPresenter(nullptr);
        ErrorReport_Configure(ErrorReportConfig());
        Message_SetPresenter(nullptr);
        Shell_SetOpener(nullptr);
        Shell_SetBeforeOpen(nullptr);
        LangTexts_Set(LangTexts());
    }

    void errorDialogShowsTheRecordAndContinues() {
        QPointer<frmError> seen;
        QString shownRecord, labels[4], continueText, quitText, title;
        bool bold = false, fixed = false, noCloseBox = false;
        whenShown<frmError>([&](frmError *dialog) {
            seen = dialog;
            title = dialog->windowTitle();
            for (int i = 0; i < 4; ++i)
                labels[i] = labelText(dialog, i);
            bold = dialog->findChild<QLabel *>(QStringLiteral("lblLabel0"))->font().bold();
            shownRecord = dialog->findChild<QPlainTextEdit *>(QStringLiteral("TXTDescription"))->toPlainText();
            continueText = button(dialog, 0)->text();
            quitText = button(dialog, 1)->text();
            fixed = dialog->minimumSize() == dialog->maximumSize();
            noCloseBox = !(dialog->windowFlags() & Qt::WindowCloseButtonHint);
            QTest::mouseClick(button(dialog, 0), Qt::LeftButton);
        });

        Error_Report(QStringLiteral("An error occurred while parsing a data line."),
                     QStringLiteral("frmFileHandler.Files_SaveUnit()"), QStringLiteral("Error #5: x"), false);

        QVERIFY(seen.isNull()); // the dialog is gone once the report returned
        QCOMPARE(title, QStringLiteral("Error Message"));
        QCOMPARE(labels[0], QStringLiteral("Ein Fehler ist aufgetreten"));
        QCOMPARE(labels[1], QStringLiteral("Fehlerbericht:"));
        QCOMPARE(labels[2], QStringLiteral("Sie k\u00f6nnen weiterarbeiten."));
        QCOMPARE(labels[3], QStringLiteral("Der Bericht steht in <errors.txt>."));
        QVERIFY(bold);
        QCOMPARE(continueText, QStringLiteral("&Weiter"));
        QCOMPARE(quitText, QStringLiteral("&Beenden"));
        QVERIFY(fixed);
        QVERIFY(noCloseBox);
        const QStringList lines = shownRecord.split(u'\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("ID: Error(01.03.24 08-09-10)"));
        QCOMPARE(lines[1], QStringLiteral("An error occurred while parsing a data line."));
        QCOMPARE(lines[2], QStringLiteral("Prozedur: frmFileHandler.Files_SaveUnit()"));
        QCOMPARE(lines[6], QStringLiteral("System language: German")); // 480 missing in this pack
        QCOMPARE(m_endCalls, 0);
    }

    void fatalReportOffersOnlyQuit() {
        bool continueEnabled = true, openAfterEscape = false, openAfterClose = false,
             openAfterContinueClick = false;
        int endCallsWhileOpen = -1;
        whenShown<frmError>([&](frmError *dialog) {
            QPushButton *cont = button(dialog, 0);
            continueEnabled = cont->isEnabled();
            QTest::mouseClick(cont, Qt::LeftButton);
            openAfterContinueClick = dialog->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
            openAfterEscape = dialog->isVisible();
            dialog->close();
            openAfterClose = dialog->isVisible();
            endCallsWhileOpen = m_endCalls;
            QTest::mouseClick(button(dialog, 1), Qt::LeftButton);
        });

        Error_Report(QStringLiteral("Cannot create user directory."),
                     QStringLiteral("Module1_Settings_CheckUserDirs"), QString(), true);

        QVERIFY(!continueEnabled);
        QVERIFY(openAfterContinueClick);
        QVERIFY(openAfterEscape);
        QVERIFY(openAfterClose);
        QCOMPARE(endCallsWhileOpen, 0);
        QCOMPARE(m_endCalls, 1);
    }

    void quitOnAnOrdinaryReportEndsTheProgram() {
        whenShown<frmError>([](frmError *dialog) { QTest::mouseClick(button(dialog, 1), Qt::LeftButton); });
        Error_Report(QStringLiteral("m"), QStringLiteral("P()"), QString(), false);
        QCOMPARE(m_endCalls, 1);
    }

    void dialogClosesToolWindowsAndRestoresThePointer() {
        QWidget keys, search, other;
        keys.setObjectName(QStringLiteral("frmkeys"));
        search.setObjectName(QStringLiteral("FrmSearch"));
        other.setObjectName(QStringLiteral("FRMMain"));
        keys.show();
        search.show();
        other.show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool keysOpen = true, searchOpen = true, otherOpen = false, busy = true;
        whenShown<frmError>([&](frmError *dialog) {
            keysOpen = keys.isVisible();
            searchOpen = search.isVisible();
            otherOpen = other.isVisible();
            busy = QApplication::overrideCursor() != nullptr;
            QTest::mouseClick(button(dialog, 0), Qt::LeftButton);
        });
        Error_Report(QStringLiteral("m"), QStringLiteral("P()"), QString(), false);
        QVERIFY(!keysOpen);
        QVERIFY(!searchOpen);
        QVERIFY(otherOpen);
        QVERIFY(!busy);
    }

    void dialogWithoutPackUsesEnglishTexts() {
        LangTexts_Set(LangTexts());
        QStringList texts;
        whenShown<frmError>([&](frmError *dialog) {
            for (int i = 0; i < 4; ++i)
                texts << labelText(dialog, i);
            texts << button(dialog, 0)->text() << button(dialog, 1)->text();
            QTest::mouseClick(button(dialog, 1), Qt::LeftButton);
        });
        Error_Report(QStringLiteral("pack failed"), QStringLiteral("LanguagePack_Load()"), QString(), true);
        QCOMPARE(texts.size(), 6);
        for (const QString &text : texts)
            QVERIFY2(!text.isEmpty(), "every label and button has a text");
        QCOMPARE(m_endCalls, 1);
    }

    void messageBoxShowsPlainTextAndReturnsTheAnswer() {
        MessageBoxPresenter::install();
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            box->button(QMessageBox::No)->click();
        });
        const MessageAnswer answer = Message_Ask(MessageIcon::Question, QStringLiteral("<b>a.lxu</b> & co"),
                                                 QStringLiteral("T"), MessageButtons::YesNo);
        QCOMPARE(answer, MessageAnswer::No);
        QCOMPARE(text, QStringLiteral("<b>a.lxu</b> & co"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::Question);

        whenShown<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(Message_Ask(MessageIcon::Warning, QStringLiteral("x"), QString(), MessageButtons::OkCancel),
                 MessageAnswer::Cancel);
    }

    // Enter gives the default button and Escape the answer that changes nothing; a question
    // whose Yes throws something away has No as its default.
    void messageBoxDefaultAndEscapeButtons() {
        MessageBoxPresenter::install();
        struct Case {
            MessageButtons buttons;
            QMessageBox::StandardButton defaultButton;
            QMessageBox::StandardButton escapeButton;
            MessageAnswer enterAnswer;
        };
        const Case cases[] = {
            {MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
            {MessageButtons::OkCancel, QMessageBox::Ok, QMessageBox::Cancel, MessageAnswer::Ok},
            {MessageButtons::YesNo, QMessageBox::Yes, QMessageBox::No, MessageAnswer::Yes},
            {MessageButtons::YesNoDefaultNo, QMessageBox::No, QMessageBox::No, MessageAnswer::No},
            {MessageButtons::YesNoCancel, QMessageBox::Yes, QMessageBox::Cancel, MessageAnswer::Yes},
        };
        for (const Case &c : cases) {
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
            QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
            whenShown<QMessageBox>([&](QMessageBox *box) {
                defaultButton = box->standardButton(box->defaultButton());
                escapeButton = box->standardButton(box->escapeButton());
                QTest::keyClick(box, Qt::Key_Return);
            });
            const MessageAnswer answer =
                Message_Ask(MessageIcon::Warning, QStringLiteral("?"), QString(), c.buttons);
            QCOMPARE(defaultButton, c.defaultButton);
            QCOMPARE(escapeButton, c.escapeButton);
            QCOMPARE(answer, c.enterAnswer);
        }
        Message_SetPresenter(nullptr);
        QCOMPARE(Message_Ask(MessageIcon::Warning, QStringLiteral("?"), QString(), MessageButtons::YesNoDefaultNo),
                 MessageAnswer::No);
    }

    // The buttons Qt names itself follow the interface language.
    void messageBoxButtonsFollowTheInterfaceLanguage() {
        MessageBoxPresenter::install();
        QStringList captions;
        auto askAndRead = [&] {
            whenShown<QMessageBox>([&](QMessageBox *box) {
                captions = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
                box->button(QMessageBox::No)->click();
            });
            Message_Ask(MessageIcon::Question, QStringLiteral("?"), QString(), MessageButtons::YesNo);
        };
        QtTexts_Apply(true);
        askAndRead();
        QCOMPARE(captions, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
        QtTexts_Apply(false);
        askAndRead();
        QCOMPARE(captions, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    }

    // The note of a refused character stands below its box, or above it when the window
    // has no room below; it stays inside the window.
    void refusedCharNoteStandsBelowOrAboveTheBox() {
        QWidget window;
        window.resize(400, 300);
        auto *top = new QLineEdit(&window);
        top->setGeometry(10, 10, 200, 24);
        auto *bottom = new QLineEdit(&window);
        bottom->setGeometry(10, 270, 200, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QLineEdit *box : {top, bottom}) {
            RefusedCharNote note(box, QStringLiteral("A name cannot hold these characters: / \\ * ?"));
            box->setFocus();
            note.refused();
            QVERIFY(note.isVisible());
            const QRect at = note.geometry();
            QVERIFY(window.rect().contains(at));
            if (box == top)
                QVERIFY(at.top() > box->geometry().bottom());
            else
                QVERIFY(at.bottom() < box->geometry().top());
            QTest::keyClick(box, 'a');
            QVERIFY(!note.isVisible());
        }
    }

    void formsIsLoadedComparesNamesWithoutCase() {
        QVERIFY(!Forms_IsLoaded(QStringLiteral("frmSearch")));
        {
            QWidget search;
            search.setObjectName(QStringLiteral("FrmSearch"));
            QVERIFY(Forms_IsLoaded(QStringLiteral("frmSEARCH"))); // loaded, though never shown
            QVERIFY(!Forms_IsLoaded(QStringLiteral("frmSearc")));
            QVERIFY(!Forms_IsLoaded(QString()));
            QWidget child(&search);
            child.setObjectName(QStringLiteral("frmChild"));
            QVERIFY(!Forms_IsLoaded(QStringLiteral("frmChild"))); // not a window of its own
        }
        QVERIFY(!Forms_IsLoaded(QStringLiteral("frmSearch")));
    }

    void shellOpensOnlyWebAddressesAndDocuments() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto make = [&](const QString &name, QFileDevice::Permissions extra = {}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\necho hi\n");
            file.close();
            file.setPermissions(file.permissions() | extra);
        };
        const QFileDevice::Permissions exec = QFileDevice::ExeOwner | QFileDevice::ExeUser;
        make(QStringLiteral("manual.pdf"));
        make(QStringLiteral("Page.HTML"));
        make(QStringLiteral("faq 1.txt"));
        make(QStringLiteral("tool"), exec);
        make(QStringLiteral("run.sh"), exec);
        make(QStringLiteral("start.desktop"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("tool")), dir.filePath(QStringLiteral("help.htm"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.html")));
        const QString base = dir.path();
        const QString fileBase = QUrl::fromLocalFile(base).toString();

        struct Case {
            QString target;
            QString opened; // empty: refused
        };
        const Case cases[] = {
            {QStringLiteral("https://lexitor.example.org/de/"), QStringLiteral("https://lexitor.example.org/de/")},
            {QStringLiteral("http://example.org"), QStringLiteral("http://example.org")},
            {QStringLiteral("mailto:support@example.org"), QStringLiteral("mailto:support@example.org")},
            {base + "/manual.pdf", fileBase + "/manual.pdf"},
            {base + "/Page.HTML", fileBase + "/Page.HTML"},
            {fileBase + "/faq%201.txt", fileBase + "/faq%201.txt"},
            {QStringLiteral("ftp://example.org/a.txt"), QString()},
            {QStringLiteral("javascript:alert(1)"), QString()},
            {QStringLiteral("https://"), QString()},
            {QStringLiteral("manual.pdf"), QString()}, // relative: depends on the current folder
            {QStringLiteral("/bin/sh"), QString()},
            {QStringLiteral("file:///bin/sh"), QString()},
            {base + "/tool", QString()},
            {fileBase + "/tool", QString()},
            {base + "/run.sh", QString()},
            {base + "/start.desktop", QString()},
            {base + "/help.htm", QString()}, // a link to a program under a document's name
            {base + "/folder.html", QString()},
            {base + "/missing.pdf", QString()},
            {QStringLiteral("file://otherhost/x.pdf"), QString()},
            {QString(), QString()},
        };

        QList<QUrl> opened;
        int beforeOpen = 0;
        Shell_SetOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        Shell_SetBeforeOpen([&] { ++beforeOpen; });
        RecordingPresenter reports;
        ErrorReport_SetPresenter(&reports);

        for (const Case &c : cases) {
            opened.clear();
            beforeOpen = 0;
            reports.records.clear();
            const bool result = Shell_Open(c.target);
            const QByteArray what = c.target.toUtf8();
            if (c.opened.isEmpty()) {
                QVERIFY2(!result && opened.isEmpty() && beforeOpen == 0, what.constData());
                QVERIFY2(reports.records.size() == 1, what.constData());
            } else {
                QVERIFY2(result && opened.size() == 1 && beforeOpen == 1, what.constData());
                QCOMPARE(opened[0].toString(QUrl::FullyEncoded), c.opened);
                QVERIFY2(reports.records.isEmpty(), what.constData());
            }
        }
    }

    void webPagesOpenTheDeploymentAddresses() {
        QList<QUrl> opened;
        Shell_SetOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        const int pages[] = {0, 1, 2, 3, 4, -1};
        for (int page : pages)
            Web_OpenPage(page);
        QCOMPARE(opened.size(), 6);
        QCOMPARE(opened[0], QUrl(QString::fromUtf8(Deployment::WebPageHome)));
        QCOMPARE(opened[1], QUrl(QString::fromUtf8(Deployment::WebPageLanguagePacks)));
        QCOMPARE(opened[2], QUrl(QString::fromUtf8(Deployment::WebPageGermanArchive)));
        QCOMPARE(opened[3], QUrl(QString::fromUtf8(Deployment::WebPageEnglishArchive)));
        QCOMPARE(opened[4], opened[0]);
        QCOMPARE(opened[5], opened[0]);
    }
};

QTEST_MAIN(SharedUiTest)
#include "SharedUiTest.moc"
