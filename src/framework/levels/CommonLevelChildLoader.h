#pragma once

#include "engine/scene/Component.h"

namespace throng {

class ChildPrefabEntity;

/// Which template goes where in a level.
struct CommonChildPrefabInfo : Describable {
    Ref<ChildPrefabEntity> Prefab;
    Ref<SceneObject> Parent;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 LocalScale{1};

    void Describe(Fields& fields) override;
};

struct DefaultChildPrefabInfo : CommonChildPrefabInfo {};

/// The root of a template that a CommonLevelChildLoader places. A subclass can take more from its own kind of record.
class ChildPrefabEntity : public Component {
public:
    virtual std::shared_ptr<CommonChildPrefabInfo> DefaultInfoInstance() const;
    virtual void FillInfo(CommonChildPrefabInfo&) const {}
    virtual void Load(const CommonChildPrefabInfo& info);
    virtual void Unload() {}
};

/// Places templates in a level when the level is initialised.
class CommonLevelChildLoader : public Component {
public:
    void Describe(Fields& fields) override;
    /// Only the first call counts.
    void LoadPrefabsToLevel();

private:
    std::vector<std::shared_ptr<CommonChildPrefabInfo>> _childPrefabInfos;
    bool _isPrefabsLoaded = false;
};

}  // namespace throng
