#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// An obstacle that a button sets off, once.
class ObstacleBase : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const { return _isActive; }
    void TryActivate();
    virtual void Activate() { _isActive = true; }

private:
    bool _isActive = false;
};

}  // namespace throng
