#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace throng {

/// An element that knows its place in the one list that holds it, and so can be removed in constant time.
class IUnorderedListElement {
public:
    virtual ~IUnorderedListElement() = default;

    int ListIndex() const { return _listIndex; }
    void SetListIndex(int index) { _listIndex = index; }

private:
    int _listIndex = 0;
};

/// Indices, random picks and other everyday work on collections. A missing element throws std::out_of_range.
namespace ListUtills {

template <class Collection>
using ElementOf = std::ranges::range_value_t<Collection>;

template <class Collection>
int Count(const Collection& collection) {
    return static_cast<int>(std::size(collection));
}

template <class Collection>
ElementOf<Collection> ElementAt(const Collection& collection, int index) {
    if (index < 0 || index >= Count(collection))
        throw std::out_of_range(fmt::format("there is no element {} among {}", index, Count(collection)));
    return *std::next(std::begin(collection), index);
}

template <class Collection>
int ClampIndex(const Collection& collection, int index) {
    return Clamp(index, 0, Count(collection) - 1);
}

/// Anything past the end gives the first index, and anything before the start the last.
template <class Collection>
int ClampIndexCircle(const Collection& collection, int index) {
    if (index >= Count(collection))
        return 0;
    return index < 0 ? Count(collection) - 1 : index;
}

template <class Collection>
int ClampIndexByRemainder(const Collection& collection, int index) {
    return std::empty(collection) ? std::abs(index) : std::abs(index % Count(collection));
}

template <class Collection>
ElementOf<Collection> GetElementSafeByIndex(const Collection& collection, int index, bool takeNearest = true) {
    return ElementAt(collection, takeNearest ? ClampIndex(collection, index) : ClampIndexCircle(collection, index));
}

template <class Collection>
ElementOf<Collection> LastItem(const Collection& collection) {
    return ElementAt(collection, Count(collection) - 1);
}

template <class Collection>
ElementOf<Collection> LastItemOrDefault(const Collection& collection, ElementOf<Collection> defaultValue = {}) {
    return std::empty(collection) ? defaultValue : LastItem(collection);
}

template <class T>
std::vector<T> GetFirstNElements(const std::vector<T>& list, int count) {
    return std::vector<T>(list.begin(), list.begin() + Clamp(count, 0, Count(list)));
}

template <class T>
void Add(std::vector<T>& target, std::vector<T> list) {
    std::ranges::move(list, std::back_inserter(target));
}

/// NaN for no vectors.
inline Vector3 Average(std::span<const Vector3> vectors) {
    Vector3 sum;
    for (const Vector3& vector : vectors)
        sum += vector;
    return sum / static_cast<float>(vectors.size());
}

template <class Collection, class Selector = std::identity>
std::string ToJoinedString(const Collection& collection, Selector selector = {}, std::string_view separator = ",") {
    std::string text;
    std::string_view before;
    for (const auto& element : collection)
        text += fmt::format("{}{}", std::exchange(before, separator), std::invoke(selector, element));
    return text;
}

template <class Collection>
int GetRandomIndex(const Collection& collection) {
    return Random().Range(0, Count(collection));
}

/// Also tells where the element was.
template <class Collection>
ElementOf<Collection> GetRandomElementAndIndex(const Collection& collection, int& index) {
    index = GetRandomIndex(collection);
    return ElementAt(collection, index);
}

/// A default value for an empty collection.
template <class Collection>
ElementOf<Collection> GetRandomElement(const Collection& collection) {
    return std::empty(collection) ? ElementOf<Collection>{} : ElementAt(collection, GetRandomIndex(collection));
}

/// A default value when everything is excluded.
template <class Collection>
ElementOf<Collection> GetRandomElement(const Collection& collection,
                                       const std::vector<ElementOf<Collection>>& excludedElements) {
    std::vector<ElementOf<Collection>> candidates;
    for (const auto& element : collection) {
        if (std::find(excludedElements.begin(), excludedElements.end(), element) == excludedElements.end())
            candidates.push_back(element);
    }
    return GetRandomElement(candidates);
}

template <class Collection>
ElementOf<Collection> GetRandomElement(const Collection& collection, const ElementOf<Collection>& excludedElement) {
    return GetRandomElement(collection, std::vector<ElementOf<Collection>>(1, excludedElement));
}

/// Appends elements from that many different places, in the order drawn.
template <class Collection>
void GetRandomElements(const Collection& collection, std::vector<ElementOf<Collection>>& toList, int count) {
    std::vector<ElementOf<Collection>> remaining(std::begin(collection), std::end(collection));
    for (int drawn = 0; drawn < count; ++drawn) {
        int index = 0;
        toList.push_back(GetRandomElementAndIndex(remaining, index));
        remaining.erase(remaining.begin() + index);
    }
}

template <class Collection>
std::vector<ElementOf<Collection>> GetRandomElements(const Collection& collection, int count) {
    std::vector<ElementOf<Collection>> picks;
    GetRandomElements(collection, picks, count);
    return picks;
}

template <class List>
void Shuffle(List& list) {
    for (int remaining = Count(list); remaining > 1; --remaining)
        std::swap(list[Random().Range(0, remaining)], list[remaining - 1]);
}

// In the rest, T is a Ref or a pointer to an IUnorderedListElement.

template <class T>
void AddUnorderedElement(std::vector<T>& list, std::type_identity_t<T> element) {
    element->SetListIndex(Count(list));
    list.push_back(std::move(element));
}

/// Swaps the element with the one at that index.
template <class T>
void SetElementToIndex(std::vector<T>& list, std::type_identity_t<T> element, int newIndex) {
    const int oldIndex = element->ListIndex();
    std::swap(list.at(oldIndex), list.at(newIndex));
    if (list[oldIndex])
        list[oldIndex]->SetListIndex(oldIndex);
    element->SetListIndex(newIndex);
}

/// The last element takes the place of the removed one.
template <class T>
void RemoveUnorderedElement(std::vector<T>& list, std::type_identity_t<T> element) {
    SetElementToIndex(list, std::move(element), Count(list) - 1);
    list.pop_back();
}

/// Keeps the order, and so takes linear time.
template <class T>
void RemoveUnorderedElementDefault(std::vector<T>& list, std::type_identity_t<T> element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end())
        return;
    for (auto later = list.erase(found); later != list.end(); ++later) {
        if (*later)
            (*later)->SetListIndex(static_cast<int>(later - list.begin()));
    }
}

}  // namespace ListUtills

}  // namespace throng
