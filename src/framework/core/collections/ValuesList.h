#pragma once

#include "engine/base/Math.h"
#include "framework/core/collections/ListUtills.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

/// Contributions to one quantity, each under the key of its source.
template <class T>
class ValuesList {
public:
    virtual ~ValuesList() = default;

    /// The result of an empty list.
    virtual T Default() const = 0;

    void SetValue(std::string_view key, T value) { AddValue(key, value, true); }

    /// A contribution that the key has already is replaced, or else merged with the new one.
    void AddValue(std::string_view key, T value, bool shouldResetExisted) {
        if (const std::size_t index = IndexOf(key); index < _keys.size()) {
            _values[index] = shouldResetExisted ? value : MergeValues(_values[index], value);
        } else {
            _keys.emplace_back(key);
            _values.push_back(value);
            ++_uniqueCount;
        }
        SetChanged(true);
    }

    void RemoveValue(std::string_view key) {
        const std::size_t index = IndexOf(key);
        if (index == _keys.size())
            return;
        _keys.erase(_keys.begin() + index);
        _values.erase(_values.begin() + index);
        SetChanged(true);
    }

    T GetValue(std::string_view key) const {
        const std::size_t index = IndexOf(key);
        return index < _keys.size() ? _values[index] : Default();
    }

    const std::vector<T>& Values() const { return _values; }
    /// How many keys have been added, removed ones included.
    int UniqueCount() const { return _uniqueCount; }

    /// While this is set, as it is at first, results are worked out at every read.
    bool IsChanged() const { return _isChanged; }

    /// Clearing the flag switches to cached results for good; setting it after that refreshes them.
    void SetChanged(bool isChanged) {
        if (isChanged == _isChanged)
            return;
        _isChanged = true;
        ApplyChanged();
        _isChanged = false;
    }

    std::string ToString() const {
        return ListUtills::ToJoinedString(_values, [](T value) {
            if constexpr (std::same_as<T, Vector3>)
                return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
            else
                return value;
        });
    }

protected:
    virtual T MergeValues(T value1, T value2) const = 0;
    /// Refreshes cached results. IsChanged is set meanwhile.
    virtual void ApplyChanged() {}

    T MergeAll() const {
        T result = Default();
        for (const T value : _values)
            result = MergeValues(result, value);
        return result;
    }

private:
    std::size_t IndexOf(std::string_view key) const { return std::ranges::find(_keys, key) - _keys.begin(); }

    bool _isChanged = true;
    int _uniqueCount = 0;
    std::vector<std::string> _keys;
    std::vector<T> _values;
};

/// Numbers or vectors to be added up or multiplied.
template <class T>
class NumbersValuesList : public ValuesList<T> {
public:
    T Default() const override { return T(0); }
    virtual T DefaultMult() const { return T(1); }

    T Sum() const { return this->IsChanged() ? this->MergeAll() : _lastSum; }

    /// Like every result, that of an empty list is Default: 0.
    T Multiplication() const {
        if (!this->IsChanged())
            return _lastMult;
        T product = this->Values().empty() ? Default() : DefaultMult();
        for (const T& value : this->Values())
            product = MultValues(product, value);
        return product;
    }

protected:
    virtual T SumValues(T oldValue, T newValue) const { return oldValue + newValue; }
    virtual T MultValues(T oldValue, T newValue) const { return oldValue * newValue; }
    T MergeValues(T value1, T value2) const override { return SumValues(value1, value2); }

    void ApplyChanged() override {
        _lastMult = Multiplication();
        _lastSum = Sum();
    }

private:
    T _lastSum{};
    T _lastMult{};
};

using IntValuesList = NumbersValuesList<int>;
using FloatValuesList = NumbersValuesList<float>;
using Vector3ValuesList = NumbersValuesList<Vector3>;

/// Flags to be folded into one.
class BoolValuesList : public ValuesList<bool> {
public:
    bool Default() const override { return _default; }
    bool Result() const { return IsChanged() ? MergeAll() : _lastResult; }

protected:
    explicit BoolValuesList(bool defaultValue) : _default(defaultValue) {}
    void ApplyChanged() override { _lastResult = Result(); }

private:
    bool _default;
    bool _lastResult = false;
};

/// True unless some source says no.
class AndBoolValuesList : public BoolValuesList {
public:
    AndBoolValuesList() : BoolValuesList(true) {}

private:
    bool MergeValues(bool value1, bool value2) const override { return value1 && value2; }
};

/// False unless some source says yes.
class OrBoolValuesList : public BoolValuesList {
public:
    OrBoolValuesList() : BoolValuesList(false) {}

private:
    bool MergeValues(bool value1, bool value2) const override { return value1 || value2; }
};

}  // namespace throng
