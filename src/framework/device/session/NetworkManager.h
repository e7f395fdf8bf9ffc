#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Routine.h"
#include "framework/core/singletons/Singleton.h"

namespace throng {

/// Watches whether the internet can be reached.
class NetworkManager : public Singleton<NetworkManager> {
public:
    /// Real seconds between two looks.
    static constexpr float CheckFrequency = 1;

    /// Gives HasNetwork; also raised when one kind of network gives way to another.
    Event<bool> OnNetworkReachabilityChanged;

    void Initialize() override;

    bool HasNetwork() const { return _networkReachability != Reachability::None; }
    Reachability NetworkReachability() const { return _networkReachability; }
    void SetNetworkReachability(Reachability reachability);

private:
    Routine Poll();

    Reachability _networkReachability = Reachability::None;
};

}  // namespace throng
