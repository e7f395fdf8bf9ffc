#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>
#include <vector>

namespace throng {

/// Holds when a count, one of ConditionUiTypes, has reached a value.
struct ConditionInfo {
    std::string Type;
    int TargetValue = 0;

    void Describe(Fields& fields);
};

/// An object that its screen shows only once the player has got far enough.
class ConditionUiElement : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override { Object().SetActive(IsCondition()); }
    bool IsCondition() const;

private:
    std::vector<ConditionInfo> _currentConditions;
    bool _useOr = false;
};

}  // namespace throng
