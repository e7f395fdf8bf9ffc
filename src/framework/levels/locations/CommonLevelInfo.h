#pragma once

#include "framework/core/links/ResourceAssetLink.h"
#include "framework/levels/CommonLevel.h"

namespace throng {

/// A level's entry in a location.
class CommonLevelInfo : public Tracked {
public:
    int Number = 0;  ///< From 1, through the whole sequence.
    std::string Name;
    std::string Type = LevelTypes::Normal;
    ResourceAssetLink LevelPrefabAsset;
    DataOrigin Origin;  ///< Of the entry, for the check that weighs it against its level.

    void Describe(Fields& fields);

    /// The level's template; null when the link is empty.
    Ref<CommonLevel> Load() { return LevelPrefabAsset.GetLoadedAssetAs<CommonLevel>(); }
    Task<Ref<CommonLevel>> LoadAsync();
    void Dispose() { LevelPrefabAsset.Dispose(); }

    template <class T>
    std::shared_ptr<T> GetInfoImpl() const {
        return std::dynamic_pointer_cast<T>(_levelInfoImpl);
    }

private:
    std::shared_ptr<CommonLevelInfoImpl> _levelInfoImpl;
};

}  // namespace throng
