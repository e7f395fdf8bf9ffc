/*
 * Declares a component that limits how fast a rigidbody moves and turns, by a list of typed limits
 * that data fills and two setters change.
 */
#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Rigidbody;

/// Caps a body's speed and spin.
class RigidbodyClamper : public Component {
public:
    // An entry of type None matches neither check and limits nothing.
    enum class ClampType { None, Velocity, AngularVelocity };

    struct ClampInfo {
        ClampType Type = ClampType::None;
        // The default means a cap at zero, not the lack of one.
        float MaxValue = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;
    void SetClampVelocity(float value) { SetClampValue(value, ClampType::Velocity); }
    void SetClampAngularVelocity(float value) { SetClampValue(value, ClampType::AngularVelocity); }

private:
    void FixedUpdate() override;
    void SetClampValue(float value, ClampType type);

    std::vector<ClampInfo> _clampInfos;
    Ref<Rigidbody> _rigidbody;  ///< When data names none, its object's own.
};

}  // namespace throng
