#pragma once

#include "engine/scene/Component.h"
#include "framework/skins/SkinValue.h"

#include <vector>

namespace throng {

class SwitchableUiElementBase;

/// Gives a skin's button a look for each state of its skin.
class ShopButtonStateSwitcher : public Component {
public:
    struct StateInfo {
        SkinState State = SkinState::Locked;
        Ref<SwitchableUiElementBase> Switcher;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void SetState(SkinState state);

private:
    std::vector<StateInfo> _stateInfos;
};

}  // namespace throng
