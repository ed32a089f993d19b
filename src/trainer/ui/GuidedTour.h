#pragma once

#include "shared/lang/LangTexts.h"

// The guided tour over the main window: an introduction, a list of chapters and the
// chapters' steps, each step one short text. Steps that hold no text (the gaps between
// the chapters and anything past the last chapter) lead back to the chapter list.

// What the tour panel shows at one step.
struct TourView {
    int step = 0;          // the step shown; 2 when the chapter list is shown
    bool chapterList = false; // the chapter list instead of a text
    int textNo = 0;        // the text of the step (0 on the chapter list)
    bool backEnabled = false; // back is possible on every step but the first
};

// The step the tour shows, with continue, back and the choice of a chapter. A stopped
// tour starts again at its first step whatever it showed before.
class GuidedTour {
public:
    static constexpr int ChapterListStep = 2;
    static constexpr int ChapterCount = 8;

    // The first step of chapter 0 to 7.
    static int chapterStart(int chapter);
    // The name of chapter 0 to 7 in the chapter list.
    static int chapterTextNo(int chapter) { return TextNoRun(1092, 8)[chapter]; }
    // What step shows: its text, or the chapter list for a step without one.
    static TourView viewOf(int step);

    void start() { show(0); }
    void next() { show(m_view.step + 1); }
    void back() { show(m_view.step - 1); }
    void chooseChapter(int chapter) { show(chapterStart(chapter)); }

    const TourView &view() const { return m_view; }

private:
    void show(int step) { m_view = viewOf(step); }

    TourView m_view = viewOf(0);
};
