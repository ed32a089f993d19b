#include "shared/lang/LangTexts.h"
#include "support/MainWindowFixture.h"
#include "support/WhenModal.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/SettingsPage.h"
#include "shared/ui/frmFontSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The fonts of this machine's fonts-liberation2 package, given to the program as the
// installed fonts, so that the test does not depend on what else a machine has.
const QString Serif = QStringLiteral("Liberation Serif");
const QString Mono = QStringLiteral("Liberation Mono");

} // namespace

class frmFontSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_f;

    FRMMain *window() { return m_f->window.get(); }
    SettingsPage *settings() { return window()->settingsPage(); }
    EditorPage *editorPage() { return window()->editorFrame()->editorPage(); }
    UserSettings &user() { return m_f->user(); }

    // A click on the "..." of a slot; the dialog that opens gets the script.
    void changeSlot(int slot, std::function<void(frmFontSettings *)> script) {
        bool ran = false;
        whenModal<frmFontSettings>(m_f->timers.get(), [&](frmFontSettings *dialog) {
            script(dialog);
            ran = true;
        });
        QTest::mouseClick(settings()->fontButton(slot), Qt::LeftButton);
        QVERIFY(ran);
    }
    static void choose(QComboBox *list, const QString &entry) {
        const int index = list->findText(entry);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
    }
    void openNewUnit() {
        m_f->clickPage(PageEditor);
        QAction *action = window()->editorFrame()->toolbarAction(1);
        for (QObject *object : action->associatedObjects())
            if (auto *button = qobject_cast<QToolButton *>(object))
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QVERIFY(editorPage()->isVisible());
    }
    QFont columnFont(int list, int col) {
        return editorPage()->grid(list)->model()->index(0, col).data(Qt::FontRole).value<QFont>();
    }

private slots:
    void init() {
        m_f = std::make_unique<MainWindowFixture>();
        m_f->trainer.app.InstalledFonts = {Serif, Mono, QStringLiteral("Liberation Sans")};
        m_f->showLoggedIn();
        m_f->clickPage(PageSettings);
    }

    void cleanup() { m_f.reset(); }

    // The dialog's choice for the foreign word shows in the first column of both lists and
    // in the input box; the other columns keep the standard font.
    void chosenFontShowsInTheEditorsColumn() {
        changeSlot(0, [](frmFontSettings *dialog) {
            choose(dialog->list(0), Serif);
            choose(dialog->list(1), QStringLiteral("14"));
            dialog->styleBox(0)->setChecked(true);
            QTest::mouseClick(dialog->button(0), Qt::LeftButton);
        });
        // Leaving the standard fonts is warned about first.
        QCOMPARE(m_f->messages.texts(), QStringList{LangText(279)});
        QCOMPARE(user().Fonts[0], (FontSetting{Serif, true, false, 14}));
        QCOMPARE(user().Fonts[1], m_f->trainer.app.DefaultFont);
        QCOMPARE(settings()->fontLabel(0)->text(), Serif);
        QVERIFY(settings()->fontStyleBox(0)->isChecked());
        QVERIFY(!settings()->fontStyleBox(1)->isChecked());

        openNewUnit();
        for (int list = 0; list < 2; ++list) {
            const QFont foreign = columnFont(list, 0);
            QCOMPARE(foreign.family(), Serif);
            QCOMPARE(foreign.pointSize(), 14);
            QVERIFY(foreign.bold());
            QVERIFY(!foreign.italic());
            QCOMPARE(columnFont(list, 1).family(), m_f->trainer.app.DefaultFont.Name);
            QCOMPARE(columnFont(list, 1).pointSize(), 10);
        }
        QCOMPARE(editorPage()->inputBox(0)->font().family(), Serif);
    }

    // The dialog opens with the slot's font, its texts and a preview in the chosen font;
    // cancel keeps the slot, and a second change is not warned about again.
    void dialogShowsTheSlotAndCancelKeepsIt() {
        user().Fonts[3] = FontSetting{Mono, false, true, 18};
        m_f->clickPage(PageEditor);
        m_f->clickPage(PageSettings);
        changeSlot(3, [](frmFontSettings *dialog) {
            QCOMPARE(dialog->windowTitle(), LangText(590));
            QCOMPARE(dialog->frame(0)->title(), LangText(591));
            QCOMPARE(dialog->label(1)->text(), LangText(593));
            QCOMPARE(dialog->styleBox(0)->text(), LangText(594));
            QCOMPARE(dialog->frame(1)->title(), LangText(596));
            QCOMPARE(dialog->button(1)->text(), LangText(599));
            QCOMPARE(dialog->list(0)->currentText(), Mono);
            QCOMPARE(dialog->list(1)->currentText(), QStringLiteral("18"));
            QVERIFY(!dialog->styleBox(0)->isChecked());
            QVERIFY(dialog->styleBox(1)->isChecked());
            QCOMPARE(dialog->list(1)->itemText(0), QStringLiteral("06"));
            QVERIFY(dialog->list(0)->findText(QStringLiteral("Arial")) >= 0);

            // The preview follows the choice; coming back to the dialog keeps it.
            choose(dialog->list(0), Serif);
            dialog->styleBox(0)->setChecked(true);
            QCOMPARE(dialog->preview()->font().family(), Serif);
            QVERIFY(dialog->preview()->font().bold());
            QCOMPARE(dialog->preview()->font().pointSize(), 18);
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(dialog, &activate);
            QCOMPARE(dialog->list(0)->currentText(), Serif);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(m_f->messages.texts().isEmpty());
        QCOMPARE(user().Fonts[3], (FontSetting{Mono, false, true, 18}));
        QCOMPARE(settings()->fontLabel(3)->text(), Mono);
    }

    // A standard slot applied unchanged stays standard: the default name is offered even
    // where the system has only a stand-in for it.
    void standardSlotAppliedUnchangedStaysStandard() {
        changeSlot(1, [](frmFontSettings *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        QCOMPARE(user().Fonts[1], m_f->trainer.app.DefaultFont);
    }

    // What is ticked on the page and not stored yet is kept through the dialog.
    void pageTicksSurviveTheDialog() {
        QCheckBox *vocHints = settings()->settingsCheck(CheckVocHints);
        const bool before = vocHints->isChecked();
        vocHints->click();
        changeSlot(2, [](frmFontSettings *dialog) { dialog->reject(); });
        QCOMPARE(vocHints->isChecked(), !before);
    }
};

QTEST_MAIN(frmFontSettingsTest)
#include "frmFontSettingsTest.moc"
