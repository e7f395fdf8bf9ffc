/*
 * Loads the bands of a timing meter and finds the one that a position falls into.
 */
#include "framework/retention/success/SuccessfulActionSettings.h"

#include "engine/data/Fields.h"

namespace throng {

void SuccessfulActionInfo::Describe(Fields& fields) {
    fields("actionType", ActionType);
    fields("maxRatio", MaxRatio);
    fields("resultValue", ResultValue);
}

void SuccessfulActionSettings::Describe(Fields& fields) {
    fields("actions", _actions);
}

std::optional<SuccessfulActionInfo> SuccessfulActionSettings::TypeForRatio(float ratio) const {
    // The first band that reaches far enough wins, so the order matters: with ends at 0.2, 0.5 and
    // 1, a ratio of 0.2 gets the first band and 0.21 the second.
    const auto band = std::ranges::find_if(_actions, [ratio](const auto& each) { return each.MaxRatio >= ratio; });
    return band != _actions.end() ? std::optional(*band) : std::nullopt;
}

}  // namespace throng
