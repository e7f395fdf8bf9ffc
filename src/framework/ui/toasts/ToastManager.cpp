/*
 * Copies the configured toast routes at start and offers each toast to them in that order until
 * one accepts.
 */
#include "framework/ui/toasts/ToastManager.h"

#include "engine/data/Fields.h"
#include "framework/startup/GameManager.h"

namespace throng {

void ToastConfig::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields("noNetworkToast", NoNetworkToast);
    fields("noVideoAvailableToast", NoVideoAvailableToast);
    fields("noMainCurrencyToast", NoMainCurrencyToast);
    fields("implementations", Implementations);
}

void ToastManager::Initialize() {
    Singleton::Initialize();
    _container = GameManager::Instance()->GetConfig<ToastConfig>();
    if (!_container)
        return;
    // Copies keep running state, such as the popup that TextualToastImplementation remembers, out
    // of the configuration asset.
    for (const auto& route : _container->Implementations)
        _implementations.push_back(route->Duplicate());
}

void ToastManager::ShowToast(Ref<ToastInfoBase> info) {
    if (!info)
        return;
    for (const auto& route : _implementations) {
        if (route->TryShow(info))
            return;
    }
}

// The member pointer picks the toast from the configuration. An unset one ends at the null check
// in ShowToast.
void ToastManager::ShowStandard(Ref<ToastInfoBase> ToastConfig::* toast) {
    if (_container)
        ShowToast((*_container).*toast);
}

}  // namespace throng
