/*
 * Picks a bar's settings by how many new-skin screens the player has opened, keeps that pick until
 * Forget, and falls back to the ProgressSkinSettings of EngineState when no entry supplies any.
 */
#include "framework/shop/progress/ProgressSkinSettings.h"

#include "engine/data/Fields.h"
#include "engine/scene/Engine.h"
#include "framework/levels/statistics/StatisticsManager.h"

#include <algorithm>

namespace throng {

void ProgressSkinSettings::Describe(Fields& fields) {
    fields("progressForAdd", ProgressForAdd);
    fields("progressTextFormat", ProgressTextFormat);
    fields("addProgressAdPlacement", AddProgressAdPlacement);
    fields("addSkinAdPlacement", AddSkinAdPlacement);
}

void CurrentSkinScreenSettings::Describe(Fields& fields) {
    fields("numberScreenSkinSettings", NumberScreenSkinSettings);
    fields("skinSettings", SkinSettings);
}

const CurrentSkinScreenSettings* ProgressSkinSettingsChoice::Current() const {
    if (Entries.empty())
        return nullptr;
    if (!_index) {
        const int seen = StatisticsManager::Instance().OpenedGettingSkinsScreenCount.Get();
        const auto holds = [seen](const CurrentSkinScreenSettings& entry) {
            return entry.NumberScreenSkinSettings >= seen;
        };
        // The last entry is left out of the search, so it also serves counts above its own
        // threshold. With thresholds 2, 5 and 9, a count of 3 picks the second entry and 20 picks
        // the third.
        _index = std::find_if(Entries.begin(), Entries.end() - 1, holds) - Entries.begin();
    }
    return &Entries[*_index];
}

const ProgressSkinSettings& ProgressSkinSettingsChoice::Settings() const {
    const CurrentSkinScreenSettings* entry = Current();
    return entry && entry->SkinSettings ? *entry->SkinSettings : EngineState<ProgressSkinSettings>();
}

}  // namespace throng
