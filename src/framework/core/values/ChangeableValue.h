#pragma once

#include "engine/base/Event.h"

#include <optional>

namespace throng {

/// A value that tells when it changes. The first write always counts as a change.
template <class T>
class ChangeableValue {
public:
    Event<> OnValueChangedEvent;

    T Value() const { return _value.value_or(T{}); }

    void SetValue(T value) {
        if (_value == value)
            return;
        _value = std::move(value);
        OnValueChangedEvent.Raise();
    }

private:
    std::optional<T> _value;
};

}  // namespace throng
