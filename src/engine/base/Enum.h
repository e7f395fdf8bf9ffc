#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace throng {

/// An enum becomes a set of flags by declaring, beside it, `constexpr bool IsFlags(MyEnum) { return true; }`.
template <class E>
concept Flags = std::is_enum_v<E> && requires(E value) { IsFlags(value); };

template <Flags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <Flags E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

template <Flags E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<int>(a));
}

template <Flags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <Flags E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

template <Flags E>
constexpr bool HasAny(E set, E flags) {
    return static_cast<int>(set & flags) != 0;
}

template <Flags E>
constexpr bool HasAll(E set, E flags) {
    return (set & flags) == flags;
}

struct EnumEntry {
    int Value = 0;
    std::string Name;
};

namespace detail {

/// The values that can have a name: -1 to 127, then the powers of two up to 2^30.
inline constexpr int EnumCandidateCount = 129 + 24;

constexpr int EnumCandidate(int index) {
    return index < 129 ? index - 1 : 1 << (index - 122);
}

/// The compiler spells a named value as "Team::Player" and any other as "(Team)7".
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling);

}  // namespace detail

/// The enumerators of an int-based `enum class`, in order of value.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static const auto entries = []<int... Index>(std::integer_sequence<int, Index...>) {
        return detail::ParseEnumSpelling(detail::SpellValues<static_cast<E>(detail::EnumCandidate(Index))...>());
    }(std::make_integer_sequence<int, detail::EnumCandidateCount>());
    return entries;
}

/// The enumerator's name, or the number for a value that has none.
template <class E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.Value == static_cast<int>(value))
            return entry.Name;
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace throng
