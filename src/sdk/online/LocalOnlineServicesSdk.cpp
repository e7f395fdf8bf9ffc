/*
 * Waits out the delay, then keeps the environment name as the sign of success; after a failure it
 * stays empty.
 */
#include "sdk/online/LocalOnlineServicesSdk.h"

namespace throng {

void LocalOnlineServicesSdk::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("initializeDelay", _initializeDelay);
    fields("shouldFail", _shouldFail);
}

Routine LocalOnlineServicesSdk::Connect(std::string environmentName) {
    co_await WaitRealSeconds{_initializeDelay};
    if (!_shouldFail)
        _environmentName = std::move(environmentName);
}

}  // namespace throng
