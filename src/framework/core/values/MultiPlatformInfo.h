#pragma once

#include "engine/data/Fields.h"

#include <string>

namespace throng {

/// A setting with a value for each mobile platform. The desktop build plays the part of Android.
template <class T>
class MultiPlatformInfo {
public:
    MultiPlatformInfo() = default;
    MultiPlatformInfo(T android, T ios) : _android(std::move(android)), _ios(std::move(ios)) {}

    static MultiPlatformInfo AllInclude()
        requires std::same_as<T, bool>
    {
        return {true, true};
    }

    void Describe(Fields& fields) {
        fields("android", _android);
        fields("ios", _ios);
    }

    const T& Value() const { return _android; }
    const T& AndroidValue() const { return _android; }
    const T& IosValue() const { return _ios; }

private:
    T _android{};
    T _ios{};
};

using MultiPlatformBoolInfo = MultiPlatformInfo<bool>;
using MultiPlatformFloatInfo = MultiPlatformInfo<float>;
using MultiPlatformIntInfo = MultiPlatformInfo<int>;
using MultiPlatformStringInfo = MultiPlatformInfo<std::string>;

}  // namespace throng
