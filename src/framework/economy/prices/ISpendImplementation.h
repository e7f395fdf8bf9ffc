#pragma once

#include "engine/base/Event.h"

namespace throng {

/// A way of paying: a currency, a rewarded video, or several at once. The implementing class must be Tracked.
class ISpendImplementation {
public:
    /// Raised whenever what can be paid may have changed.
    Event<> OnSpendImplRefresh;

    virtual ~ISpendImplementation() = default;

    virtual bool CanSpendValue(float value) const = 0;
    /// The callback learns whether the value was paid, possibly in a later frame.
    virtual void TrySpendValue(Action<bool> callback, float value) = 0;
    /// Whether a payment is settled by the time TrySpendValue returns.
    virtual bool IsSpendInstant() const { return false; }
};

}  // namespace throng
