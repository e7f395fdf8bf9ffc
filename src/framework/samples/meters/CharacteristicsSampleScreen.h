#pragma once

#include "framework/retention/characteristics/PlayerCharacteristicsConfig.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Button;

/// Pieces of gear for one slot: a tap previews what one does to the stats, and a button puts it on.
class CharacteristicsSampleScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;

private:
    struct Gear {
        Ref<throng::Button> Button;
        Ref<SceneObject> SelectedMark;
        Ref<SceneObject> WornMark;
        std::vector<PlayerCharacteristicsInfo> Parts;

        void Describe(Fields& fields);
    };

    void Select(std::size_t index);
    void Equip();

    std::vector<Gear> _gear;
    Ref<Button> _equipButton;
    std::size_t _selected = 0;
};

}  // namespace throng
