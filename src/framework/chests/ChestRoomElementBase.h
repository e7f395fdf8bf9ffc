#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>
#include <vector>

namespace throng {

class AudioSystemUnit;
class Button;
class ChestRoomElementImplementationBase;
class Image;
class RewardSO;
class Sprite;
class SwitchableUiElementBase;
class Text;

/// The sound of finding one type of reward.
struct RewardTypeInfo {
    std::string RewardType;
    Ref<AudioSystemUnit> OpenSound;

    void Describe(Fields& fields);
};

/// One chest of the room. It shows the reward that it is given, and pays it.
class ChestRoomElementBase : public Component, public IScreenComponent {
public:
    Event<ChestRoomElementBase&> OnButtonDownEvent;

    void Describe(Fields& fields) override;
    void Create() override;
    void Show() override { SetClosed(); }

    /// With no reward, the chest opens empty. A prize that is paid already is only shown, without a sound.
    void SetRewarded(Ref<RewardSO> reward, bool isPaid = false);
    virtual void SetClosed();

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

protected:
    virtual void ApplyRewarded(Ref<RewardSO> reward, const RewardTypeInfo& info, bool isPaid);

private:
    void SwitchOpened(bool isOpened);
    void ShowSprite(Ref<Sprite> sprite);
    void Collect(Ref<RewardSO> reward, bool isPaid);

    Ref<Button> _button;
    Ref<Text> _text;
    std::vector<Ref<Image>> _images;
    GameObjectsSwitcher _openedElementsSwitcher;
    GameObjectsSwitcher _currencyRewardSwitcher;
    Ref<ChestRoomElementImplementationBase> _implementation;
    Ref<SwitchableUiElementBase> _openedSwitcherElement;
    Ref<SwitchableUiElementBase> _currencySwitcherElement;
    std::vector<RewardTypeInfo> _rewardTypeInfos;
    Ref<AudioSystemUnit> _openSound;
    int _index = 0;
};

}  // namespace throng
