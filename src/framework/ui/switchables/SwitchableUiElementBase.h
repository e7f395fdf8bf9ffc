#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace throng {

/// Shows an on/off state in some way. Each kind's main reference defaults to the component on its own object.
class SwitchableUiElementBase : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("isInverse", _isInverse);
    }

    void SwitchActivity(bool isActive) { SetActivity(isActive != _isInverse); }

protected:
    virtual void SetActivity(bool isActive) = 0;

private:
    bool _isInverse = false;
};

}  // namespace throng
