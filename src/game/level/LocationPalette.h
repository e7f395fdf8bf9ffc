#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Material;

/// Gives the track's shared materials the colours of a location, from the moment that its scenery appears.
class LocationPalette : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Tint {
        Ref<throng::Material> Material;
        throng::Color Color;

        void Describe(Fields& fields);
    };

    void OnEnable() override;

    std::vector<Tint> _tints;
};

}  // namespace throng
