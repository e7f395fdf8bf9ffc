#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace throng {

/// An append-only array that doubles while it is small and grows in small steps once it is big.
template <class T>
class CustomList {
public:
    static constexpr int DefaultCapacity = 4;

    explicit CustomList(int capacity = 0, int bigCapacity = 10000) : _bigCapacity(bigCapacity) {
        SetCapacity(capacity);
    }

    int Count() const { return _size; }
    int Capacity() const { return static_cast<int>(_items.size()); }

    /// Never goes below Count.
    void SetCapacity(int capacity) {
        const auto length = static_cast<std::size_t>(std::max(capacity, _size));
        _items.reserve(length);
        _items.resize(length);
        _items.shrink_to_fit();
    }

    /// The whole store; the slots from Count on hold default values.
    const std::vector<T>& Items() const { return _items; }
    T& operator[](int index) { return _items[Checked(index)]; }
    const T& operator[](int index) const { return _items[Checked(index)]; }

    void Add(T item) {
        if (_size == Capacity())
            SetCapacity(_size == 0 || _size >= _bigCapacity ? _size + DefaultCapacity : _size * 2);
        _items[_size++] = std::move(item);
    }

    /// Keeps the capacity.
    void Clear() {
        std::fill_n(_items.begin(), _size, T{});
        _size = 0;
    }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= _size)
            throw std::out_of_range("Out of range in CustomList");
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
    int _size = 0;
    int _bigCapacity;
};

}  // namespace throng
