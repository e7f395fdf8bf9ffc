/*
 * Walks the names of all known assets, keeps the .asset files that load as skins, and maps each
 * skinId to the first asset that has it.
 */
#include "framework/skins/SkinIdsCheck.h"

#include "engine/base/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/skins/ISkinReward.h"

#include <map>

namespace throng {

bool CheckSkinIds() {
    bool isSound = true;
    std::map<std::string, std::string> namesById;
    for (const std::string& name : Assets().Names()) {
        if (const auto file = Assets().FileOf(name); !file || file->extension() != ".asset")
            continue;
        // Loaded as a reward first, then cast; rewards that are not skins give null and are passed
        // over.
        const Ref<ISkinReward> skin = Assets().TryLoad<RewardSO>(name).As<ISkinReward>();
        if (!skin)
            continue;
        // The first holder of an id stays in the map, so with three skins sharing one id the
        // second and the third are each reported against the first.
        const auto [first, isNew] = namesById.emplace(skin->Id(), name);
        if (isNew)
            continue;
        Log::Error("{}: the skinId '{}' is that of {} too, and a save keeps skins by it, so buying one would own both: "
                   "give this skin an id of its own",
                   Assets().FileOf(name)->string(), skin->Id(), Assets().FileOf(first->second)->string());
        isSound = false;
    }
    return isSound;
}

}  // namespace throng
