#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/internal/ObjectPath.h"
#include "engine/scene/internal/TemplatePlanner.h"

namespace throng {

class AssetLoader;

/// Makes a template's objects from its plan. All of them exist before any field is read, so references may point
/// forwards, and even back into this template from another file.
class TemplateBuilder final : private RefResolver {
public:
    static void Build(Template& result, const ObjectPlan& plan, AssetLoader& loader);

private:
    TemplateBuilder(AssetLoader& loader, Template& result) : _loader(loader), _result(result) {}

    std::unique_ptr<SceneObject> MakeObject(const ObjectPlan& plan);
    Tracked& Resolve(const DataNode& reference, const RefTarget& target) override;
    SceneObject& FollowPath(std::string_view path, const DataNode& where) const;
    /// When a step of a path written in one file fails because a file laid over it removed or added objects, says
    /// so at the line of that file.
    void BlameLaterFile(const SceneObject& start, std::string_view name,
                        const std::vector<PathStep<SceneObject>>& found, const DataNode& where) const;

    AssetLoader& _loader;
    Template& _result;
    std::vector<std::pair<Component*, const ComponentPlan*>> _components;
    std::map<const SceneObject*, const ObjectPlan*> _plans;
    SceneObject* _holder = nullptr;  ///< The object whose component is being read.
};

/// The object itself or the first of its components that the target accepts, of the named class if one is given.
Tracked& PickFromObject(SceneObject& object, const RefTarget& target, std::string_view typeName, const DataNode& where);

}  // namespace throng
