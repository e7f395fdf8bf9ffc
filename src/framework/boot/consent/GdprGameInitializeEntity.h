#pragma once

#include "framework/ads/AdvertisementImplemantationBase.h"
#include "framework/startup/GameInitializeEntityBase.h"

namespace throng {

namespace Gdpr {

class GdprPopupImplementation;
class GdprPopupSettings;
class GdprStatusImplementation;

/// The start-up step that finishes once the player has accepted the privacy policy, or need not be asked.
class GdprGameInitializeEntity : public GameLoading::GameInitializeEntityBase {
public:
    static constexpr const char* AcceptStorageKey = "is_privacy_policy_accepted";

    void Describe(Fields& fields) override;

    bool IsAccepted() const;
    /// Writes the save file at once.
    void SetIsAccepted(bool isAccepted);
    void CheckPrivacyPolicy();
    /// Lets the step finish, without recording any consent.
    void AcceptInvoke() { _checkPolicyTask.Set(); }

protected:
    Task<> Load() override;

private:
    void OnStatus(GdprStatus status);
    void OnAccepted();
    void GrantConsent();

    Ref<GdprStatusImplementation> _statusImplementation;
    Ref<GdprPopupSettings> _gdprPopupSettings;
    Ref<GdprPopupImplementation> _popupImplementation;
    Signal _checkPolicyTask;
};

}  // namespace Gdpr

}  // namespace throng
