/*
 * Fills a level with child templates from a list of records. The loader makes a copy of each
 * record's template under its parent, then hands the record to the copy's Load, which places it.
 */
#include "framework/levels/CommonLevelChildLoader.h"

#include "engine/scene/Objects.h"

namespace throng {

void CommonChildPrefabInfo::Describe(Fields& fields) {
    fields("prefab", Prefab);
    fields("parent", Parent);
    fields("position", Position);
    fields("rotation", Rotation);
    fields("localScale", LocalScale);
}

std::shared_ptr<CommonChildPrefabInfo> ChildPrefabEntity::DefaultInfoInstance() const {
    return std::make_shared<DefaultChildPrefabInfo>();
}

void ChildPrefabEntity::Load(const CommonChildPrefabInfo& info) {
    Object().SetPositionAndRotation(info.Position, info.Rotation);
    Object().SetLocalScale(info.LocalScale);
}

void CommonLevelChildLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("childPrefabInfos", _childPrefabInfos);
}

void CommonLevelChildLoader::LoadPrefabsToLevel() {
    // The flag is set before the loop, so a call made while the children load also returns at
    // once.
    if (std::exchange(_isPrefabsLoaded, true))
        return;
    for (std::size_t index = 0; index < _childPrefabInfos.size(); ++index) {
        const auto& info = _childPrefabInfos[index];
        // A record that is null or has no template is logged by its index, counted from 0, and the
        // rest still load.
        if (info && info->Prefab)
            Instantiate(info->Prefab, info->Parent)->Load(*info);
        else
            Log::Info("<color=red>Prefab lose index:{}</color>", index);
    }
}

}  // namespace throng
