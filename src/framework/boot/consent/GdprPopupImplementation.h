#pragma once

#include "engine/scene/Asset.h"
#include "framework/core/links/ResourceAssetLink.h"

namespace throng {

namespace Gdpr {

class GdprPopupSettings;

struct GdprPrivacyPolicyShowInfo {
    Action<> Callback;  ///< Called when the player accepts.
    Ref<GdprPopupSettings> Settings;
};

/// A way of asking the player for consent.
class GdprPopupImplementation : public Asset {
public:
    virtual void Initialize() {}
    virtual void ShowPopup(const GdprPrivacyPolicyShowInfo& info) = 0;
};

/// Asks with a screen of the loading scene.
class GdprPopupIngameImplementation : public GdprPopupImplementation {
public:
    void Describe(Fields& fields) override { fields("ingamePopup", _ingamePopup); }
    void ShowPopup(const GdprPrivacyPolicyShowInfo& info) override;

private:
    ResourceAssetLink _ingamePopup;
};

}  // namespace Gdpr

}  // namespace throng
