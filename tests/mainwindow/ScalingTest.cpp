// The main window fitted to screens of several sizes, in both language packs: nothing
// overlaps, nothing falls off the screen, and every caption has the room its text needs.

#include "shared/layout/LayoutScale.h"
#include "shared/ui/ScreenScale.h"
#include "shared/ui/Twips.h"
#include "support/MainWindowFixture.h"
#include "trainer/ui/MainLayout.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/ui/widgets/TourPanel.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QSize)

namespace {

QRect rectIn(const QWidget *widget, const QWidget *ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// A widget inside a list, a table or a scrolled box is cut by that box on purpose.
bool insideScrolledContent(const QWidget *widget, const QWidget *top) {
    for (const QWidget *w = widget->parentWidget(); w && w != top; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    return false;
}

// What a caption needs beyond the room it has, or an empty text when it fits.
QString cutOff(const QWidget *widget) {
    const auto describe = [widget](const QString &text, int need, int have) {
        return QStringLiteral("%1 \"%2\": needs %3, has %4")
            .arg(widget->objectName(), text, QString::number(need), QString::number(have));
    };
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            return need > label->height() ? describe(label->text(), need, label->height()) : QString();
        }
        const int need = label->fontMetrics().horizontalAdvance(label->text());
        return need > room.width() ? describe(label->text(), need, room.width()) : QString();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return {};
        if (button->hasHeightForWidth()) {
            const int need = button->heightForWidth(button->width());
            return need > button->height() ? describe(button->text(), need, button->height()) : QString();
        }
        // A check mark or a radio dot with its caption; a push or tool button's caption.
        int need = button->sizeHint().width();
        if (qobject_cast<const QPushButton *>(button) || qobject_cast<const QToolButton *>(button)) {
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            need = button->fontMetrics().horizontalAdvance(caption);
            if (qobject_cast<const QPushButton *>(button)) // inside the button's bevel
                need += 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        }
        return need > button->width() ? describe(button->text(), need, button->width()) : QString();
    }
    return {};
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
    FRMMain *m_main = nullptr;

    // A logged-in main window on a screen of that size, with the factor the program
    // would take for it; the learner sees the clock, the window buttons and the help texts.
    void buildOn(const QSize &screen, const QString &pack) {
        ScreenScale_Apply(LayoutScale_Fit(screen, MainLayout_DesignSize()));
        m_fixture = std::make_unique<MainWindowFixture>(pack);
        UserSettings &user = m_fixture->user();
        user.ShowTime = true;
        user.WindowSizeControl = true;
        user.HelpTextsActive = true;
        m_main = m_fixture->window.get();
        m_main->setClockSource([] { return QDateTime(QDate(2026, 3, 4), QTime(23, 59)); });
        m_fixture->windowSize = screen;
        m_fixture->logIn();
        QVERIFY(m_fixture->trainer.isLoggedIn());
    }

    QWidget *child(const char *name) { return m_main->findChild<QWidget *>(QString::fromLatin1(name)); }

    void screenshot(const QString &name) { m_fixture->screenshot(name); }

    // Every shown control of the page lies inside the page, and its caption fits.
    void checkPage(int page) {
        QFrame *frame = m_main->pageFrame(page - 1);
        QVERIFY(frame->isVisible());
        const QRect inside = frame->rect();
        QStringList faults;
        for (QWidget *widget : frame->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(frame) || insideScrolledContent(widget, frame))
                continue;
            if (!inside.contains(rectIn(widget, frame)))
                faults << QStringLiteral("%1 %2 lies outside its page").arg(widget->metaObject()->className(),
                                                                            widget->objectName());
            const QString cut = cutOff(widget);
            if (!cut.isEmpty())
                faults << cut;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private slots:
    void cleanup() {
        m_main = nullptr;
        m_fixture.reset();
        ScreenScale_Apply(1.0);
    }

    void pagesFitTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("pack");
        for (const QSize &screen : {QSize(1024, 600), QSize(1600, 1000), QSize(1920, 1080)})
            for (const char *pack : {"german.lng", "english.lng"})
                QTest::addRow("%dx%d %s", screen.width(), screen.height(), pack) << screen << QString::fromLatin1(pack);
    }

    void pagesFitTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QString, pack);
        buildOn(screen, pack);
        const QRect window = m_main->rect();
        QVERIFY(m_fixture->loginSize.width() <= screen.width() && m_fixture->loginSize.height() <= screen.height());

        // The design fills the screen: the page area takes most of its height.
        QWidget *pageArea = child("picBackground");
        QVERIFY(window.contains(rectIn(pageArea, m_main)));
        QVERIFY2(pageArea->height() * 10 >= screen.height() * 8, "the page area stays small");

        // The name bar and the clock do not meet; the minimise picture stays on the screen.
        QWidget *clock = child("lblTime");
        QVERIFY(clock->isVisible());
        QVERIFY(!rectIn(child("picUpperBar"), m_main).intersects(rectIn(clock, m_main)));
        QVERIFY(window.contains(rectIn(clock, m_main)));
        QVERIFY(window.contains(rectIn(child("imgWinControl"), m_main)));
        QVERIFY(!rectIn(pageArea, m_main).intersects(rectIn(clock, m_main)));
        QCOMPARE(cutOff(clock), QString());

        // The editor with a unit and its key bar.
        QTest::mouseClick(m_main->pageButton(1), Qt::LeftButton);
        m_main->editorFrame()->toolbarAction(1)->trigger();
        QWidget *keyBar = m_main->editorFrame()->keyBar();
        if (!keyBar->isVisible()) // shown with a new unit when the learner asked for it
            QTest::keyClick(m_main, Qt::Key_F3);
        QVERIFY(keyBar->isVisible());
        QVERIFY(window.contains(rectIn(keyBar, m_main)));
        QVERIFY(!rectIn(keyBar, m_main).intersects(rectIn(pageArea, m_main)));
        for (QWidget *item : keyBar->findChildren<QWidget *>())
            if (item->isVisibleTo(keyBar)) {
                QVERIFY2(keyBar->rect().contains(rectIn(item, keyBar)), qPrintable(item->objectName()));
                QCOMPARE(cutOff(item), QString());
            }
        const QString size = QStringLiteral("%1x%2-%3").arg(screen.width()).arg(screen.height()).arg(pack.startsWith(QLatin1String("german")) ? "de" : "en");
        screenshot(QStringLiteral("scaled-editor-") + size);
        checkPage(1);

        for (int page = 2; page <= 5; ++page) {
            QTest::mouseClick(m_main->pageButton(page), Qt::LeftButton);
            screenshot(QStringLiteral("scaled-page%1-").arg(page) + size);
            checkPage(page);
        }

        // The captions beside the page buttons.
        QTest::mouseClick(m_main->pageCloseButton(4), Qt::LeftButton);
        for (int i = 0; i < 14; ++i) {
            QLabel *caption = m_main->captionLabel(i);
            QVERIFY(caption->isVisible());
            QVERIFY(pageArea->rect().contains(rectIn(caption, pageArea)));
            QCOMPARE(cutOff(caption), QString());
        }
        screenshot(QStringLiteral("scaled-start-") + size);
    }

    // The guided tour's panel, on screens small and large, leaves the editor's caption bar
    // and its toolbar free and stays on the screen.
    void tourLeavesTheEditorsCaptionAndToolbarFree_data() {
        QTest::addColumn<QSize>("screen");
        for (const QSize &screen : {QSize(1024, 600), QSize(1280, 800), QSize(1920, 1080)})
            QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
    }

    void tourLeavesTheEditorsCaptionAndToolbarFree() {
        QFETCH(QSize, screen);
        buildOn(screen, QStringLiteral("english.lng"));
        QTest::mouseClick(m_main->pageButton(1), Qt::LeftButton);
        m_main->editorFrame()->toolbarAction(1)->trigger();
        TourPanel *tour = m_main->tourPanel();
        tour->Tour_Start();
        QVERIFY(tour->isVisible());
        const QRect panel = rectIn(tour, m_main);
        QVERIFY(m_main->rect().contains(panel));
        QWidget *captionBar = m_main->findChild<QLabel *>(QStringLiteral("frameCaption_0"))->parentWidget();
        QVERIFY(captionBar->isVisible());
        QVERIFY(!panel.intersects(rectIn(captionBar, m_main)));
        auto *toolbar = m_main->findChild<QToolBar *>(QStringLiteral("Toolbar"));
        QVERIFY(toolbar && toolbar->isVisible());
        QVERIFY(!panel.intersects(rectIn(toolbar, m_main)));
        screenshot(QStringLiteral("tour-%1x%2").arg(screen.width()).arg(screen.height()));
    }

    // The text, the controls and the artwork grow together.
    void everythingGrowsWithTheFactor() {
        buildOn(QSize(1920, 1080), QStringLiteral("english.lng"));
        const double factor = LayoutScale_Factor();
        QCOMPARE(factor, 1.64);
        QCOMPARE(child("picBackground")->width(), Twips_ToPixels(MainLayout::PageAreaWidth));
        QVERIFY(qAbs(child("picBackground")->width() - 796 * factor) <= 1);
        QVERIFY(qAbs(m_main->pageButton(1)->width() - 45 * factor) <= 1);
        QCOMPARE(m_main->font().pointSizeF(), 9 * factor);
        QVERIFY(qAbs(m_main->editorFrame()->keyBar()->height() - 32 * factor) <= 1);
        // The dialogs grow with it: the login is 460 pixels wide in the design.
        QVERIFY(m_fixture->loginSize.width() >= int(460 * factor));
    }
};

QTEST_MAIN(ScalingTest)
#include "ScalingTest.moc"
