#pragma once

#include "engine/scene/Asset.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/ui/toasts/ToastImplementations.h"
#include "framework/ui/toasts/ToastInfos.h"

#include <memory>
#include <vector>

namespace throng {

/// The standard toasts, and the routes in order of priority.
class ToastConfig : public Asset {
public:
    Ref<ToastInfoBase> NoNetworkToast;
    Ref<ToastInfoBase> NoVideoAvailableToast;
    Ref<ToastInfoBase> NoMainCurrencyToast;
    std::vector<std::shared_ptr<ToastManagerImplementationBase>> Implementations;

    void Describe(Fields& fields) override;
};

/// Offers each toast to the configured routes until one takes it. One that none takes is dropped.
class ToastManager : public Singleton<ToastManager> {
public:
    void Initialize() override;

    void ShowToast(Ref<ToastInfoBase> info);
    void ShowNoVideo() { ShowStandard(&ToastConfig::NoVideoAvailableToast); }
    void ShowNoNetwork() { ShowStandard(&ToastConfig::NoNetworkToast); }
    void ShowNoMainCurrency() { ShowStandard(&ToastConfig::NoMainCurrencyToast); }

private:
    void ShowStandard(Ref<ToastInfoBase> ToastConfig::* toast);

    Ref<ToastConfig> _container;
    std::vector<std::unique_ptr<ToastManagerImplementationBase>> _implementations;
};

}  // namespace throng
