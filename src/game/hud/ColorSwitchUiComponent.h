#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <optional>

namespace throng {

class Button;

/// A button that draws another crowd colour type: a few times a day for free, and then for a video.
class ColorSwitchUiComponent : public Component, public IScreenComponent {
public:
    static constexpr std::string_view ColorSaveKey = "switch_color_save_info";
    static constexpr const char* VideoPlacement = "color_switch";

    /// The free switches that are left, and when their 24 hours began.
    struct SwitchColorSaveInfo {
        std::optional<DateTime> LockSwitchColorDate;
        int AvailableSwitches = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// The only time at which the free switches are refilled.
    void Create() override;
    void Show() override;
    void Hide() override;

    bool CanChangeColorFree() const;
    void SwitchColor();

private:
    void Load();
    void Save() const;
    void RefreshElement();
    void OnSwitchColorClicked();
    void OnVideoEnded(bool isWatched);

    Ref<Button> _switchColorButton;
    GameObjectsSwitcher _freeObjectsSwitcher;  ///< Off when a switch costs a video.
    bool _shouldChangeColorFree = false;

    SwitchColorSaveInfo _currentSwitchColorSaveInfo;
};

}  // namespace throng
