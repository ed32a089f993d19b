// The option set dialog driven as a user drives it: typing a name, clicking sets in the
// list, saving, deleting, answering the questions; the files in the options folder and the
// name handed back to the page are checked.

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/MemorySettingsStore.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/startup/Trainer.h"
#include "trainer/study/OptionSets.h"
#include "trainer/study/widgets/frmOptionHandler.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers questions from a script (No once the script is used up) and keeps every text.
class ScriptedMessages : public MessagePresenter {
public:
    MessageAnswer show(MessageIcon icon, const QString &text, const QString &, MessageButtons buttons) override {
        icons.append(icon);
        texts.append(text);
        asked.append(buttons);
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answers.isEmpty() ? MessageAnswer::No : answers.takeFirst();
    }
    QList<MessageAnswer> answers;
    QList<MessageIcon> icons;
    QStringList texts;
    QList<MessageButtons> asked;
};

const QString kStandardTest = QStringLiteral(
    "#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,0,0,1,1,1,80,20,1,1,0,3,#TRUE#");

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList listTexts(const QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Types text into a box key by key; characters without a key of their own come as the
// text of a key press, as an input method delivers them.
void type(QWidget *box, const QString &text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

void clickSet(QListWidget *list, const QString &name) {
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no set %s in the list", qPrintable(name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

// Acts on the option set dialog once it is open (modally, inside the call under test). When
// the script leaves the dialog open, it is cancelled, so a failing test cannot hang.
void whenOpen(std::function<void(frmOptionHandler *)> act, bool *ran) {
    QTimer::singleShot(0, qApp, [act = std::move(act), ran] {
        auto *dialog = qobject_cast<frmOptionHandler *>(QApplication::activeModalWidget());
        if (!dialog) {
            whenOpen(act, ran);
            return;
        }
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("the dialog was not exposed");
        act(dialog);
        *ran = true;
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class OptionHandlerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_base;
    QString m_optionsDir;
    MemorySettingsStore m_store;
    std::unique_ptr<Trainer> m_trainer;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<OptionDialogs> m_dialogs;
    ScriptedMessages m_messages;

    QString setFile(const QString &file) const { return m_optionsDir + u'/' + file; }

private slots:
    void initTestCase() {
        QVERIFY(LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/german.lng")).ok);
    }

    void init() {
        m_base = std::make_unique<QTemporaryDir>();
        m_optionsDir = m_base->path() + QStringLiteral("/Lexitor/anna/options");
        QVERIFY(QDir().mkpath(m_optionsDir));
        m_trainer = std::make_unique<Trainer>(m_store);
        m_trainer->users.resize(2);
        m_trainer->users[1].Name = QStringLiteral("anna");
        m_trainer->session.CurrentUser = 1;
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        m_window->show();
        m_dialogs = std::make_unique<OptionDialogs>(*m_trainer, m_window.get());
        m_messages = ScriptedMessages{};
        Message_SetPresenter(&m_messages);
    }

    void cleanup() {
        Message_SetPresenter(nullptr);
        m_dialogs.reset();
        m_window.reset();
        m_trainer.reset();
        m_base.reset();
    }

    // A name typed in save mode becomes the set's file with the page's line; the set is
    // then listed for its own kind only, and its name goes back to the page.
    void savesUnderTheTypedName_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        const QString learn = OptionSet_SerialiseLearn(LearnPageState{});
        const auto row = [](const char *tag, OptionSetKind kind, const QString &typed, const QString &file,
                            const QString &line, const QString &name) {
            QTest::newRow(tag) << int(kind) << typed << file << line << name;
        };
        row("test set", OptionSetKind::Test, QStringLiteral("Vokabeltest"), QStringLiteral("Vokabeltest.lxo1"),
            kStandardTest, QStringLiteral("Vokabeltest"));
        row("learning set", OptionSetKind::Learning, QStringLiteral("Abends ruhig"),
            QStringLiteral("Abends ruhig.lxo2"), learn, QStringLiteral("Abends ruhig"));
        row("extension typed", OptionSetKind::Test, QStringLiteral("Vokabeltest.lxo1"),
            QStringLiteral("Vokabeltest.lxo1"), kStandardTest, QStringLiteral("Vokabeltest"));
        row("umlauts", OptionSetKind::Learning, QStringLiteral("Übungen für Jörg"),
            QStringLiteral("Übungen für Jörg.lxo2"), learn, QStringLiteral("Übungen für Jörg"));
    }
    void savesUnderTheTypedName() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, line);
        QFETCH(QString, name);
        const auto k = OptionSetKind(kind);
        QVERIFY(writeBytes(setFile(QStringLiteral("Andere Art.") + OptionSet_Extension(
                                       k == OptionSetKind::Test ? OptionSetKind::Learning : OptionSetKind::Test)),
                           "x\r\n"));
        bool ran = false;
        whenOpen(
            [&](frmOptionHandler *d) {
                QCOMPARE(d->windowTitle(), LangText(142));
                QCOMPARE(d->action(0)->text(), LangText(143));
                QVERIFY(d->fileNameBox()->isEnabled());
                QVERIFY(d->fileNameBox()->hasFocus());
                QVERIFY(!d->action(0)->isEnabled()); // nothing typed yet
                QVERIFY(!d->action(1)->isEnabled());
                QVERIFY(listTexts(d->optionFiles()).isEmpty()); // the other kind's set is not listed
                type(d->fileNameBox(), typed);
                QVERIFY(d->action(0)->isEnabled());
                QTest::keyClick(d->fileNameBox(), Qt::Key_Return); // save is the default button
                QVERIFY(!d->isVisible());
            },
            &ran);
        const std::optional<QString> saved = m_dialogs->OptionHandler_LoadSave(k, m_optionsDir, line, nullptr);
        QVERIFY(ran);
        QCOMPARE(saved, std::optional<QString>(name));
        QCOMPARE(fileBytes(setFile(file)), line.toLatin1() + "\r\n");
        QCOMPARE(OptionSet_List(m_optionsDir, k), QStringList{name});
        QVERIFY(m_messages.texts.isEmpty());
    }

    // A set of the name typed exists: the question names it; No keeps the old set and the
    // dialog; Yes replaces it.
    void savingOverAnExistingSetAsksFirst() {
        const QString path = setFile(QStringLiteral("Vokabeltest.lxo1"));
        QVERIFY(writeBytes(path, "#FALSE#,#TRUE#\r\n"));
        QVERIFY(writeBytes(setFile(QStringLiteral("Alt.lxo1")), "#FALSE#\r\n"));
        m_messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
        bool ran = false;
        whenOpen(
            [&](frmOptionHandler *d) {
                QCOMPARE(listTexts(d->optionFiles()), (QStringList{"Alt", "Vokabeltest"}));
                clickSet(d->optionFiles(), QStringLiteral("Vokabeltest"));
                QCOMPARE(d->fileNameBox()->text(), QStringLiteral("Vokabeltest"));
                QVERIFY(d->action(0)->isEnabled());
                QVERIFY(d->action(1)->isEnabled());
                click(d->action(0));
                QVERIFY(d->isVisible()); // No: the dialog stays
                QCOMPARE(fileBytes(path), QByteArray("#FALSE#,#TRUE#\r\n"));
                click(d->action(0));
                QVERIFY(!d->isVisible());
            },
            &ran);
        const std::optional<QString> saved =
            m_dialogs->OptionHandler_LoadSave(OptionSetKind::Test, m_optionsDir, kStandardTest, m_window.get());
        QVERIFY(ran);
        QCOMPARE(saved, std::optional<QString>(QStringLiteral("Vokabeltest")));
        QCOMPARE(fileBytes(path), kStandardTest.toLatin1() + "\r\n");
        const QString question = LangText(715) + QStringLiteral("\n\"Vokabeltest\"\n") + LangText(716);
        QCOMPARE(m_messages.texts, (QStringList{question, question}));
        QCOMPARE(m_messages.icons.front(), MessageIcon::Error);
        QCOMPARE(m_messages.asked.front(), MessageButtons::YesNoDefaultNo); // Enter keeps the old set
        QCOMPARE(QDir(m_optionsDir).entryList(QDir::Files).size(), 2); // no copy left beside it
    }

    // What a name cannot hold is refused where it is typed; a name that is still not
    // allowed shows text 12, writes nothing and keeps the dialog with the name box.
    void refusesNamesThatCannotBeFiles() {
        struct Case {
            QString typed;
            QString shown;
            bool allowed;
        };
        const QList<Case> cases = {
            {QStringLiteral("a/b\\c*d\"e?f<g>h:i|j"), QStringLiteral("abcdefghij"), true},
            {QStringLiteral(".."), QStringLiteral(".."), false},
            {QStringLiteral(" . "), QStringLiteral(" . "), false},
            {QStringLiteral("Satz \u4E2D"), QStringLiteral("Satz "), true},
        };
        for (const Case &c : cases) {
            m_messages = ScriptedMessages{};
            bool ran = false;
            whenOpen(
                [&](frmOptionHandler *d) {
                    type(d->fileNameBox(), c.typed);
                    QCOMPARE(d->fileNameBox()->text(), c.shown);
                    click(d->action(0));
                    QCOMPARE(d->isVisible(), !c.allowed);
                    if (!c.allowed) {
                        QVERIFY(d->fileNameBox()->hasFocus());
                        click(d->action(2));
                    }
                },
                &ran);
            const std::optional<QString> saved =
                m_dialogs->OptionHandler_LoadSave(OptionSetKind::Test, m_optionsDir, kStandardTest, nullptr);
            QVERIFY(ran);
            if (c.allowed) {
                QCOMPARE(saved, std::optional<QString>(c.shown));
                QVERIFY(QFile::exists(setFile(c.shown + QStringLiteral(".lxo1"))));
                QVERIFY(QFile::remove(setFile(c.shown + QStringLiteral(".lxo1"))));
            } else {
                QVERIFY(!saved);
                QCOMPARE(m_messages.texts, QStringList{LangText(12)});
            }
            QVERIFY2(QDir(m_optionsDir).entryList(QDir::Files | QDir::Hidden).isEmpty(), qPrintable(c.typed));
        }
    }

    // A refused character brings a note under the name box that names what a name cannot
    // hold; the next key taken, or leaving the box, takes it away.
    void aRefusedCharacterBringsANoteUntilTheNextKey() {
        bool ran = false;
        whenOpen(
            [&](frmOptionHandler *d) {
                ManagerLineEdit *box = d->fileNameBox();
                type(box, QStringLiteral("Plan"));
                QLabel *note = d->findChild<QLabel *>(QStringLiteral("refusedCharNote"));
                QVERIFY(note);
                QVERIFY(!note->isVisible());
                type(box, QStringLiteral("?"));
                QVERIFY(note->isVisible());
                QCOMPARE(note->text(), LangText(2190));
                QCOMPARE(box->text(), QStringLiteral("Plan"));
                const QRect boxAt(box->mapTo(d, QPoint(0, 0)), box->size());
                QVERIFY(note->geometry().top() > boxAt.bottom());
                QVERIFY(d->rect().contains(note->geometry()));
                type(box, QStringLiteral("t"));
                QVERIFY(!note->isVisible());
                QCOMPARE(box->text(), QStringLiteral("Plant"));
                type(box, QString::fromUtf16(u"\u4E2D"));
                QVERIFY(note->isVisible());
                d->optionFiles()->setFocus(Qt::TabFocusReason);
                QVERIFY(!note->isVisible());
            },
            &ran);
        m_dialogs->OptionHandler_LoadSave(OptionSetKind::Test, m_optionsDir, kStandardTest, nullptr);
        QVERIFY(ran);
    }

    // Manage mode lists the page's sets, deletes the chosen one after the question and
    // never touches anything the list does not show.
    void manageModeDeletesTheChosenSet() {
        for (const char *file : {"Beta.lxo2", "alpha.lxo2", "Gamma.lxo2", "Test.lxo1"})
            QVERIFY(writeBytes(setFile(QString::fromLatin1(file)), "#TRUE#\r\n"));
        const QString outside = m_base->path() + QStringLiteral("/Lexitor/anna/Beta.lxo2");
        QVERIFY(writeBytes(outside, "keep\r\n"));
        m_messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
        bool ran = false;
        whenOpen(
            [&](frmOptionHandler *d) {
                QCOMPARE(d->windowTitle(), LangText(607));
                QCOMPARE(d->action(0)->text(), LangText(712));
                QCOMPARE(d->action(1)->text(), LangText(713));
                QCOMPARE(d->action(2)->text(), LangText(714));
                QCOMPARE(d->label()->text(), LangText(711));
                QVERIFY(!d->fileNameBox()->isEnabled());
                QCOMPARE(listTexts(d->optionFiles()), (QStringList{"alpha", "Beta", "Gamma"}));
                QVERIFY(!d->action(0)->isEnabled());
                QVERIFY(!d->action(1)->isEnabled());
                clickSet(d->optionFiles(), QStringLiteral("Beta"));
                QCOMPARE(d->fileNameBox()->text(), QStringLiteral("Beta"));
                QVERIFY(!d->action(0)->isEnabled());
                QVERIFY(d->action(1)->isEnabled());
                click(d->action(1)); // No
                QVERIFY(QFile::exists(setFile(QStringLiteral("Beta.lxo2"))));
                QCOMPARE(listTexts(d->optionFiles()).size(), 3);
                click(d->action(1)); // Yes
                QVERIFY(!QFile::exists(setFile(QStringLiteral("Beta.lxo2"))));
                QCOMPARE(listTexts(d->optionFiles()), (QStringList{"alpha", "Gamma"}));
                QVERIFY(d->fileNameBox()->text().isEmpty());
                QVERIFY(!d->action(0)->isEnabled());
                QVERIFY(!d->action(1)->isEnabled());
                QVERIFY(d->isVisible());
                click(d->action(1)); // nothing chosen: nothing asked
                click(d->action(2));
            },
            &ran);
        m_dialogs->OptionHandler_LoadManager(OptionSetKind::Learning, m_optionsDir, m_window.get());
        QVERIFY(ran);
        const QString question = LangText(717) + QStringLiteral("\nBeta");
        QCOMPARE(m_messages.texts, (QStringList{question, question}));
        QCOMPARE(m_messages.asked.front(), MessageButtons::YesNoDefaultNo); // Enter keeps the set
        QCOMPARE(fileBytes(outside), QByteArray("keep\r\n"));
        QVERIFY(QFile::exists(setFile(QStringLiteral("Test.lxo1"))));
    }

    // In save mode delete acts on the set chosen in the list: once the name box names
    // something else, nothing is chosen and a path typed there cannot be deleted.
    void deleteInSaveModeActsOnTheChosenSetOnly() {
        QVERIFY(writeBytes(setFile(QStringLiteral("Alt.lxo1")), "#TRUE#\r\n"));
        const QString outside = m_base->path() + QStringLiteral("/Lexitor/anna/Alt.lxo1");
        QVERIFY(writeBytes(outside, "keep\r\n"));
        m_messages.answers = {MessageAnswer::Yes};
        bool ran = false;
        whenOpen(
            [&](frmOptionHandler *d) {
                clickSet(d->optionFiles(), QStringLiteral("Alt"));
                QVERIFY(d->action(1)->isEnabled());
                QTest::keyClick(d->fileNameBox(), Qt::Key_End);
                type(d->fileNameBox(), QStringLiteral("2"));
                QVERIFY(!d->action(1)->isEnabled());
                QVERIFY(d->optionFiles()->selectedItems().isEmpty());
                click(d->action(1));
                QVERIFY(m_messages.texts.isEmpty());
                clickSet(d->optionFiles(), QStringLiteral("Alt"));
                click(d->action(1));
                QVERIFY(d->optionFiles()->count() == 0);
                QVERIFY(!d->action(0)->isEnabled()); // the name box was emptied
                click(d->action(2));
            },
            &ran);
        QVERIFY(!m_dialogs->OptionHandler_LoadSave(OptionSetKind::Test, m_optionsDir, kStandardTest, nullptr));
        QVERIFY(ran);
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(!QFile::exists(setFile(QStringLiteral("Alt.lxo1"))));
        QCOMPARE(fileBytes(outside), QByteArray("keep\r\n"));
    }

    // Cancel and Escape hand back nothing and write nothing; without a logged-in user the
    // dialog does not open at all.
    void cancellingSavesNothing() {
        for (bool escape : {false, true}) {
            bool ran = false;
            whenOpen(
                [&](frmOptionHandler *d) {
                    type(d->fileNameBox(), QStringLiteral("Neu"));
                    if (escape)
                        QTest::keyClick(d, Qt::Key_Escape);
                    else
                        click(d->action(2));
                    QVERIFY(!d->isVisible());
                },
                &ran);
            QVERIFY(!m_dialogs->OptionHandler_LoadSave(OptionSetKind::Test, m_optionsDir, kStandardTest, nullptr));
            QVERIFY(ran);
        }
        QVERIFY(QDir(m_optionsDir).isEmpty());

        m_trainer->session.CurrentUser = 0;
        QVERIFY(!m_dialogs->OptionHandler_LoadSave(OptionSetKind::Test, m_optionsDir, kStandardTest, nullptr));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(OptionHandlerTest)
#include "OptionHandlerTest.moc"
