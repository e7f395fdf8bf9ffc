#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Button;
class TextUniversal;
class Toggle;

namespace Gdpr {

class GdprPopupSettings;

struct PrivacyPolicyPopupInfo : ScreenBaseShowInfo {
    Action<> AcceptCallback;
    Ref<GdprPopupSettings> Settings;
};

/// Shows the privacy policy until the player accepts it. If it has a toggle, that must be switched on first.
class GdprPrivacyPolicyIngamePopup : public ScreenBase {
public:
    void Describe(Fields& fields) override;

    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    void SwitchAcceptButtonAvailability(bool isAvailable);
    void OnAcceptValueChanged(bool isAccepted) { SwitchAcceptButtonAvailability(isAccepted); }
    void OnAccepted();

protected:
    void Hide() override;

private:
    Ref<Toggle> _acceptToggle;
    Ref<Button> _acceptButton;
    std::vector<Ref<TextUniversal>> _policyTexts;
    std::shared_ptr<PrivacyPolicyPopupInfo> _showInfo;
};

}  // namespace Gdpr

}  // namespace throng
