/*
 * Holds two values and hands out a copy of either through a variant whose active alternative
 * follows the index.
 */
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <variant>

namespace throng {

/// Two values that can also be reached by position.
template <class T, class U>
struct Pair {
    using Item = std::variant<T, U>;

    T Item1{};
    U Item2{};

    static constexpr int Length() { return 2; }

    Item operator[](int index) const {
        if (index < 0 || index >= Length())
            throw std::out_of_range("a Pair has two items");
        // Choosing the alternative by index keeps this valid even when T and U are the same type.
        return index == 0 ? Item(std::in_place_index<0>, Item1) : Item(std::in_place_index<1>, Item2);
    }

    std::string ToString() const { return fmt::format("({}, {})", Item1, Item2); }
};

}  // namespace throng
