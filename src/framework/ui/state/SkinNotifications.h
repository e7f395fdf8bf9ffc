#pragma once

#include "engine/base/Event.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/buttons/ButtonBase.h"

#include <string>

namespace throng {

class SwitchableUiElementBase;

/// What a shop's button asks of the shop's screen.
class INotifyingShopScreen {
public:
    Event<> OnSectionRefresh;

    virtual ~INotifyingShopScreen() = default;

    /// Whether it has something to draw the player's attention to.
    virtual bool CanNotify() const = 0;
};

/// The badge on a shop's button: on until the first click, and after that while the shop has something new.
class SkinShopButtonNotificationController : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Create() override;
    void Show() override;
    void Click() override;
    void RefreshNotificationImage();

private:
    Ref<INotifyingShopScreen> FindShop() const;

    ClassRef _type;  ///< The shop's screen.
    Ref<SwitchableUiElementBase> _notificationImage;
    std::string _key;
    bool _isFirstShow = true;
};

/// A badge that its owner switches.
class SkinNotificationUiElement : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void SetActiveNotification(bool isActive) { _notificationSwitcher.SwitchActivity(isActive); }

private:
    GameObjectsSwitcher _notificationSwitcher;
};

}  // namespace throng
