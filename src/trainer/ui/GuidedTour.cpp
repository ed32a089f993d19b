#include "trainer/ui/GuidedTour.h"

#include "shared/lang/LangTexts.h"

#include <array>

namespace {

// The introduction and the eight chapters: the first step of each and the texts of its
// steps, one text a step.
struct TourSection {
    int firstStep;
    TextNoRun texts;
    int lastStep() const { return firstStep + texts.count - 1; }
};

constexpr std::array<TourSection, 9> Sections{{
    {0, TextNoRun(1090, 2)},   // introduction
    {3, TextNoRun(1100, 4)},   // the main window and its pages
    {8, TextNoRun(1110, 19)},  // the editor
    {28, TextNoRun(1140, 9)},  // the unit manager
    {38, TextNoRun(1155, 12)}, // learning and testing
    {51, TextNoRun(1170, 3)},  // results and learning records
    {55, TextNoRun(1180, 11)}, // the settings
    {67, TextNoRun(1195, 1)},  // the keys F1, F4 and F5
    {69, TextNoRun(1200, 1)},  // the end of the tour
}};

} // namespace

int GuidedTour::chapterStart(int chapter) {
    if (chapter < 0 || chapter >= ChapterCount)
        return ChapterListStep;
    return Sections[chapter + 1].firstStep;
}

TourView GuidedTour::viewOf(int step) {
    TourView view;
    for (const TourSection &section : Sections) {
        if (step >= section.firstStep && step <= section.lastStep()) {
            view.step = step;
            view.textNo = section.texts[step - section.firstStep];
            view.backEnabled = step > 0;
            return view;
        }
    }
    view.step = ChapterListStep;
    view.chapterList = true;
    view.backEnabled = true;
    return view;
}
