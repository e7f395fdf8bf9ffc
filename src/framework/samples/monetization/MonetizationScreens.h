#pragma once

#include "framework/chests/ChestRoomScreenBase.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Button;

namespace Monetization::Example {

/// The demonstration's menu. Only the idle and chest room buttons lead anywhere.
class MonetizationUiScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Create() override;

private:
    Ref<Button> _idleButton;
    Ref<Button> _dailyMissionsButton;
    Ref<Button> _chestRoomButton;
    Ref<Button> _chooseRewardButton;
    Ref<Button> _progressButton;
    Ref<Button> _rewardsButton;
};

/// A feature's screen in the demonstration, with a way back to the menu.
class MonetizationBaseScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Show() override;

protected:
    void Hide() override;

private:
    void BackToMenu();

    Ref<Button> _closeButton;
};

/// Carries the upgrade cards, and offers the passive income each time it is shown.
class IdleMainExampleUi : public MonetizationBaseScreen {
public:
    void Show() override;
};

/// The chest room as the framework has it, with nothing added.
class ExampleChestRoomScreen : public ChestRoomScreenBase {};

}  // namespace Monetization::Example

}  // namespace throng
