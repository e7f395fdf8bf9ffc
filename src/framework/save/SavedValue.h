#pragma once

#include "engine/base/Log.h"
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
/// with, which is logged and saved in its place.
class SavedCounter {
public:
    static constexpr int Limit = 1'000'000'000;

    explicit SavedCounter(std::string_view key) : _key(key), _value(key) {}

    int Get() const {
        const int stored = _value.Get();
        const int count = std::clamp(stored, 0, Limit);
        if (count != stored) {
            Log::Warning("Stash: the count '{}' is {}, which cannot be. It is {} from now on.", _key, stored, count);
            Stash::Save(_key, count);
        }
        return count;
    }
    void Set(int count) { _value.Set(count); }
    void Increment() { Set(Get() + 1); }

private:
    std::string_view _key;
    SavedValue<int> _value;
};

}  // namespace throng
