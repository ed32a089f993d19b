#pragma once

#include <QList>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QtGlobal>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

// An ordered list of slots numbered from 0, in which a slot that holds nothing but the
// blank value costs one pointer: a unit of many empty entry lines stays small. Reading a
// slot gives its value (the shared blank one for an empty slot); writing access (the
// non-const operator[], first(), last() and iteration) gives the slot a value of its own.
// References to slots stay valid while the list grows. Like Qt's containers, a copy
// shares the values until either side writes into a slot, so copying a table is cheap.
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

    qsizetype size() const { return m_slots.size(); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return m_slots.isEmpty(); }

    const T &operator[](qsizetype i) const {
        const Slot &slot = m_slots[i];
        return slot ? slot.constData()->value : blank();
    }
    const T &at(qsizetype i) const { return (*this)[i]; }
    T &operator[](qsizetype i) {
        Slot &slot = m_slots[i];
        if (!slot)
            slot = Slot(new Node(blank()));
        return slot.data()->value; // a value shared with a copy is copied first
    }
    T &first() { return (*this)[0]; }
    T &last() { return (*this)[size() - 1]; }
    const T &first() const { return (*this)[0]; }
    const T &last() const { return (*this)[size() - 1]; }
    const T &constFirst() const { return (*this)[0]; }
    const T &constLast() const { return (*this)[size() - 1]; }

    void append(const T &value) { m_slots.append(keep(T(value))); }
    void append(T &&value) { m_slots.append(keep(std::move(value))); }
    void insert(qsizetype i, const T &value) { m_slots.insert(i, keep(T(value))); }
    void removeAt(qsizetype i) { m_slots.removeAt(i); }
    void reserve(qsizetype count) { m_slots.reserve(count); }
    // New slots are empty.
    void resize(qsizetype count) { m_slots.resize(count); }
    void clear() { m_slots.clear(); }

    // True when slot i holds a value of its own (false for a slot never written into).
    bool holdsValue(qsizetype i) const { return bool(m_slots[i]); }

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
    struct Node : QSharedData {
        explicit Node(T v) : value(std::move(v)) {}
        T value;
    };
    using Slot = QSharedDataPointer<Node>; // null for an empty slot

    static const T &blank() {
        static const T value = T::blank();
        return value;
    }
    static Slot keep(T &&value) { return value.isBlank() ? Slot() : Slot(new Node(std::move(value))); }

    QList<Slot> m_slots;
};
