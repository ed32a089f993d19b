#include "trainer/study/StudyQuestions.h"

#include "trainer/study/MeaningSplit.h"

#include <cstdint>
#include <vector>

size_t qHash(const StudyVoc &voc, size_t seed) noexcept {
    return qHashMulti(seed, voc.Foreign, voc.Native, voc.Pronunciation, voc.Annotation);
}

StudyVoc StudyQuestionList::at(qsizetype p) const {
    const Ref &r = m_refs[static_cast<size_t>(p)];
    const MainVoc &m = m_table[r.main];
    if (r.sub < 0)
        return StudyVoc{m.Foreign, m.Native, m.Pronunciation, m.Annotation};
    const SubVoc &s = m.Subs[r.sub];
    return StudyVoc{s.Foreign, s.Native, s.Pronunciation, s.Annotation};
}

StudyVocList StudyQuestionList::toList() const {
    StudyVocList out;
    out.reserve(size());
    for (qsizetype p = 0; p < size(); ++p)
        out.append(at(p));
    return out;
}

namespace {

using Ref = StudyQuestionList::Ref;

// The entries that can be asked, in unit order: not empty, and with an answer that has a
// meaning; leftOut counts the non-empty entries without one. groupStarts receives the
// position of each group's first entry (each main entry, and position 0 when sub entries
// come before any main entry).
std::vector<Ref> flatten(const VocTable &table, int direction, std::vector<size_t> *groupStarts,
                         qsizetype &leftOut) {
    std::vector<Ref> out;
    out.reserve(static_cast<size_t>(table.size()) * 2);
    const auto askable = [&](const auto &voc) {
        if (voc.isEmpty())
            return false;
        if (Meanings_Any(StudyVoc_Answer(voc, direction)))
            return true;
        ++leftOut;
        return false;
    };
    for (int row = 0; row < table.size(); ++row) {
        const MainVoc &m = table[row];
        if (askable(m)) {
            if (groupStarts)
                groupStarts->push_back(out.size());
            out.push_back({row, -1});
        }
        for (int k = 0; k < m.Subs.size(); ++k) {
            if (!askable(m.Subs[k]))
                continue;
            if (groupStarts && out.empty())
                groupStarts->push_back(0); // sub entries before any main entry
            out.push_back({row, k});
        }
    }
    return out;
}

// Sums over the sizes of the groups still left, to find the group that holds the r-th
// entry left (counting from 0) in logarithmic time. Positions of a question list fit in
// 32 bits; the narrow sums keep the tree small enough to stay in the processor's cache.
class GroupSizes {
public:
    explicit GroupSizes(const std::vector<std::uint32_t> &sizes) : m_tree(sizes.size() + 1, 0) {
        for (size_t i = 1; i < m_tree.size(); ++i) {
            m_tree[i] += sizes[i - 1];
            const size_t parent = i + (i & (~i + 1));
            if (parent < m_tree.size())
                m_tree[parent] += m_tree[i];
        }
        while (m_top * 2 < m_tree.size())
            m_top *= 2;
    }

    // The group (from 0) in which the sums of the sizes first exceed r.
    size_t find(std::uint32_t r) const {
        size_t pos = 0;
        for (size_t step = m_top; step > 0; step /= 2) {
            if (pos + step < m_tree.size() && m_tree[pos + step] <= r) {
                pos += step;
                r -= m_tree[pos];
            }
        }
        return pos;
    }

    void remove(size_t group, std::uint32_t size) {
        for (size_t i = group + 1; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] -= size;
    }

private:
    std::vector<std::uint32_t> m_tree;
    size_t m_top = 1;
};

} // namespace

namespace {

void orderRandomly(std::vector<Ref> pre, StudyRandom &random, std::vector<Ref> &out) {
    out.reserve(pre.size());
    for (size_t left = pre.size(); left > 0; --left) {
        const size_t r = static_cast<size_t>(random.draw(static_cast<int>(left)));
        out.push_back(pre[r]);
        pre[r] = pre[left - 1]; // the last entry left takes the drawn one's place
    }
}

void orderGroupsRandomly(const std::vector<Ref> &pre, const std::vector<size_t> &starts, StudyRandom &random,
                         std::vector<Ref> &out) {
    std::vector<std::uint32_t> sizes(starts.size());
    for (size_t g = 0; g < starts.size(); ++g)
        sizes[g] = static_cast<std::uint32_t>((g + 1 < starts.size() ? starts[g + 1] : pre.size()) - starts[g]);
    GroupSizes groups(sizes);
    out.reserve(pre.size());
    for (size_t left = pre.size(); left > 0;) {
        const size_t g = groups.find(static_cast<std::uint32_t>(random.draw(static_cast<int>(left))));
        out.insert(out.end(), pre.begin() + starts[g], pre.begin() + starts[g] + sizes[g]);
        groups.remove(g, sizes[g]);
        left -= sizes[g];
    }
}

} // namespace

StudyQuestionList Study_ConvertVocs(const VocTable &table, int vocOrder, bool subVocsFollow, int direction,
                                    StudyRandom &random, const StudyProgress &progress) {
    const auto tell = [&](int textNo) {
        if (progress)
            progress(textNo);
    };
    StudyQuestionList list;
    list.m_table = table; // shared until either side changes

    tell(353);
    const bool groups = vocOrder != VocOrder_Fixed && subVocsFollow;
    std::vector<size_t> starts;
    std::vector<Ref> pre = flatten(table, direction, groups ? &starts : nullptr, list.m_leftOut);
    tell(354);
    if (vocOrder == VocOrder_Fixed)
        list.m_refs = std::move(pre);
    else if (!subVocsFollow)
        orderRandomly(std::move(pre), random, list.m_refs);
    else
        orderGroupsRandomly(pre, starts, random, list.m_refs);
    tell(0);
    return list;
}

bool StudyUnknownList::add(const StudyVoc &voc) {
    if (m_seen.contains(voc))
        return false;
    m_seen.insert(voc);
    m_entries.append(voc);
    return true;
}

void StudyUnknownList::clear() {
    m_entries.clear();
    m_seen.clear();
}
