#pragma once

#include "engine/base/Math.h"
#include "engine/data/DataNode.h"
#include "engine/data/TypeRegistry.h"

#include <functional>
#include <map>

namespace throng {

struct ComponentPlan {
    const TypeInfo* Type = nullptr;
    DataNode Values;
};

/// An object of a template after everything that it extends, nests and overrides has been merged.
struct ObjectPlan {
    std::string Name;
    std::string Tag;
    int Layer = 0;
    bool IsActive = true;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    std::vector<ComponentPlan> Components;
    std::vector<ObjectPlan> Children;
};

/// Turns template files into plans, and remembers them.
class TemplatePlanner {
public:
    /// Gives the root object of the named file; `where` is the data that asked for it.
    using Source = std::function<DataNode(const std::string& name, const DataNode& where)>;

    TemplatePlanner(const TypeRegistry& types, Source source) : _types(types), _source(std::move(source)) {}

    const ObjectPlan& PlanOf(const std::string& name, const DataNode& where);

private:
    // `depth` is how far the object lies below the root of the file that is being applied.
    ObjectPlan PlanObject(const DataNode& body, std::string_view baseKey, std::string name, int depth);
    void Apply(ObjectPlan& object, const DataNode& body, std::string_view baseKey, int depth);
    void ApplyComponent(ObjectPlan& object, std::string_view typeName, DataNode values, int depth) const;
    void ApplyOverride(ObjectPlan& object, std::string_view path, const DataNode& values, int depth);

    const TypeRegistry& _types;
    Source _source;
    std::map<std::string, ObjectPlan> _plans;
    std::vector<std::string> _open;  ///< The templates being planned, outermost first.
};

}  // namespace throng
