#include "StudyPagesSupport.h"

#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/ui/Twips.h"
#include "trainer/study/widgets/LearningPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

StudyPageHost::StudyPageHost() {
    // The main window's page frames: 10215 x 8460 twips, a caption bar on top, Arial 9.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    setFont(font);
    setFixedSize(Twips_ToPixels(10215), Twips_ToPixels(8460));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(245, 246, 250));
    setPalette(p);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, QColor(30, 60, 110));
    barPalette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(barPalette);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 2, 2, 2);
    m_caption = new QLabel(bar);
    QFont captionFont = m_caption->font();
    captionFont.setBold(true);
    captionFont.setPointSize(10);
    m_caption->setFont(captionFont);
    m_caption->setMinimumHeight(20); // the height of the frame's "x" button
    barLayout->addWidget(m_caption, 1);
    layout->addWidget(bar);
    m_body = new QWidget(this);
    m_pages = new QStackedLayout(m_body);
    m_pages->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body, 1);
}

void StudyPageHost::add(QWidget *page) { m_pages->addWidget(page); }

void StudyPageHost::show(QWidget *page) {
    m_caption->setText(qobject_cast<LearningPage *>(page) ? LangText(150) : LangText(100));
    m_pages->setCurrentWidget(page);
    QWidget::show();
    QWidget::activateWindow();
}

bool StudyPages_LoadPack(const QString &name) {
    return LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + name).ok;
}

namespace {

QString describe(const QWidget *w) {
    QString text;
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (auto *g = qobject_cast<const QGroupBox *>(w))
        text = g->title();
    else if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    return w->objectName() + QStringLiteral(" \"") + text + u'"';
}

} // namespace

QString StudyPages_LayoutProblems(QWidget *page) {
    QStringList problems;
    if (page->minimumSizeHint().width() > page->width() || page->minimumSizeHint().height() > page->height())
        problems.append(QStringLiteral("page needs %1 x %2, has %3 x %4")
                            .arg(page->minimumSizeHint().width())
                            .arg(page->minimumSizeHint().height())
                            .arg(page->width())
                            .arg(page->height()));
    const QRect area = page->rect();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page) || w->objectName().isEmpty())
            continue;
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        if (!area.contains(r))
            problems.append(describe(w) + QStringLiteral(" reaches outside the page"));
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->width() < b->sizeHint().width() || b->height() < b->sizeHint().height())
                problems.append(describe(w) + QStringLiteral(" is cut off"));
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width() || g->height() < g->minimumSizeHint().height())
                problems.append(describe(w) + QStringLiteral(" title is cut off"));
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            const bool fits = l->wordWrap() ? l->height() >= l->heightForWidth(l->width())
                                            : l->width() >= l->sizeHint().width();
            if (!fits)
                problems.append(describe(w) + QStringLiteral(" is cut off"));
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(c);
            option.editable = c->isEditable();
            const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
            for (int i = 0; i < c->count(); ++i)
                if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > field.width())
                    problems.append(describe(w) + QStringLiteral(" entry \"") + c->itemText(i) + QStringLiteral("\" is cut off"));
        }
    }
    return problems.join(u'\n');
}

QStringList StudyPages_ShownTexts(QWidget *page) {
    QStringList texts;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page) || w->objectName().isEmpty())
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts.append(b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts.append(g->title());
        else if (auto *l = qobject_cast<QLabel *>(w))
            texts.append(l->text());
    }
    return texts;
}
