#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Layers.h"

namespace throng {

/// The asset Settings/Physics. Without it the defaults hold.
class PhysicsSettings : public Asset {
public:
    static constexpr std::string_view AssetName = "Settings/Physics";

    /// Each of these layers meets each of those, both ways.
    struct Meeting {
        LayerMask Layers;
        LayerMask With;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// The layers that collide with this one or set off its triggers.
    LayerMask LayersMeeting(int layer) const;

    Vector3 Gravity{0, -9.81f, 0};
    int SolverIterations = 6;
    int SolverVelocityIterations = 1;
    std::vector<Meeting> Meetings{{LayerMask::Everything(), LayerMask::Everything()}};
};

}  // namespace throng
