#pragma once

#include <QList>

#include <cstdint>
#include <random>

// The random draws of a study session: the order of the question list, the meaning shown
// when one is chosen at random, and the start slot of each repetition. Every draw goes
// through this interface so that a test can script the sequence.
class StudyRandom {
public:
    virtual ~StudyRandom() = default;

    // A position from 0 to n - 1, each equally likely. n is at least 1.
    virtual int draw(int n) = 0;
};

// The generator of a real session: seeded from the system clock unless a seed is given.
class StudyRandom_System final : public StudyRandom {
public:
    StudyRandom_System();
    explicit StudyRandom_System(std::uint64_t seed) : m_engine(seed) {}

    int draw(int n) override;

private:
    std::mt19937_64 m_engine;
};

// A scripted sequence for tests: each draw over two or more items takes the next value
// modulo n (so a script can be written without knowing every n), starting over at the end;
// a draw over one item gives 0 without taking a value, and an empty script always draws 0.
// drawsMade() tells how many draws were asked for.
class StudyRandom_Sequence final : public StudyRandom {
public:
    StudyRandom_Sequence() = default;
    explicit StudyRandom_Sequence(QList<int> values) : m_values(std::move(values)) {}

    int draw(int n) override;
    int drawsMade() const { return m_made; }

private:
    QList<int> m_values;
    int m_next = 0;
    int m_made = 0;
};
