/*
 * Polls the device's reachability in an endless routine and raises the event only when the value
 * differs from the stored one.
 */
#include "framework/device/session/NetworkManager.h"

#include "framework/core/time/DelayManager.h"

namespace throng {

void NetworkManager::Initialize() {
    // The starting state is stored directly, so it raises no event.
    _networkReachability = CurrentDevice().GetReachability();
    DelayManager::Instance()->ExecuteRoutine(Poll());
}

void NetworkManager::SetNetworkReachability(Reachability reachability) {
    // The new value is stored before the event goes out, so subscribers that ask HasNetwork see
    // the new state.
    if (std::exchange(_networkReachability, reachability) != reachability)
        OnNetworkReachabilityChanged.Raise(HasNetwork());
}

Routine NetworkManager::Poll() {
    while (true) {
        co_await WaitRealSeconds{CheckFrequency};
        // A subscriber that throws must not end the watch.
        RunGuarded("reporting the network's state",
                   [this] { SetNetworkReachability(CurrentDevice().GetReachability()); });
    }
}

}  // namespace throng
