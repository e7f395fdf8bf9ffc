/*
 * Decides whether an object shows by comparing the player's statistics with targets from data.
 * IsCondition gets each count through CountOf and joins the results by "and", or by "or" if _useOr
 * is set.
 */
#include "framework/ui/state/ConditionUiElement.h"

#include "engine/data/Fields.h"
#include "framework/device/settings/TypeNames.h"
#include "framework/levels/statistics/StatisticsManager.h"

namespace throng {

namespace {

int CountOf(std::string_view type) {
    if (type == ConditionUiTypes::BattlesCount)
        return StatisticsManager::Instance().BattlesCount.Get();
    if (type == ConditionUiTypes::WinsCount)
        return StatisticsManager::Instance().FullCompletedLevelsCount();
    // An unknown type counts as -1, so it fails a target of zero or more.
    return -1;
}

}  // namespace

void ConditionInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("targetValue", TargetValue);
}

void ConditionUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("currentConditions", _currentConditions);
    fields("useOr", _useOr);
}

bool ConditionUiElement::IsCondition() const {
    // These start values decide a list that is empty or has only None entries: "and" then holds
    // and "or" does not.
    bool doesAnyHold = false;
    bool doAllHold = true;
    for (const ConditionInfo& condition : _currentConditions) {
        if (condition.Type == ConditionUiTypes::None)
            continue;
        // Reaching the target is enough. With counts 5 and 4 against targets 5 and 10, the first
        // holds and the second fails, so "or" gives true and "and" gives false.
        const bool holds = CountOf(condition.Type) >= condition.TargetValue;
        doesAnyHold |= holds;
        doAllHold &= holds;
    }
    return _useOr ? doesAnyHold : doAllHold;
}

}  // namespace throng
