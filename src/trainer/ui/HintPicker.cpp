#include "trainer/ui/HintPicker.h"

#include "trainer/study/StudyRandom.h"

namespace {

// The random draw leaves out the last tip.
constexpr int RandomHints = HintPicker::HintCount - 1;

} // namespace

int HintPicker::showRandom() {
    if (m_current >= 0 && m_current < RandomHints) {
        // Draw among the other fourteen and step over the one shown.
        const int drawn = m_random.draw(RandomHints - 1);
        m_current = drawn >= m_current ? drawn + 1 : drawn;
    } else {
        m_current = m_random.draw(RandomHints);
    }
    return m_current;
}

int HintPicker::showNext() {
    m_current = (m_current + 1) % HintCount;
    return m_current;
}

int HintPicker::linkPage(int hint, bool german) {
    if (!linksToArchive(hint))
        return 0;
    return german ? 2 : 3;
}
