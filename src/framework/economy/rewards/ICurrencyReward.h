#pragma once

#include <string>

namespace throng {

class ICurrencyHandler;

class IHasAmount {
public:
    virtual ~IHasAmount() = default;

    virtual float Amount() const = 0;
};

/// A reward of some currency, whichever it is.
class ICurrencyReward : public IHasAmount {
public:
    virtual float AdditionalAmount() const = 0;
    virtual void SetAdditionalAmount(float amount) = 0;
    virtual std::string RewardType() const = 0;
    /// What collecting pays: the multiplied amount plus the additional one, as a whole number.
    virtual float AmountToAdd() const = 0;
    virtual ICurrencyHandler& GetCurrencyHandler() const = 0;
};

}  // namespace throng
