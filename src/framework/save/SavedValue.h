#pragma once

#include "framework/save/Stash.h"

#include <algorithm>

namespace throng {

/// A value that lives in the default save file: every read loads it and every write stages it.
template <class T>
class SavedValue {
public:
    /// The key must be a literal.
    explicit SavedValue(std::string_view key, T defaultValue = {}) : _key(key), _default(std::move(defaultValue)) {}

    T Get() const { return Stash::Load<T>(_key, _default); }
    void Set(const T& value) { Stash::Save(_key, value); }

private:
    std::string_view _key;
    T _default;
};

/// A saved count from 0. One that a damaged file puts out of range reads as the nearest count that is safe to work
/// with.
class SavedCounter {
public:
    static constexpr int Limit = 1'000'000'000;

    explicit SavedCounter(std::string_view key) : _value(key) {}

    int Get() const { return std::clamp(_value.Get(), 0, Limit); }
    void Set(int count) { _value.Set(count); }
    void Increment() { Set(Get() + 1); }

private:
    SavedValue<int> _value;
};

}  // namespace throng
