#include "trainer/study/StudyQuestions.h"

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

namespace {

template <typename Entry> StudyVoc vocOf(const Entry &e) {
    return StudyVoc{e.Foreign, e.Native, e.Pronunciation, e.Annotation};
}

// The non-empty entries in unit order; groupStarts receives the position of each group's
// first entry (each main entry, and position 0 when sub entries come before any main entry).
StudyVocList flatten(const VocTable &table, std::vector<qsizetype> *groupStarts) {
    qsizetype count = 0;
    for (const MainVoc &m : table) {
        count += m.isEmpty() ? 0 : 1;
        for (const SubVoc &s : m.Subs)
            count += s.isEmpty() ? 0 : 1;
    }
    StudyVocList out;
    out.reserve(count);
    for (const MainVoc &m : table) {
        if (!m.isEmpty()) {
            if (groupStarts)
                groupStarts->push_back(out.size());
            out.append(vocOf(m));
        }
        for (const SubVoc &s : m.Subs) {
            if (s.isEmpty())
                continue;
            if (groupStarts && out.isEmpty())
                groupStarts->push_back(0); // sub entries before any main entry
            out.append(vocOf(s));
        }
    }
    return out;
}

// Sums over the sizes of the groups still left, to find the group that holds the r-th
// entry left (counting from 0) in logarithmic time.
class GroupSizes {
public:
    explicit GroupSizes(const std::vector<qsizetype> &sizes) : m_tree(sizes.size() + 1, 0) {
        for (size_t i = 0; i < sizes.size(); ++i) {
            m_tree[i + 1] += sizes[i];
            const size_t parent = (i + 1) + ((i + 1) & (~(i + 1) + 1));
            if (parent < m_tree.size())
                m_tree[parent] += m_tree[i + 1];
        }
        m_top = 1;
        while (m_top * 2 < m_tree.size())
            m_top *= 2;
    }

    // The group (from 0) in which the sums of the sizes first exceed r.
    size_t find(qsizetype r) const {
        size_t pos = 0;
        for (size_t step = m_top; step > 0; step /= 2) {
            if (pos + step < m_tree.size() && m_tree[pos + step] <= r) {
                pos += step;
                r -= m_tree[pos];
            }
        }
        return pos;
    }

    void remove(size_t group, qsizetype size) {
        for (size_t i = group + 1; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] -= size;
    }

private:
    std::vector<qsizetype> m_tree;
    size_t m_top = 1;
};

} // namespace

StudyVocList Study_ConvertVocs(const VocTable &table, int vocOrder, bool subVocsFollow, StudyRandom &random) {
    if (vocOrder == VocOrder_Fixed)
        return flatten(table, nullptr);

    if (!subVocsFollow) {
        StudyVocList pre = flatten(table, nullptr);
        StudyVocList out;
        out.reserve(pre.size());
        for (qsizetype left = pre.size(); left > 0; --left) {
            const qsizetype r = random.draw(static_cast<int>(left));
            out.append(std::move(pre[r]));
            if (r != left - 1)
                pre[r] = std::move(pre[left - 1]);
        }
        return out;
    }

    std::vector<qsizetype> starts;
    StudyVocList pre = flatten(table, &starts);
    std::vector<qsizetype> sizes(starts.size());
    for (size_t g = 0; g < starts.size(); ++g)
        sizes[g] = (g + 1 < starts.size() ? starts[g + 1] : pre.size()) - starts[g];
    GroupSizes groups(sizes);
    StudyVocList out;
    out.reserve(pre.size());
    for (qsizetype left = pre.size(); left > 0;) {
        const size_t g = groups.find(random.draw(static_cast<int>(left)));
        for (qsizetype i = starts[g]; i < starts[g] + sizes[g]; ++i)
            out.append(std::move(pre[i]));
        groups.remove(g, sizes[g]);
        left -= sizes[g];
    }
    return out;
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
