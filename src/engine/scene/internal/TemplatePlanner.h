#pragma once

#include "engine/base/Math.h"
#include "engine/data/DataNode.h"
#include "engine/data/TypeRegistry.h"

#include <functional>
#include <map>
#include <memory>

namespace throng {

struct ComponentPlan {
    const TypeInfo* Type = nullptr;
    std::shared_ptr<const DataNode> Values;  ///< Shared by every copy of the plan that overrides none of them.
    /// Of the template that its object was made from, when the component was not on it but laid over it by another
    /// file: then a field that is missing is likely missing from that template.
    DataOrigin AddedOver;
};

/// An object of a template after everything that it extends, nests and overrides has been merged.
struct ObjectPlan {
    // Spelt out, or a growing list of children would copy whole trees: a quaternion does not promise not to throw.
    ObjectPlan() = default;
    ObjectPlan(const ObjectPlan&) = default;
    ObjectPlan(ObjectPlan&&) noexcept = default;
    ObjectPlan& operator=(const ObjectPlan&) = default;
    ObjectPlan& operator=(ObjectPlan&&) noexcept = default;

    std::string Name;
    std::string Tag;
    int Layer = 0;
    bool IsActive = true;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    std::vector<ComponentPlan> Components;
    std::vector<ObjectPlan> Children;
    DataOrigin Origin;    ///< Of the data that last set the object's own keys.
    DataOrigin Template;  ///< Of the root of the template that it was made from, if any.
    DataOrigin Added;     ///< Of the entry that put it among its parent's children.
    int AddedAt = 0;      ///< When that was, in the planner's count of changes.
    /// Children that a file laid over this object took away, kept so that a reference broken by it can say so.
    struct Removal {
        std::string Name;
        std::vector<std::string> Names;  ///< Of the removed object and everything under it.
        DataOrigin Where;
        int At = 0;  ///< In the planner's count of changes.
    };
    std::vector<Removal> Removed;
};

/// Turns template files into plans, and remembers them.
class TemplatePlanner {
public:
    /// Gives the root object of the named file; `where` is the data that asked for it.
    using Source = std::function<DataNode(const std::string& name, const DataNode& where)>;

    TemplatePlanner(const TypeRegistry& types, Source source) : _types(types), _source(std::move(source)) {}

    const ObjectPlan& PlanOf(const std::string& name, const DataNode& where);
    /// The same, but forgotten at once: the plan of a whole level is large, and nothing else builds on it.
    ObjectPlan TakePlanOf(const std::string& name, const DataNode& where);
    /// The count of objects added or removed when the plan of the file was complete: a change counted later came
    /// from a file that extends or nests it.
    int CompletedAt(const std::string& file) const;

private:
    // `depth` is how far the object lies below the root of the file that is being applied.
    ObjectPlan PlanObject(const DataNode& body, std::string_view baseKey, std::string name, int depth);
    void Apply(ObjectPlan& object, const DataNode& body, std::string_view baseKey, int depth);
    void ApplyComponent(ObjectPlan& object, std::string_view typeName, DataNode values, int depth) const;
    void ApplyOverride(ObjectPlan& object, std::string_view path, const DataNode& values, int depth);

    const TypeRegistry& _types;
    Source _source;
    std::map<std::string, ObjectPlan> _plans;
    std::vector<std::string> _open;                        ///< The templates being planned, outermost first.
    int _changes = 0;                                      ///< Objects added or removed so far.
    std::map<std::string, int, std::less<>> _completedAt;  ///< By file.
};

}  // namespace throng
