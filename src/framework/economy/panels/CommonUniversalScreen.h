#pragma once

#include "framework/economy/panels/CurrencyAnimationControllerBase.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class CurrencyUiController;

struct CommonUniversalScreenShowData : ScreenBaseShowInfo {};

/// Which panel shows the currency of a reward type.
struct CustomCurrencyAnimateInfo {
    std::string Type;
    Ref<CurrencyUiController> UiController;

    void Describe(Fields& fields);
};

/// The screen that lies over the others and carries the currency panels.
class CommonUniversalScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Show() override;

    /// With no panel of that type, calls both callbacks at once.
    void PlayCurrencyAnimation(std::string_view type, CurrencyAnimationSpawnInfo spawnInfo, Action<> animationCallback,
                               Action<> firstCollideCallback);
    void BounceCurrency(std::string_view type);
    void SwitchPanelActivity(std::string_view type, bool isActive);

protected:
    void Hide() override;
    virtual ShowInfoPtr ShowData() const { return std::make_shared<CommonUniversalScreenShowData>(); }
    /// Called on show, and for each change while shown.
    virtual void GameStateChanged(GameState /*newState*/) {}

private:
    Ref<CurrencyUiController> FindPanel(std::string_view type) const;

    std::vector<CustomCurrencyAnimateInfo> _currencyInfos;
};

/// Plays the effect on the universal screen. Both callbacks run even when there is no such screen.
void PlayCurrencyAnimation(std::string_view type, CurrencyAnimationSpawnInfo spawnInfo, Action<> animationCallback,
                           Action<> firstCollideCallback);

}  // namespace throng
