#include "trainer/study/StudyQuestions.h"

#include <cstdint>
#include <vector>

size_t qHash(const StudyVoc &voc, size_t seed) noexcept {
    return qHashMulti(seed, voc.Foreign, voc.Native, voc.Pronunciation, voc.Annotation);
}

const QString &StudyVoc_Question(const StudyVoc &voc, int direction) {
    return direction == Direction_ForeignToNative ? voc.Foreign : voc.Native;
}

const QString &StudyVoc_Answer(const StudyVoc &voc, int direction) {
    return direction == Direction_ForeignToNative ? voc.Native : voc.Foreign;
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

// The non-empty entries in unit order; groupStarts receives the position of each group's
// first entry (each main entry, and position 0 when sub entries come before any main entry).
// Only the texts' lengths are read, never their characters.
std::vector<Ref> flatten(const VocTable &table, std::vector<size_t> *groupStarts) {
    std::vector<Ref> out;
    out.reserve(static_cast<size_t>(table.size()) * 2);
    for (int row = 0; row < table.size(); ++row) {
        const MainVoc &m = table[row];
        if (!m.isEmpty()) {
            if (groupStarts)
                groupStarts->push_back(out.size());
            out.push_back({row, -1});
        }
        for (int k = 0; k < m.Subs.size(); ++k) {
            if (m.Subs[k].isEmpty())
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

StudyQuestionList Study_ConvertVocs(const VocTable &table, int vocOrder, bool subVocsFollow, StudyRandom &random) {
    StudyQuestionList list;
    list.m_table = table; // shared until either side changes

    if (vocOrder == VocOrder_Fixed) {
        list.m_refs = flatten(table, nullptr);
        return list;
    }

    if (!subVocsFollow) {
        std::vector<Ref> pre = flatten(table, nullptr);
        list.m_refs.reserve(pre.size());
        for (size_t left = pre.size(); left > 0; --left) {
            const size_t r = static_cast<size_t>(random.draw(static_cast<int>(left)));
            list.m_refs.push_back(pre[r]);
            pre[r] = pre[left - 1]; // the last entry left takes the drawn one's place
        }
        return list;
    }

    std::vector<size_t> starts;
    const std::vector<Ref> pre = flatten(table, &starts);
    std::vector<std::uint32_t> sizes(starts.size());
    for (size_t g = 0; g < starts.size(); ++g)
        sizes[g] = static_cast<std::uint32_t>((g + 1 < starts.size() ? starts[g + 1] : pre.size()) - starts[g]);
    GroupSizes groups(sizes);
    list.m_refs.reserve(pre.size());
    for (size_t left = pre.size(); left > 0;) {
        const size_t g = groups.find(static_cast<std::uint32_t>(random.draw(static_cast<int>(left))));
        list.m_refs.insert(list.m_refs.end(), pre.begin() + starts[g], pre.begin() + starts[g] + sizes[g]);
        groups.remove(g, sizes[g]);
        left -= sizes[g];
    }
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
