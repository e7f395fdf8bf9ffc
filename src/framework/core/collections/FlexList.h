#pragma once

#include <algorithm>
#include <vector>

namespace throng {

/// A list whose free slots hold a placeholder.
template <class T>
class FlexList : public std::vector<T> {
public:
    FlexList(int capacity, T defaultElement)
        : std::vector<T>(static_cast<std::size_t>(capacity), defaultElement), _defaultElement(defaultElement) {}

    bool IsDefaultAtIndex(int index) const { return this->at(index) == _defaultElement; }

    /// Takes the first free slot, or a new one at the end.
    void AddInDefault(T item) {
        const auto slot = std::find(this->begin(), this->end(), _defaultElement);
        if (slot == this->end())
            this->push_back(std::move(item));
        else
            *slot = std::move(item);
    }

    /// Takes that slot if it is free and pushes in before it if not. For an index out of range any slot will do.
    void AddItemAtIndex(T item, int index) {
        if (index < 0 || index >= std::ssize(*this))
            AddInDefault(std::move(item));
        else if (IsDefaultAtIndex(index))
            (*this)[index] = std::move(item);
        else
            this->insert(this->begin() + index, std::move(item));
    }

private:
    T _defaultElement;
};

}  // namespace throng
