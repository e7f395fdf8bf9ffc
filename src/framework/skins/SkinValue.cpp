/*
 * Describes the saved or authored parts of a skin request and builds its two forms, unlocking and
 * paying.
 */
#include "framework/skins/SkinValue.h"

#include "engine/data/Fields.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/economy/PriceField.h"

namespace throng {

void SkinProgressInfo::Describe(Fields& fields) {
    fields("type", Type);
    DescribePrice(fields, "value", Value);
}

// Progress keeps its value of 0, which makes this an unlock request.
SkinValue::SkinValue(std::string skinId)
    : SkinId(std::move(skinId)), UnlockType(AnalyticsKeys::Skins::UnlockSkinTypes::Default) {}

// The id stays empty here; ISkinReward::Collect fills it in.
SkinValue::SkinValue(int value, SkinGetType type, std::string unlockType)
    : Progress{type, value}, UnlockType(std::move(unlockType)) {}

void SkinValue::Describe(Fields& fields) {
    fields("skinId", SkinId);
    fields("unlockType", UnlockType);
}

}  // namespace throng
