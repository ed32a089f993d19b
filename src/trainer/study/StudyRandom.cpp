#include "trainer/study/StudyRandom.h"

#include <chrono>

StudyRandom_System::StudyRandom_System()
    : m_engine(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

int StudyRandom_System::draw(int n) {
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

int StudyRandom_Sequence::draw(int n) {
    ++m_made;
    if (n <= 1 || m_values.isEmpty())
        return 0;
    const int value = m_values[m_next];
    m_next = (m_next + 1) % m_values.size();
    const int r = value % n;
    return r < 0 ? r + n : r;
}
