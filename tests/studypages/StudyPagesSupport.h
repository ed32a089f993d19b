#pragma once

// What the page tests and the preview program share: a stand-in for the main window's
// page frame (its size, caption bar and font), the language packs of the build, and a
// check that every control of a page is fully visible inside it.

#include <QLabel>
#include <QStringList>
#include <QWidget>

class QStackedLayout;

class StudyPageHost : public QWidget {
public:
    StudyPageHost();
    // The area below the caption bar, where a page lives.
    QWidget *body() const { return m_body; }
    void add(QWidget *page);
    // Shows the page (and the host), with the page's caption in the bar.
    void show(QWidget *page);

private:
    QLabel *m_caption = nullptr;
    QWidget *m_body = nullptr;
    QStackedLayout *m_pages = nullptr;
};

// Loads a pack of the build's program folder ("german.lng", "english.lng").
bool StudyPages_LoadPack(const QString &name);

// Controls that are cut off or reach outside the page, one line each; empty when all fit.
QString StudyPages_LayoutProblems(QWidget *page);

// The captions of the visible controls of a page.
QStringList StudyPages_ShownTexts(QWidget *page);
