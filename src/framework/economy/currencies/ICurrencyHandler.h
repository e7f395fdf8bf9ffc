#pragma once

#include "engine/base/Event.h"

namespace throng {

struct CurrencyUpdateData {
    float newBalance = 0;
    float oldBalance = 0;
};

/// The side of a currency that rewards and panels read.
class ICurrencyHandler {
public:
    Event<CurrencyUpdateData> UpdateBalance;

    virtual ~ICurrencyHandler() = default;

    virtual float Balance() const = 0;
};

}  // namespace throng
