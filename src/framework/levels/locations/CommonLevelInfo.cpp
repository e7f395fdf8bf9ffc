#include "framework/levels/locations/CommonLevelInfo.h"

#include "engine/data/Fields.h"
#include "engine/scene/AssetDatabase.h"

namespace throng {

void CommonLevelInfo::Describe(Fields& fields) {
    fields("name", Name);
    fields("type", Type);
    fields("levelPrefabAsset", LevelPrefabAsset);
    fields("levelInfoImpl", _levelInfoImpl);
    if (const DataOrigin* origin = fields.RecordOrigin())
        Origin = *origin;
}

Task<Ref<CommonLevel>> CommonLevelInfo::LoadAsync() {
    // Its templates and models are read a few a frame, so that no picture waits for them all.
    if (LevelPrefabAsset.IsResource())
        co_await Assets().LoadPartsInSteps(LevelPrefabAsset.ResourcePath());
    co_await LevelPrefabAsset.LoadAsyncTask();
    co_return Load();
}

}  // namespace throng
