/*
 * Drives the badge on a shop's button, which is on while a saved first-show flag is set or the
 * shop's screen reports CanNotify. Create loads the flag and subscribes to the shop's section
 * refresh, Show rereads the flag and updates the badge, and Click clears the flag and saves that.
 */
#include "framework/ui/state/SkinNotifications.h"

#include "engine/base/Text.h"
#include "engine/data/Fields.h"
#include "framework/save/Stash.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void SkinShopButtonNotificationController::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("type", _type);
    fields("notificationImage", _notificationImage);
}

void SkinShopButtonNotificationController::Create() {
    ButtonBase::Create();
    // The key depends on the shop's type alone, so buttons of one shop share one flag. A type
    // named Foo gives is_first_show_shop_foo, and with no type the key ends at the underscore.
    _key = "is_first_show_shop_" + (_type ? ToLower(_type.Type->Name) : "");
    _isFirstShow = Stash::Load(_key, true);
    if (const Ref<INotifyingShopScreen> shop = FindShop())
        shop->OnSectionRefresh.AddUnique(Bind(this, &SkinShopButtonNotificationController::RefreshNotificationImage));
}

void SkinShopButtonNotificationController::Show() {
    ButtonBase::Show();
    // Another button of the same shop may have been clicked.
    _isFirstShow = _isFirstShow && Stash::Load(_key, true);
    RefreshNotificationImage();
}

void SkinShopButtonNotificationController::Click() {
    ButtonBase::Click();
    // Only the click that clears the flag writes to the stash. The badge itself follows at the
    // next RefreshNotificationImage.
    if (std::exchange(_isFirstShow, false))
        Stash::Save(_key, false);
}

void SkinShopButtonNotificationController::RefreshNotificationImage() {
    // If no shop is found, the badge keeps the state it had.
    if (const Ref<INotifyingShopScreen> shop = FindShop())
        OrOwn(_notificationImage, *this)->SwitchActivity(_isFirstShow || shop->CanNotify());
}

Ref<INotifyingShopScreen> SkinShopButtonNotificationController::FindShop() const {
    // The screen is looked up at each use and not stored, and the callers test the result before
    // they use it.
    return ScreensManager::Instance()->GetScreenByType(_type).As<INotifyingShopScreen>();
}

void SkinNotificationUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("notificationSwitcher", _notificationSwitcher);
}

}  // namespace throng
