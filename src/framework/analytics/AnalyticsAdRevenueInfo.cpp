/*
 * Formats a revenue record as seven coloured lines of rich text for reading, not for parsing.
 */
#include "framework/analytics/AnalyticsAdRevenueInfo.h"

#include "engine/base/Enum.h"

#include <fmt/format.h>

namespace throng {

std::string AnalyticsAdRevenueInfo::ToString() const {
    // Arguments are matched to placeholders by position. Location comes last here, unlike in the
    // struct, so a new line needs its argument at the same place.
    return fmt::format("<color=cyan>AdUnitIdentifier: {}</color>\n"
                       "<color=cyan>Currency: {}</color>\n"
                       "<color=cyan>NetworkName: {}</color>\n"
                       "<color=cyan>Value: {}</color>\n"
                       "<color=cyan>Placement: {}</color>\n"
                       "<color=cyan>NetworkType: {}</color>\n"
                       "<color=cyan>Location: {}</color>",
                       AdUnitIdentifier, Currency, NetworkName, Value, Placement, EnumName(MediationNetworkType),
                       Location);
}

}  // namespace throng
