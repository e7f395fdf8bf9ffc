/*
 * At its start, combines the meshes of the listed objects under the current level's object;
 * without a current level it leaves them as they are.
 */
#include "game/track/StaticBatchingObject.h"

#include "engine/render/StaticBatching.h"
#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"

namespace throng {

void StaticBatchingObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("gos", _gos);
}

void StaticBatchingObject::Start() {
    if (const Ref<CommonLevel> level = CommonLevelsManager::Instance()->CurrentLevel())
        CombineStaticMeshes(_gos, level->Object());
}

}  // namespace throng
