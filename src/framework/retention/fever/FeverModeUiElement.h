#pragma once

#include "engine/scene/Component.h"
#include "framework/retention/fever/FeverModeActivationUi.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Button;
class DynamicUiElement;
class FeverModeInfo;
class SwitchableUiElementBase;

/// Shows a fever meter: its fill, and a group each for ready, active and used up.
class FeverModeUiElement : public Component {
public:
    void Describe(Fields& fields) override;

    void CreateSetup();
    void Initialize(FeverModeInfo& info);
    void Dispose();

private:
    void ShowProgress();
    void ShowReady();
    void ShowActivated();
    void ShowFinished();
    void ShowEmptied();
    void TryActivate();

    Ref<Image> _progressImage;
    Ref<SwitchableUiElementBase> _activateSwitchable;
    Ref<SwitchableUiElementBase> _readyActivateSwitchable;
    Ref<SwitchableUiElementBase> _emptySwitchable;
    Ref<DynamicUiElement> _activateDynamic;  ///< Optional, as a pair with the next.
    Ref<DynamicUiElement> _activateHideDynamic;
    Ref<Button> _activateButton;  ///< Optional.
    std::shared_ptr<FeverModeActivationUiImpl> _activationImpl = std::make_shared<FeverModeActivationUiNone>();

    bool _hasActivationDynamic = false;
    bool _isShownReady = false;
    Ref<FeverModeInfo> _info;
};

/// Show options that name a screen's fever meter.
struct IFeverModeScreenInfo {
    Ref<throng::FeverModeInfo> FeverModeInfo;

    virtual ~IFeverModeScreenInfo() = default;
};

/// A fever element that takes its meter from its screen's show options.
class FeverModeScreenUiElement : public FeverModeUiElement, public IScreenComponent {
public:
    using FeverModeUiElement::Initialize;

    void Create() override { CreateSetup(); }
    void Initialize(const ShowInfoPtr& data) override;
    void Hide() override { Dispose(); }
};

}  // namespace throng
