/*
 * Reads a level entry's fields and loads its prefab asynchronously: LoadAsync waits for the link's
 * own load and then lets Load fetch the finished asset.
 */
#include "framework/levels/locations/CommonLevelInfo.h"

#include "engine/data/Fields.h"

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
    co_await LevelPrefabAsset.LoadAsyncTask();
    co_return Load();
}

}  // namespace throng
