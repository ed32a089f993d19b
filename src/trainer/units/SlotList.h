#pragma once

#include <QList>
#include <QtGlobal>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

// An ordered list of slots numbered from 0, in which a slot that holds nothing but the
// blank value costs one pointer: a unit of many empty entry lines stays small. Reading a
// slot gives its value (the shared blank one for an empty slot); writing access (the
// non-const operator[], first(), last() and iteration) gives the slot a value of its own.
// References to slots stay valid while the list grows.
//
// T provides a static T::blank() (the value of an empty slot) and bool isBlank() const
// (true when a value is the same as the blank one, so that it need not be kept).
template <typename T> class SlotList {
    template <bool Const> class Iterator {
        using List = std::conditional_t<Const, const SlotList, SlotList>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T &, T &>;
        using pointer = std::conditional_t<Const, const T *, T *>;

        Iterator() = default;
        Iterator(List *list, qsizetype index) : m_list(list), m_index(index) {}
        reference operator*() const { return (*m_list)[m_index]; }
        pointer operator->() const { return &(*m_list)[m_index]; }
        Iterator &operator++() {
            ++m_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_index == other.m_index; }
        bool operator!=(const Iterator &other) const { return m_index != other.m_index; }

    private:
        List *m_list = nullptr;
        qsizetype m_index = 0;
    };

public:
    using value_type = T;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    SlotList() = default;
    SlotList(std::initializer_list<T> values) {
        reserve(qsizetype(values.size()));
        for (const T &value : values)
            append(value);
    }
    SlotList(qsizetype count, const T &value) {
        reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            append(value);
    }
    explicit SlotList(const QList<T> &values) {
        reserve(values.size());
        for (const T &value : values)
            append(value);
    }
    SlotList(const SlotList &other) {
        m_slots.reserve(other.m_slots.size());
        for (const std::unique_ptr<T> &slot : other.m_slots)
            m_slots.push_back(slot ? std::make_unique<T>(*slot) : nullptr);
    }
    SlotList &operator=(const SlotList &other) {
        if (this != &other) {
            SlotList copy(other);
            m_slots.swap(copy.m_slots);
        }
        return *this;
    }
    SlotList(SlotList &&) noexcept = default;
    SlotList &operator=(SlotList &&) noexcept = default;
    ~SlotList() = default;

    qsizetype size() const { return qsizetype(m_slots.size()); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return m_slots.empty(); }

    const T &operator[](qsizetype i) const {
        Q_ASSERT(i >= 0 && i < size());
        const std::unique_ptr<T> &slot = m_slots[size_t(i)];
        return slot ? *slot : blank();
    }
    const T &at(qsizetype i) const { return (*this)[i]; }
    T &operator[](qsizetype i) {
        Q_ASSERT(i >= 0 && i < size());
        std::unique_ptr<T> &slot = m_slots[size_t(i)];
        if (!slot)
            slot = std::make_unique<T>(blank());
        return *slot;
    }
    T &first() { return (*this)[0]; }
    T &last() { return (*this)[size() - 1]; }
    const T &first() const { return (*this)[0]; }
    const T &last() const { return (*this)[size() - 1]; }
    const T &constFirst() const { return (*this)[0]; }
    const T &constLast() const { return (*this)[size() - 1]; }

    void append(const T &value) { m_slots.push_back(keep(T(value))); }
    void append(T &&value) { m_slots.push_back(keep(std::move(value))); }
    void insert(qsizetype i, const T &value) { m_slots.insert(m_slots.begin() + i, keep(T(value))); }
    void removeAt(qsizetype i) { m_slots.erase(m_slots.begin() + i); }
    void reserve(qsizetype count) { m_slots.reserve(size_t(count)); }
    // New slots are empty.
    void resize(qsizetype count) { m_slots.resize(size_t(count)); }
    void clear() { m_slots.clear(); }

    // True when slot i holds a value of its own (false for a slot never written into).
    bool holdsValue(qsizetype i) const { return bool(m_slots[size_t(i)]); }

    // The values in order, as a plain list.
    QList<T> toList() const {
        QList<T> values;
        values.reserve(size());
        for (const T &value : *this)
            values.append(value);
        return values;
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    static const T &blank() {
        static const T value = T::blank();
        return value;
    }
    static std::unique_ptr<T> keep(T &&value) {
        if (value.isBlank())
            return nullptr;
        return std::make_unique<T>(std::move(value));
    }

    std::vector<std::unique_ptr<T>> m_slots;
};
