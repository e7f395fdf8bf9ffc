#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// A value that is fetched as JSON, and what to use when it cannot be had.
template <class T>
class RemoteSettingsBase : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("uri", _uri);
        fields("defaultValue", _defaultValue);
    }

    const std::string& Uri() const { return _uri; }
    const T& DefaultValue() const { return _defaultValue; }

private:
    std::string _uri;
    T _defaultValue{};
};

}  // namespace throng
