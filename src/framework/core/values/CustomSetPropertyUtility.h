#pragma once

#include "engine/base/Color.h"

namespace throng {

/// Each assigns the new value if it differs, and says whether it did.
namespace CustomSetPropertyUtility {

template <class T>
bool SetStruct(T& currentValue, const T& newValue) {
    if (currentValue == newValue)
        return false;
    currentValue = newValue;
    return true;
}

/// For references and pointers, which compare by what they point at.
template <class T>
bool SetClass(T& currentValue, const T& newValue) {
    return SetStruct(currentValue, newValue);
}

inline bool SetColor(Color& currentValue, Color newValue) {
    const bool isSame = Approximately(currentValue.r, newValue.r) && Approximately(currentValue.g, newValue.g) &&
                        Approximately(currentValue.b, newValue.b) && Approximately(currentValue.a, newValue.a);
    return !isSame && SetStruct(currentValue, newValue);
}

}  // namespace CustomSetPropertyUtility

}  // namespace throng
