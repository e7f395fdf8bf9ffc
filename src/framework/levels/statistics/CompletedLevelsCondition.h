/*
 * Compares the saved count of completed levels with a minimum from the data. Bonus levels in
 * CompletedBonusLevelsCount do not add to it.
 */
#pragma once

#include "framework/device/settings/CommonConditionBase.h"
#include "framework/levels/statistics/StatisticsManager.h"

namespace throng {

/// Holds once the player has completed enough levels.
class CompletedLevelsCondition : public CommonConditionBase {
public:
    void Describe(Fields& fields) override {
        CommonConditionBase::Describe(fields);
        fields("minValue", _minValue);
    }

private:
    bool IsSuccessImpl() const override {
        return StatisticsManager::Instance().CompletedLevelsCount.Get() >= _minValue;
    }

    // With 5, the condition fails at 4 completed levels and holds at 5.
    int _minValue = 0;
};

}  // namespace throng
