#pragma once

#include "engine/base/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

#include <string>

namespace throng {

class ISkinReward;
class ShopButtonBase;

/// A page of a shop, as the shop's screen knows it.
class ShopSectionBase : public Component {
public:
    /// A skin was unlocked or put on through the page.
    Event<> OnItemFinishUnlock;
    Event<ShopSectionBase&> OnSectionSelectedEvent;
    Event<> OnPlayEvent;
    Event<ShopButtonBase&> OnSectionButtonSelected;
    Event<ShopButtonBase&> OnSectionButtonUseSkin;
    Event<> OnSectionRefresh;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("sectionKey", _sectionKey);
    }

    /// Pages with the same key share their saved count of random unlocks.
    const std::string& SectionKey() const { return _sectionKey; }
    virtual int LockedButtonsCount() const { return 0; }
    virtual int OpenedButtonsCount() const { return 0; }
    virtual std::string FirstSubsectionName() const { return {}; }
    virtual std::string FirstSkinType() const { return {}; }
    virtual Ref<ISkinReward> UsedReward() const { return _usedReward; }
    virtual void SetUsedReward(Ref<ISkinReward> reward) { _usedReward = reward; }
    /// Whether the page has something that the player can afford.
    virtual bool CanNotify() const { return false; }

    virtual void SelectSection() {
        OnSectionSelectedEvent.Raise(*this);
        SwitchSectionActivity(true);
    }
    virtual void SwitchSectionActivity(bool /*isActive*/) {}
    /// The price has been paid already.
    virtual void UnlockRandom(const std::string& /*unlockType*/) {}

protected:
    void InvokeFinishUnlock() { OnItemFinishUnlock.Raise(); }
    void InvokePlay() { OnPlayEvent.Raise(); }
    void InvokeOnSectionButtonSelected(ShopButtonBase& button) { OnSectionButtonSelected.Raise(button); }
    void InvokeOnSectionButtonUseSkin(ShopButtonBase& button) { OnSectionButtonUseSkin.Raise(button); }
    void InvokeOnSectionUpdate() { OnSectionRefresh.Raise(); }

private:
    std::string _sectionKey = "default";
    Ref<ISkinReward> _usedReward;
};

}  // namespace throng
