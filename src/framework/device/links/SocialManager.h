#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/device/links/SocialConfig.h"

namespace throng {

/// Opens the game's social pages in the browser.
class SocialManager : public Singleton<SocialManager> {
public:
    void Initialize() override;

    /// Does nothing for a network that has no page.
    void OpenUrl(SocialUrlType urlType) const;

private:
    Ref<SocialConfig> _config;
};

}  // namespace throng
