#pragma once

#include "framework/economy/prices/SpendSettingsBase.h"

#include <memory>
#include <vector>

namespace throng {

/// Pays one value in each of several ways, all or nothing.
class GroupSpendImplementation : public Tracked, public ISpendImplementation {
public:
    explicit GroupSpendImplementation(std::vector<Ref<SpendSettingsBase>> settings);

    const std::vector<Ref<SpendSettingsBase>>& Settings() const { return _settings; }

    bool CanSpendValue(float value) const override;
    /// The ways that take time, and so may still fail, are paid first: a skipped video costs no coins.
    void TrySpendValue(Action<bool> callback, float value) override;
    bool IsSpendInstant() const override;

private:
    void PayFrom(std::size_t index, Action<bool> callback, float value);

    std::vector<Ref<SpendSettingsBase>> _settings;
    std::vector<Ref<SpendSettingsBase>> _paymentOrder;
};

/// A price that is paid in several ways together.
class GroupSpendValueSettings : public SpendSettingsBase {
public:
    void Describe(Fields& fields) override;

protected:
    ISpendImplementation& DefaultImplementation() override;

private:
    std::vector<Ref<SpendSettingsBase>> _spends;
    std::unique_ptr<GroupSpendImplementation> _group;
};

}  // namespace throng
