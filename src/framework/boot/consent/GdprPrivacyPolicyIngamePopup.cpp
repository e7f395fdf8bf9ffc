/*
 * Fills the policy texts from the settings, listens to its button and optional toggle while shown,
 * and reports acceptance to whoever opened it. Show adds the listeners and Hide removes them.
 */
#include "framework/boot/consent/GdprPrivacyPolicyIngamePopup.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "framework/boot/consent/GdprSettings.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng::Gdpr {

void GdprPrivacyPolicyIngamePopup::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("acceptToggle", _acceptToggle);
    fields("acceptButton", _acceptButton);
    fields("policyTexts", _policyTexts);
}

void GdprPrivacyPolicyIngamePopup::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    _showInfo = std::dynamic_pointer_cast<PrivacyPolicyPopupInfo>(data);
    // Without info of the right type the texts stay as they are, and accepting merely hides the
    // screen.
    if (!_showInfo)
        return;
    const std::vector<std::string>& texts = _showInfo->Settings->PolicyTexts();
    // The shorter list sets the limit: with 3 texts and 2 fields the third text is dropped, and
    // with 1 text the second field keeps its own.
    for (std::size_t i = 0; i < std::min(texts.size(), _policyTexts.size()); ++i)
        _policyTexts[i]->SetText(texts[i]);
}

void GdprPrivacyPolicyIngamePopup::Show() {
    ScreenBase::Show();
    _acceptButton->OnClick.AddUnique(Bind(this, &GdprPrivacyPolicyIngamePopup::OnAccepted));
    if (!_acceptToggle)
        return;
    // The toggle starts off at each showing, and the button is then locked explicitly rather than
    // through the toggle's event.
    _acceptToggle->SetOn(false);
    _acceptToggle->OnValueChanged.AddUnique(Bind(this, &GdprPrivacyPolicyIngamePopup::OnAcceptValueChanged));
    SwitchAcceptButtonAvailability(false);
}

void GdprPrivacyPolicyIngamePopup::Hide() {
    ScreenBase::Hide();
    _acceptButton->OnClick.RemoveOwner(*this);
    if (_acceptToggle)
        _acceptToggle->OnValueChanged.RemoveOwner(*this);
}

void GdprPrivacyPolicyIngamePopup::SwitchAcceptButtonAvailability(bool isAvailable) {
    _acceptButton->SetInteractable(isAvailable);
}

void GdprPrivacyPolicyIngamePopup::OnAccepted() {
    if (_showInfo)
        CallOnce(_showInfo->AcceptCallback);
    HideScreen();
}

}  // namespace throng::Gdpr
