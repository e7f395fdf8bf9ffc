#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// Keeps the assets that it lists loaded.
class BuildObjectsLinker : public Asset {
public:
    void Describe(Fields& fields) override { fields("linked", _linked); }

private:
    std::vector<Ref<Asset>> _linked;
};

}  // namespace throng
