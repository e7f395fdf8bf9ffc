#include "game/startup/GameDataCheck.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/FrameworkTypes.h"
#include "framework/skins/SkinIdsCheck.h"
#include "framework/ui/screens/ScreenTemplatesCheck.h"

namespace throng {

bool CheckGameData(const std::optional<CrowdingLimit>& limit) {
    // The rules across files are weighed on data that loads, so that no fault is told twice.
    if (!Assets().CheckAll())
        return false;
    const bool areLevelsSound = CheckLevels(limit);
    const bool areSkinsSound = CheckSkinIds();
    TypeRegistry library;
    RegisterFrameworkTypes(library);
    return CheckScreenTemplates(library) && areLevelsSound && areSkinsSound;
}

}  // namespace throng
