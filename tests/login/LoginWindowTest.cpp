#include "LoginTestSupport.h"

#include "shared/lang/LanguagePack.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/startup/widgets/frmNewPassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace logintest;

namespace {

// Owner of the timers a test starts; deleted at the end of each test, so that no timer
// reaches into the next one.
QObject *g_testTimers = nullptr;

// Runs action on the active modal window of that class as soon as it is open (the window
// under test runs its own event loop). A window that never opens fails the test.
template <class Window>
void whenModal(std::function<void(Window *)> action) {
    auto *poll = new QTimer(g_testTimers);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (window && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(window);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            QFAIL("the window never opened");
        }
    });
    poll->start(10);
}

// Closes every modal window still open after a while, so that a failing script cannot
// hang the test.
void watchdog(int ms = 8000) {
    QTimer::singleShot(ms, g_testTimers, [] {
        for (int i = 0; i < 5; ++i)
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(-1);
    });
}

// Shows the dialog modally and runs the script once it is open; the dialog's result.
int runModal(QDialog &dialog, std::function<void()> script) {
    QTimer::singleShot(0, &dialog, [script] { script(); });
    watchdog();
    return dialog.exec();
}

void chooseWithKey(QComboBox *box, Qt::Key key) { QTest::keyClick(box, key); }

// Types characters that no key of QTest's table gives (outside Latin-1), one key event each.
void typeText(QWidget *widget, const QString &text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

class LoginWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TrainerEnv> m_env;
    std::unique_ptr<RecordedMessages> m_messages;
    Trainer &trainer() { return m_env->trainer; }

private slots:
    void init() {
        m_env = std::make_unique<TrainerEnv>();
        m_messages = std::make_unique<RecordedMessages>();
        g_testTimers = new QObject;
    }
    void cleanup() {
        delete g_testTimers;
        g_testTimers = nullptr;
        m_messages.reset();
        m_env.reset();
    }

    void showsItsTextsAndPreselectsTheLastUser() {
        m_env->addUser(QStringLiteral("anna"), QStringLiteral("pw"));
        m_env->addUser(QStringLiteral("bert"), QStringLiteral("pw"), true);
        trainer().app.LastUser = 2;
        FRMLogin login(trainer(), nullptr);
        QCOMPARE(login.windowTitle(), T(30));
        QVERIFY(login.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(login.label(0)->text(), T(31));
        QCOMPARE(login.label(1)->text(), T(32));
        QCOMPARE(login.label(2)->text(), T(34));
        QCOMPARE(login.savePasswordBox()->text(), T(33));
        QCOMPARE(login.okButton()->text(), T(0));
        QCOMPARE(login.closeButton()->text(), T(7));
        QCOMPARE(login.versionLabel()->text(), T(2) + QStringLiteral(" 2.05"));
        QCOMPARE(login.passwordBox()->echoMode(), QLineEdit::Password);
        QCOMPARE(login.userBox()->count(), 2);
        QCOMPARE(login.userBox()->itemText(0), QStringLiteral("anna"));
        QVERIFY(login.okButton()->isDefault());

        QCOMPARE(login.userBox()->currentText(), QStringLiteral("bert"));
        QVERIFY(login.savePasswordBox()->isChecked());
        QVERIFY(login.showsSavedPassword());
        QVERIFY(login.okButton()->isEnabled());

        // LastUser 0 (or out of range) preselects nobody.
        trainer().app.LastUser = 3;
        FRMLogin nobody(trainer(), nullptr);
        QCOMPARE(nobody.userBox()->currentText(), QString());
        QVERIFY(!nobody.okButton()->isEnabled());
    }

    void createsAUserFromATypedNameAndAConfirmedPassword() {
        FRMLogin login(trainer(), nullptr);
        bool confirmationSeen = false;
        const int result = runModal(login, [&] {
            QVERIFY(!login.okButton()->isEnabled());
            QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("newbie"));
            QVERIFY(!login.okButton()->isEnabled());
            QTest::keyClicks(login.passwordBox(), QStringLiteral("x"));
            QVERIFY(login.okButton()->isEnabled());
            whenModal<frmNewPassword>([&](frmNewPassword *dialog) {
                confirmationSeen = true;
                QCOMPARE(dialog->windowTitle(), T(38));
                QCOMPARE(dialog->label(0)->text(), T(39));
                QVERIFY(dialog->passwordBox(1)->isHidden());
                QVERIFY(dialog->label(1)->isHidden());
                QCOMPARE(dialog->button(0)->text(), T(13));
                QCOMPARE(dialog->button(1)->text(), T(1));
                QCOMPARE(dialog->passwordBox(0)->echoMode(), QLineEdit::Password);
                QTest::keyClicks(dialog->passwordBox(0), QStringLiteral("x"));
                QTest::keyClick(dialog->passwordBox(0), Qt::Key_Return); // the default button
            });
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
        });
        QVERIFY(confirmationSeen);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(trainer().userCount(), 1);
        QCOMPARE(trainer().users[1].Name, QStringLiteral("newbie"));
        QVERIFY(Password_Verify(trainer().users[1].Password, QStringLiteral("x")));
        QCOMPARE(m_env->store.value(QStringLiteral("Users"), QStringLiteral("User#1.Password")),
                 trainer().users[1].Password);
        QCOMPARE(trainer().session.CurrentUser, 1);
        QCOMPARE(int(trainer().app.LastUser), 1);
        QVERIFY(QFileInfo(Users_OptionsDir(trainer().app, QStringLiteral("newbie"))).isDir());
        QVERIFY(m_messages->messages.isEmpty());
    }

    void mismatchedConfirmationKeepsTheLoginOpen() {
        FRMLogin login(trainer(), nullptr);
        bool stayed = false;
        const int result = runModal(login, [&] {
            QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("carl"));
            QTest::keyClicks(login.passwordBox(), QStringLiteral("one"));
            whenModal<frmNewPassword>([](frmNewPassword *dialog) {
                QTest::keyClicks(dialog->passwordBox(0), QStringLiteral("two"));
                QTest::mouseClick(dialog->button(0), Qt::LeftButton);
            });
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
            // Back in the login after the message.
            QTimer::singleShot(50, &login, [&] {
                stayed = login.isVisible() && QApplication::activeModalWidget() == &login;
                login.done(QDialog::Rejected);
            });
        });
        QVERIFY(stayed);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(m_messages->texts(), QStringList{T(29)});
        QCOMPARE(trainer().userCount(), 0);
        QCOMPARE(trainer().session.CurrentUser, 0);
    }

    void cancelledConfirmationReturnsToTheLoginQuietly_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("cancel button") << false;
    }
    void cancelledConfirmationReturnsToTheLoginQuietly() {
        QFETCH(bool, byEscape);
        FRMLogin login(trainer(), nullptr);
        bool closed = false;
        bool backInLogin = false;
        QString nameAfter, passwordAfter;
        const int result = runModal(login, [&] {
            QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("carl"));
            QTest::keyClicks(login.passwordBox(), QStringLiteral("one"));
            whenModal<frmNewPassword>([&](frmNewPassword *dialog) {
                QTest::keyClicks(dialog->passwordBox(0), QStringLiteral("on"));
                if (byEscape)
                    QTest::keyClick(dialog->passwordBox(0), Qt::Key_Escape);
                else
                    QTest::mouseClick(dialog->button(1), Qt::LeftButton);
                closed = !dialog->isVisible();
            });
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
            QTimer::singleShot(50, &login, [&] {
                backInLogin = login.isVisible() && QApplication::activeModalWidget() == &login;
                nameAfter = login.userBox()->currentText();
                passwordAfter = login.passwordBox()->text();
                login.done(QDialog::Rejected);
            });
        });
        QVERIFY(closed);
        QVERIFY(backInLogin);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(m_messages->texts(), QStringList());
        QCOMPARE(nameAfter, QStringLiteral("carl"));
        QCOMPARE(passwordAfter, QStringLiteral("one"));
        QCOMPARE(trainer().userCount(), 0);
        QVERIFY(!QFileInfo::exists(m_env->userDir(QStringLiteral("carl"))));
    }

    void wrongPasswordStaysAndClosingAsksFirst() {
        m_env->addUser(QStringLiteral("bob"), QStringLiteral("secret"));
        FRMLogin login(trainer(), nullptr);
        const int result = runModal(login, [&] {
            QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("bob"));
            QTest::keyClicks(login.passwordBox(), QStringLiteral("Secret"));
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
            QCOMPARE(m_messages->texts(), QStringList{T(37)});
            QVERIFY(login.isVisible());

            m_messages->answers = {MessageAnswer::No};
            QTest::mouseClick(login.closeButton(), Qt::LeftButton);
            QVERIFY(login.isVisible());
            m_messages->answers = {MessageAnswer::No};
            QTest::keyClick(&login, Qt::Key_Escape);
            QVERIFY(login.isVisible());
            QCOMPARE(m_messages->texts(), (QStringList{T(37), T(35), T(35)}));
            QCOMPARE(m_messages->messages[1].icon, MessageIcon::Question);

            m_messages->answers = {MessageAnswer::Yes};
            QTest::mouseClick(login.closeButton(), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(trainer().session.CurrentUser, 0);
        QCOMPARE(int(trainer().app.LastUser), 0);
    }

    void rememberedLoginByChoosingTheName() {
        m_env->addUser(QStringLiteral("alpha"), QStringLiteral("pw-a"), false);
        m_env->addUser(QStringLiteral("saver"), QStringLiteral("pw-s"), true);
        FRMLogin login(trainer(), nullptr);
        const int result = runModal(login, [&] {
            QComboBox *box = login.userBox();
            chooseWithKey(box, Qt::Key_Down);
            QCOMPARE(box->currentText(), QStringLiteral("alpha"));
            QVERIFY(!login.savePasswordBox()->isChecked());
            QCOMPARE(login.passwordBox()->text(), QString());
            QVERIFY(!login.okButton()->isEnabled());

            chooseWithKey(box, Qt::Key_Down);
            QCOMPARE(box->currentText(), QStringLiteral("saver"));
            QVERIFY(login.savePasswordBox()->isChecked());
            QVERIFY(login.showsSavedPassword());
            QVERIFY(!login.passwordBox()->text().isEmpty());
            QVERIFY(!login.passwordBox()->text().contains(QStringLiteral("argon")));
            QVERIFY(login.okButton()->isEnabled());

            // Choosing a user who saved nothing takes the placeholder away again.
            chooseWithKey(box, Qt::Key_Up);
            QVERIFY(!login.showsSavedPassword());
            QCOMPARE(login.passwordBox()->text(), QString());
            chooseWithKey(box, Qt::Key_Down);
            QVERIFY(login.showsSavedPassword());
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(trainer().session.CurrentUser, 2);
        QCOMPARE(int(trainer().app.LastUser), 2);
        QVERIFY(m_messages->messages.isEmpty());
    }

    void editingThePlaceholderReplacesIt() {
        m_env->addUser(QStringLiteral("alpha"), QStringLiteral("pw-a"), false);
        m_env->addUser(QStringLiteral("saver"), QStringLiteral("pw-s"), true);
        trainer().app.LastUser = 2;
        FRMLogin login(trainer(), nullptr);
        const int result = runModal(login, [&] {
            QVERIFY(login.showsSavedPassword());
            QTest::keyClicks(login.passwordBox(), QStringLiteral("z"));
            QVERIFY(!login.showsSavedPassword());
            QCOMPARE(login.passwordBox()->text(), QStringLiteral("z"));
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
            QCOMPARE(m_messages->texts(), QStringList{T(37)});

            // Chosen again, the placeholder is back; Backspace on it empties the box.
            chooseWithKey(login.userBox(), Qt::Key_Up);
            chooseWithKey(login.userBox(), Qt::Key_Down);
            QVERIFY(login.showsSavedPassword());
            QTest::keyClick(login.passwordBox(), Qt::Key_Backspace);
            QCOMPARE(login.passwordBox()->text(), QString());
            QVERIFY(!login.okButton()->isEnabled());

            // The real password typed in its place works.
            QTest::keyClicks(login.passwordBox(), QStringLiteral("pw-s"));
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(trainer().session.CurrentUser, 2);
    }

    void typingANameEmptiesATypedPassword() {
        m_env->addUser(QStringLiteral("bob"), QStringLiteral("pw"), false);
        m_env->addUser(QStringLiteral("saver"), QStringLiteral("pw2"), true);
        FRMLogin login(trainer(), nullptr);
        // Every key in the name box leaves the password box empty, for a known name too.
        QTest::keyClicks(login.passwordBox(), QStringLiteral("pw"));
        QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("bo"));
        QCOMPARE(login.passwordBox()->text(), QString());
        QTest::keyClicks(login.passwordBox(), QStringLiteral("pw"));
        QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("b"));
        QCOMPARE(login.passwordBox()->text(), QString());
        QVERIFY(!login.okButton()->isEnabled());
        // The name of a user who saved the password shows the saved one instead.
        QTest::keyClick(login.userBox()->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("saver"));
        QVERIFY(login.showsSavedPassword());
        QVERIFY(login.okButton()->isEnabled());
    }

    void refusedNameCharactersLeaveTheClipboardAlone() {
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("keep me"));
        FRMLogin login(trainer(), nullptr);
        QLineEdit *edit = login.userBox()->lineEdit();
        QTest::keyClicks(edit, QStringLiteral("a*b?c|d\"e/f:g<h>i\\j"));
        QCOMPARE(edit->text(), QStringLiteral("abcdefghij"));
        typeText(edit, QString::fromUtf16(u"\u4E2D\u00E9\u20AC"));
        QCOMPARE(edit->text(), QString::fromUtf16(u"abcdefghij\u00E9\u20AC"));
        QCOMPARE(clipboard->text(), QStringLiteral("keep me"));

        // A paste keeps what a name can hold.
        clipboard->setText(QString::fromUtf16(u"x<y>z\u0100"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString::fromUtf16(u"abcdefghij\u00E9\u20ACxyz"));
        QCOMPARE(clipboard->text(), QString::fromUtf16(u"x<y>z\u0100"));
    }

    void aRefusedNameCharacterIsExplainedUntilTheNextKey() {
        QClipboard *clipboard = QApplication::clipboard();
        FRMLogin login(trainer(), nullptr);
        login.show();
        login.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&login));
        QLineEdit *edit = login.userBox()->lineEdit();
        // Keys go where the learner's keys go: to the name box with the focus.
        QComboBox *nameBox = login.userBox();
        nameBox->setFocus();
        QLabel *note = login.refusedCharNote();
        QVERIFY(note);
        QVERIFY(!note->isVisible());

        QTest::keyClicks(nameBox, QStringLiteral("ab"));
        QVERIFY(!note->isVisible());
        QTest::keyClick(nameBox, '*');
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), T(2190));
        // Under the name box, inside the window.
        const QRect box(edit->mapTo(&login, QPoint(0, 0)), edit->size());
        QVERIFY(note->geometry().top() >= box.bottom());
        QVERIFY(login.rect().contains(note->geometry()));

        // The next key that is taken takes the note away.
        QTest::keyClicks(nameBox, QStringLiteral("c"));
        QVERIFY(!note->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("abc"));

        // A character of another alphabet, and a paste with a refused character.
        typeText(nameBox, QString::fromUtf16(u"\u0416"));
        QVERIFY(note->isVisible());
        QTest::keyClick(nameBox, Qt::Key_Shift); // a modifier alone keeps it
        QVERIFY(note->isVisible());
        QTest::keyClicks(nameBox, QStringLiteral("d"));
        QVERIFY(!note->isVisible());
        clipboard->setText(QStringLiteral("x<y"));
        QTest::keyClick(nameBox, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(note->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("abcdxy"));

        // Going on to the password box takes it away as well.
        login.passwordBox()->setFocus();
        QVERIFY(!note->isVisible());
    }

    // A hand-over whose one-time token was accepted logs its learner in at once, without
    // anything in the password box; the approval serves this one dialog only.
    void handOverWithAnAcceptedTokenLogsInAtOnce() {
        m_env->addUser(QStringLiteral("bob"), QStringLiteral("secret"), false);
        trainer().handOver.User = QStringLiteral("bob");
        trainer().handOver.Slot = 1;
        trainer().handOver.LoginApproved = true;
        FRMLogin login(trainer(), nullptr);
        QVERIFY(!trainer().handOver.LoginApproved);
        QCOMPARE(login.userBox()->currentText(), QStringLiteral("bob"));
        QVERIFY(login.passwordBox()->text().isEmpty());
        watchdog(3000);
        QCOMPARE(login.exec(), int(QDialog::Accepted));
        QCOMPARE(trainer().session.CurrentUser, 1);
        QCOMPARE(trainer().app.LastUser, qint16(1));
    }

    // Without an accepted token the learner is only chosen and types the password; a name
    // that is no learner's logs nobody in and creates nobody.
    void handOverWithoutTokenOrLearnerOnlyChoosesTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("approved");
        QTest::newRow("token not accepted") << QStringLiteral("bob") << false;
        QTest::newRow("unknown learner") << QStringLiteral("ghost") << true;
    }
    void handOverWithoutTokenOrLearnerOnlyChoosesTheName() {
        QFETCH(QString, name);
        QFETCH(bool, approved);
        m_env->addUser(QStringLiteral("bob"), QStringLiteral("secret"), false);
        trainer().handOver.User = name;
        trainer().handOver.LoginApproved = approved;
        FRMLogin login(trainer(), nullptr);
        bool waited = false;
        const int result = runModal(login, [&] {
            QTimer::singleShot(150, &login, [&] {
                waited = QApplication::activeModalWidget() == &login;
                QCOMPARE(login.userBox()->currentText(), name);
                QVERIFY(login.passwordBox()->text().isEmpty());
                login.done(QDialog::Rejected);
            });
        });
        QVERIFY(waited);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(trainer().session.CurrentUser, 0);
        QCOMPARE(trainer().userCount(), 1);
        QVERIFY(m_messages->messages.isEmpty());
    }

    void passwordChangeRules() {
        trainer().session.CurrentUser = m_env->addUser(QStringLiteral("me"), QStringLiteral("old"));
        bool checked = false;
        whenModal<frmNewPassword>([&](frmNewPassword *dialog) {
            QCOMPARE(dialog->windowTitle(), T(700));
            QCOMPARE(dialog->label(0)->text(), T(701));
            QCOMPARE(dialog->label(1)->text(), T(702));
            QCOMPARE(dialog->button(0)->text(), T(703));
            QCOMPARE(dialog->button(1)->text(), T(704));
            QLineEdit *first = dialog->passwordBox(0);
            QLineEdit *second = dialog->passwordBox(1);
            QVERIFY(!second->isHidden());

            QTest::keyClicks(first, QStringLiteral("ab"));
            QTest::keyClicks(second, QStringLiteral("ab"));
            QTest::mouseClick(dialog->button(0), Qt::LeftButton);
            QCOMPARE(m_messages->texts(), QStringList{T(60)});
            QVERIFY(dialog->isVisible());

            first->clear();
            second->clear();
            QTest::keyClicks(first, QStringLiteral("abc"));
            QTest::keyClicks(second, QStringLiteral("abd"));
            QTest::mouseClick(dialog->button(0), Qt::LeftButton);
            QCOMPARE(m_messages->texts(), (QStringList{T(60), T(61)}));
            QCOMPARE(first->text(), QString());
            QCOMPARE(second->text(), QString());
            QCOMPARE(dialog->focusWidget(), first);
            QVERIFY(dialog->isVisible());

            QTest::keyClicks(first, QStringLiteral("abc"));
            QTest::keyClicks(second, QStringLiteral("abc"));
            checked = true;
            QTest::mouseClick(dialog->button(0), Qt::LeftButton);
        });
        watchdog();
        QVERIFY(frmNewPassword::changePassword(trainer(), nullptr));
        QVERIFY(checked);
        QCOMPARE(m_messages->texts(), (QStringList{T(60), T(61), T(705)}));
        QVERIFY(Password_Verify(trainer().currentUser().Password, QStringLiteral("abc")));
        QCOMPARE(m_env->store.value(QStringLiteral("Users"), QStringLiteral("User#1.Password")),
                 trainer().currentUser().Password);

        // Cancel changes nothing.
        const QString hash = trainer().currentUser().Password;
        whenModal<frmNewPassword>([](frmNewPassword *dialog) {
            QTest::keyClicks(dialog->passwordBox(0), QStringLiteral("xyz"));
            QTest::keyClicks(dialog->passwordBox(1), QStringLiteral("xyz"));
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        });
        QVERIFY(!frmNewPassword::changePassword(trainer(), nullptr));
        QCOMPARE(trainer().currentUser().Password, hash);
    }

    void passwordThatCannotBeSavedKeepsTheOldOne() {
        trainer().session.CurrentUser = m_env->addUser(QStringLiteral("me"), QStringLiteral("old"));
        const QString hash = trainer().currentUser().Password;
        m_env->store.setSyncFails(true);
        bool stayed = false;
        whenModal<frmNewPassword>([&](frmNewPassword *dialog) {
            QTest::keyClicks(dialog->passwordBox(0), QStringLiteral("abc"));
            QTest::keyClicks(dialog->passwordBox(1), QStringLiteral("abc"));
            QTest::mouseClick(dialog->button(0), Qt::LeftButton);
            stayed = dialog->isVisible();
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        });
        watchdog();
        QVERIFY(!frmNewPassword::changePassword(trainer(), nullptr));
        m_env->store.setSyncFails(false);
        QVERIFY(stayed);
        QCOMPARE(m_messages->texts(), QStringList{T(2022)});
        QCOMPARE(trainer().currentUser().Password, hash);
        QCOMPARE(m_env->store.value(QStringLiteral("Users"), QStringLiteral("User#1.Password")), hash);
    }

    void aNameWhoseFolderIsALinkIsRefused() {
        m_env->addUser(QStringLiteral("alice"), QStringLiteral("pw"));
        QVERIFY(Users_CreateDir(trainer().app, QStringLiteral("alice")));
        QVERIFY(QFile::link(m_env->userDir(QStringLiteral("alice")), m_env->userDir(QStringLiteral("eve"))));
        FRMLogin login(trainer(), nullptr);
        bool stayed = false;
        const int result = runModal(login, [&] {
            QTest::keyClicks(login.userBox()->lineEdit(), QStringLiteral("eve"));
            QTest::keyClicks(login.passwordBox(), QStringLiteral("pw"));
            QTest::mouseClick(login.okButton(), Qt::LeftButton);
            QTimer::singleShot(50, &login, [&] {
                stayed = login.isVisible() && QApplication::activeModalWidget() == &login;
                login.done(QDialog::Rejected);
            });
        });
        QVERIFY(stayed);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(m_messages->texts(), QStringList{T(2020)}); // and no confirmation was asked
        QCOMPARE(trainer().userCount(), 1);
        QCOMPARE(trainer().session.CurrentUser, 0);
    }

    void confirmationCancelledGivesNothing() {
        whenModal<frmNewPassword>([](frmNewPassword *dialog) {
            QTest::keyClicks(dialog->passwordBox(0), QStringLiteral("typed"));
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        });
        watchdog();
        QCOMPARE(frmNewPassword::askConfirmation(nullptr), std::optional<QString>());
    }

    void deletionAsksForThePasswordInAMaskedPrompt() {
        for (int i = 1; i <= 3; ++i)
            m_env->addUser(QStringLiteral("user%1").arg(i), QStringLiteral("pw%1").arg(i));
        trainer().session.CurrentUser = 2;
        trainer().app.LastUser = 2;
        auto answer = [](const QString &text) {
            whenModal<QInputDialog>([text](QInputDialog *prompt) {
                QCOMPARE(prompt->windowTitle(), T(274));
                QCOMPARE(prompt->labelText(), T(273));
                QCOMPARE(prompt->textEchoMode(), QLineEdit::Password);
                QLineEdit *edit = prompt->findChild<QLineEdit *>();
                QVERIFY(edit);
                QTest::keyClicks(edit, text);
                QTest::keyClick(edit, Qt::Key_Return);
            });
        };
        watchdog();
        answer(QStringLiteral("pw3"));
        QVERIFY(!User_Delete(trainer(), nullptr));
        QCOMPARE(trainer().userCount(), 3);
        answer(QStringLiteral("pw2"));
        QVERIFY(User_Delete(trainer(), nullptr));
        QCOMPARE(trainer().userCount(), 2);
        QCOMPARE(trainer().users[2].Name, QStringLiteral("user3"));
        QCOMPARE(int(trainer().app.LastUser), 0);
        QCOMPARE(m_messages->texts(), QStringList{T(275)});
        // The next login lists the two names and preselects nobody.
        FRMLogin login(trainer(), nullptr);
        QCOMPARE(login.userBox()->count(), 2);
        QCOMPARE(login.userBox()->currentText(), QString());
    }

    // Not a check: with LEXITOR_LOGIN_SHOTS set to a folder, pictures of the windows in
    // both languages are written there, for looking at them.
    void screenshots() {
        const QString dir = qEnvironmentVariable("LEXITOR_LOGIN_SHOTS");
        if (dir.isEmpty())
            QSKIP("LEXITOR_LOGIN_SHOTS not set");
        RecordedReports reports;
        for (const QString &lang : {QStringLiteral("german"), QStringLiteral("english")}) {
            trainer().app.ProgramDir = QStringLiteral(LEXITOR_PROGRAM_DIR) + u'/';
            trainer().app.LangPack = trainer().app.ProgramDir + lang + QStringLiteral(".lng");
            QVERIFY(LanguagePack_Load(trainer().app.LangPack).ok);
            if (trainer().userCount() == 0) {
                m_env->addUser(QStringLiteral("Bob"), QStringLiteral("pw"), true);
                trainer().app.LastUser = 1;
            }
            FRMLogin login(trainer(), nullptr);
            login.show();
            QTest::qWait(200);
            login.grab().save(dir + u'/' + lang + QStringLiteral("-login.png"));
            login.userBox()->setFocus();
            QTest::keyClick(login.userBox(), '*');
            login.grab().save(dir + u'/' + lang + QStringLiteral("-login-refused.png"));
            login.hide();
            for (auto mode : {frmNewPassword::Mode::Confirmation, frmNewPassword::Mode::Change}) {
                trainer().session.CurrentUser = 1;
                frmNewPassword dialog(mode, &trainer(), nullptr);
                dialog.show();
                QTest::qWait(200);
                dialog.grab().save(dir + u'/' + lang +
                                   (mode == frmNewPassword::Mode::Change ? QStringLiteral("-change.png")
                                                                         : QStringLiteral("-confirm.png")));
            }
        }
    }
};

QTEST_MAIN(LoginWindowTest)
#include "LoginWindowTest.moc"
