#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Rigidbody;

/// The base of components that freeze while the game is stopped.
class TimeScaleHandler : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DefaultTimeScaleSet();
    virtual void ZeroTimeScaleSet();
    virtual void SwitchActivity(bool /*isActive*/) {}
    bool IsFrozen() const { return _wasZero; }

private:
    bool _wasZero = false;
};

/// Makes a body kinematic while the game is stopped.
class RigidbodyTimeScaleHandler : public TimeScaleHandler {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

protected:
    void ZeroTimeScaleSet() override;
    void SwitchActivity(bool isActive) override;

private:
    Ref<Rigidbody> _rigidbody;  ///< When data names none, its object's own.
    bool _prevValue = false;    ///< Whether it was kinematic before the freeze.
};

}  // namespace throng
