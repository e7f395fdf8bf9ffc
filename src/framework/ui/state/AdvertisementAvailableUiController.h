/*
 * Ties a check for a ready video to the screen's Show and Hide.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <optional>

namespace throng {

class SwitchableUiElementBase;

/// Shows whether a rewarded video is ready, while its screen shows.
class AdvertisementAvailableUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;

    bool HasAd() const;
    // While the component is enabled, the next Update replaces a value set from outside with that
    // of HasAd().
    void SetIsAdvertisementAvailable(bool isAvailable);

private:
    void Update() override { SetIsAdvertisementAvailable(HasAd()); }

    Ref<SwitchableUiElementBase> _advertisementAvaialbleSwitcher;
    // Empty until the first check after Show and again after Hide, which keeps "not known yet"
    // apart from "not available".
    std::optional<bool> _isAdvertisementAvailable;
};

}  // namespace throng
