#pragma once

#include "framework/shop/sections/ShopSection.h"

namespace throng {

/// How the highlight of a random unlock hops about before it settles.
struct SearchRandomButtonInfo {
    int SearchesCount = 1;        ///< Hops; the last lands on the prize.
    float TimeBetweenSwitch = 0;  ///< Real seconds.
    float IncreaseTimeDelta = 0;  ///< Added to the wait with each hop.

    void Describe(Fields& fields);
};

/// A page whose random unlock is played as a search among the locked skins.
class HorizontalShopSection : public ShopSection {
public:
    using Buttons = std::vector<Ref<ShopButtonBase>>;

    void Describe(Fields& fields) override;

    void Hide() override;
    void SwitchSectionActivity(bool isActive) override;
    void UnlockRandom(const std::string& unlockType) override;
    /// Cuts a search short. Its prize stays owned, but is not put on.
    void StopUnlock();

    Buttons LockedButtons() const { return ButtonsThatAre(/*isLocked=*/true); }
    Buttons OpenedButtons() const { return ButtonsThatAre(/*isLocked=*/false); }
    int LockedButtonsCount() const override { return static_cast<int>(LockedButtons().size()); }
    int OpenedButtonsCount() const override { return static_cast<int>(OpenedButtons().size()); }

private:
    Buttons ButtonsThatAre(bool isLocked) const;
    Buttons DrawHops(const Buttons& locked) const;
    Routine Search(Buttons locked, std::string unlockType);

    SearchRandomButtonInfo _searchRandomButtonInfo;
    HapticType _findRandomImpact = HapticType::None;
    Ref<AudioSystemUnit> _findRandomSound;

    RoutineHandle _search;
};

}  // namespace throng
