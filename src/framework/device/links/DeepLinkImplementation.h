#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// What the game does when it is opened through the deep link with this key.
class DeepLinkImplementation : public Asset {
public:
    void Describe(Fields& fields) override { fields("key", _key); }

    const std::string& Key() const { return _key; }
    virtual void Apply() = 0;

private:
    std::string _key;
};

}  // namespace throng
