/*
 * Holds up loading until the question of consent is settled. Load prepares the two helper assets,
 * starts the check and waits on a signal. A stored acceptance sets the signal at once; otherwise
 * the status decides between the popup and going on without asking.
 */
#include "framework/boot/consent/GdprGameInitializeEntity.h"

#include "framework/boot/consent/GdprPopupImplementation.h"
#include "framework/boot/consent/GdprSettings.h"
#include "framework/boot/consent/GdprStatusImplementation.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/save/Stash.h"

namespace throng::Gdpr {

void GdprGameInitializeEntity::Describe(Fields& fields) {
    GameInitializeEntityBase::Describe(fields);
    fields("statusImplementation", _statusImplementation);
    fields("gdprPopupSettings", _gdprPopupSettings);
    fields("popupImplementation", _popupImplementation);
}

bool GdprGameInitializeEntity::IsAccepted() const {
    return Stash::Load(AcceptStorageKey, false);
}

void GdprGameInitializeEntity::SetIsAccepted(bool isAccepted) {
    Stash::Save(AcceptStorageKey, isAccepted);
    Stash::SaveCache();
}

Task<> GdprGameInitializeEntity::Load() {
    _statusImplementation->Initialize();
    _popupImplementation->Initialize();
    // The fresh signal must be in place before the check, which can set it inside the call when
    // acceptance is already stored.
    _checkPolicyTask = Signal();
    CheckPrivacyPolicy();
    co_await _checkPolicyTask;
    co_await GameInitializeEntityBase::Load();
}

void GdprGameInitializeEntity::CheckPrivacyPolicy() {
    if (IsAccepted())
        GrantConsent();
    else
        _statusImplementation->GetStatus(Bind(this, &GdprGameInitializeEntity::OnStatus));
}

void GdprGameInitializeEntity::OnStatus(GdprStatus status) {
    // The debug setting is reached only while no acceptance is stored.
    if (status == GdprStatus::ShowPopup || _gdprPopupSettings->IsDebug())
        _popupImplementation->ShowPopup({Bind(this, &GdprGameInitializeEntity::OnAccepted), _gdprPopupSettings});
    else
        GrantConsent();
}

void GdprGameInitializeEntity::OnAccepted() {
    SetIsAccepted(true);
    GrantConsent();
}

// Also runs for a player who was not asked. Nothing is saved then, so the status is asked for
// again at the next start.
void GdprGameInitializeEntity::GrantConsent() {
    StatisticsManager::Instance().IsAcceptedConsentFlow = true;
    AcceptInvoke();
}

}  // namespace throng::Gdpr
