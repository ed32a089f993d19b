#pragma once

#include "shared/lang/LangTexts.h"

class StudyRandom;

// The sixteen tips of the tips window and which one is shown: a tip drawn at random
// (never the one shown just before, and never the last tip, which comes only through
// "next"), or the next one in turn. Each tip links to a web page.
class HintPicker {
public:
    static constexpr int HintCount = 16;

    explicit HintPicker(StudyRandom &random) : m_random(random) {}

    // A tip from 0 to 14 other than the one shown: one draw, never a loop.
    int showRandom();
    // The tip after the one shown, the first after the last.
    int showNext();
    // The tip shown; -1 before the first.
    int current() const { return m_current; }

    static int textNo(int hint) { return TextNoRun(620, 16)[hint]; }
    // Tip 1 tells of the online vocabulary archive and links to it; the others link to
    // the home page.
    static bool linksToArchive(int hint) { return hint == 1; }
    static int linkTextNo(int hint) { return linksToArchive(hint) ? TextNo(615) : TextNo(614); }
    // The maker's web page of the link (the archive in the learner's language).
    static int linkPage(int hint, bool german);

private:
    StudyRandom &m_random;
    int m_current = -1;
};
