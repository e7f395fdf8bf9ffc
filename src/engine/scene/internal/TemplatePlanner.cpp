/*
 * Works out what a template consists of, as a tree of ObjectPlans, before any object is made.
 * PlanOf plans a template by name and caches the result; PlanObject starts from a copy of the
 * base's plan, and Apply lays the body over it, going back to PlanObject for children and to
 * itself for entries in 'set'. Removed and added objects are numbered from _changes, and
 * _completedAt keeps the count reached when a file was done, so TemplateBuilder can tell which
 * changes came after it.
 */
#include "engine/scene/internal/TemplatePlanner.h"

#include "engine/base/ScopeExit.h"
#include "engine/data/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/internal/AssetIndex.h"
#include "engine/scene/internal/ObjectPath.h"

namespace throng {

namespace {

/// An object's own keys, read onto its plan. The structural ones are kept for the planner.
struct ObjectKeys {
    // A reference, so the plain keys are written straight onto a plan that may already hold the
    // base's values.
    ObjectPlan& Object;
    DataNode Layer;
    DataNode Remove;
    DataNode Components;
    DataNode Children;
    DataNode Set;

    void Describe(Fields& fields) {
        fields("name", Object.Name);
        fields("tag", Object.Tag);
        fields("active", Object.IsActive);
        fields("position", Object.Position);
        fields("rotation", Object.Rotation);
        fields("scale", Object.Scale);
        fields("layer", Layer);
        fields("remove", Remove);
        fields("components", Components);
        fields("children", Children);
        fields("set", Set);
    }
};

auto FindComponentPlan(ObjectPlan& object, std::string_view typeName) {
    return std::ranges::find_if(object.Components, [&](const auto& plan) { return plan.Type->Name == typeName; });
}

/// `path` is the whole of which `name` is a step.
PathStep<ObjectPlan> Descend(ObjectPlan& object, std::string_view name, std::string_view path, const DataNode& where) {
    const StepMatches<ObjectPlan> found = FindStep(object, name, [](ObjectPlan& parent, auto visit) {
        for (ObjectPlan& child : parent.Children)
            visit(child, child.Name);
    });
    // A file that adds an object of a name that its base has already, and then lays something over that name.
    const auto isFromFile = [&](const PathStep<ObjectPlan>& match) {
        return match.Target->Added.File && where.Origin().File && *match.Target->Added.File == *where.Origin().File;
    };
    const auto own = std::ranges::find_if(found.Matches, isFromFile);
    // This error is for a mix: at least one match was added by the file that holds the path and at
    // least one was not. Other ambiguous cases go to FailUnlessOne.
    if (found.Matches.size() > 1 && own != found.Matches.end() && !std::ranges::all_of(found.Matches, isFromFile))
        FailAddedSecond(own->Target->Added, own->Target->Name, name, path, where.Origin());
    FailUnlessOne(found, name, where);
    return found.Matches.front();
}

/// What a path in `set` or `remove` names: an object, or one of its components.
struct PlanTarget : PathStep<ObjectPlan> {
    // Empty if the path names an object. It is a view into the path's text, which must outlive it.
    std::string_view ComponentType;
};

PlanTarget FindTarget(ObjectPlan& start, std::string_view path, const DataNode& where) {
    PlanTarget found{{&start, 0}, {}};
    const std::vector<std::string_view> steps = Split(path, '/');
    for (const std::string_view& step : steps) {
        // Only the last step can name a component, and there a component wins over a child object
        // of the same name. The address comparison relies on the loop taking each step by
        // reference.
        if (&step == &steps.back() && FindComponentPlan(*found.Target, step) != found.Target->Components.end()) {
            found.ComponentType = step;
        } else if (step != ".") {
            const PathStep<ObjectPlan> next = Descend(*found.Target, step, path, where);
            found.Target = next.Target;
            // A step may skip levels: one found 1 below and the next 2 below that give a depth of
            // 3.
            found.Depth += next.Depth;
        }
    }
    return found;
}

void CollectNames(const ObjectPlan& object, std::vector<std::string>& names) {
    names.push_back(object.Name);
    for (const ObjectPlan& child : object.Children)
        CollectNames(child, names);
}

bool EraseDescendant(ObjectPlan& parent, const ObjectPlan* victim, const DataOrigin& where, int at) {
    for (auto child = parent.Children.begin(); child != parent.Children.end(); ++child) {
        // Compared by address, since several objects may share a name.
        if (&*child == victim) {
            ObjectPlan::Removal removal{.Name = child->Name, .Where = where, .At = at};
            CollectNames(*child, removal.Names);
            parent.Removed.push_back(std::move(removal));
            // Name and Names are copied before this, as the erased plan takes its whole subtree
            // with it. The iterator and victim are no longer usable, so the search ends at once.
            parent.Children.erase(child);
            return true;
        }
        if (EraseDescendant(*child, victim, where, at))
            return true;
    }
    return false;
}

/// `at` is the change that it makes, in the planner's count.
void Remove(ObjectPlan& object, const DataNode& path, int at) {
    const PlanTarget found = FindTarget(object, path.AsText(), path);
    // Removing a component leaves no Removal record; only objects get one.
    if (!found.ComponentType.empty())
        found.Target->Components.erase(FindComponentPlan(*found.Target, found.ComponentType));
    else if (!EraseDescendant(object, found.Target, path.Origin(), at))
        path.Fail("an object cannot remove itself");
}

}  // namespace

const ObjectPlan& TemplatePlanner::PlanOf(const std::string& name, const DataNode& where) {
    if (const auto known = _plans.find(name); known != _plans.end())
        return known->second;
    // If A is being planned and needs B, which needs A again, _open holds A and B and the message
    // reads A > B > A.
    if (std::ranges::find(_open, name) != _open.end())
        where.Fail(fmt::format("a template cannot contain itself: {} > {}", fmt::join(_open, " > "), name));
    _open.push_back(name);
    // Closes the name on an exception too, so a failed plan does not look like a cycle later.
    const ScopeExit close([this] { _open.pop_back(); });
    const DataNode body = _source(name, where);
    ObjectPlan plan = PlanObject(body, "extends", ShortNameOf(name), 0);
    // Taken after the whole body is planned, so the file's own changes, and those of templates
    // planned on the way, are not above this count.
    if (body.Origin().File)
        _completedAt[*body.Origin().File] = _changes;
    return _plans[name] = std::move(plan);
}

ObjectPlan TemplatePlanner::TakePlanOf(const std::string& name, const DataNode& where) {
    PlanOf(name, where);
    // Takes the plan out of the cache: a later PlanOf for this name plans it anew, and references
    // to the old entry must not be used any more.
    return std::move(_plans.extract(name).mapped());
}

ObjectPlan TemplatePlanner::PlanObject(const DataNode& body, std::string_view baseKey, std::string name, int depth) {
    if (!body.IsMap() && !body.IsNull())
        body.FailExpecting("an object");
    ObjectPlan object;
    if (const DataNode* base = body.Find(baseKey)) {
        // A copy, so what the body changes does not reach the cached plan of the base.
        object = PlanOf(base->AsText(), *base);
        // Must be noted before Apply sets Origin to the new body. ApplyComponent passes it on as
        // the template that lacked an added component.
        object.Template = object.Origin;
        object.Template.Line = 0;
    }
    // Children come with an empty name and so keep the base's, unless their own 'name' key
    // replaces it in Apply.
    if (!name.empty())
        object.Name = std::move(name);
    Apply(object, body, baseKey, depth);
    if (object.Name.empty())
        body.Fail("an object needs a 'name' or a 'template'");
    return object;
}

void TemplatePlanner::Apply(ObjectPlan& object, const DataNode& body, std::string_view baseKey, int depth) {
    ObjectKeys keys{object};
    ReadContext context;
    ReadRecord(keys, body, context, baseKey);
    object.Origin = body.Origin();
    if (!keys.Layer.IsNull())
        object.Layer = ReadLayer(keys.Layer);
    // Removals come first, so a file can remove an object and add another of the same name without
    // its paths finding both. Entries in 'set' come last and can therefore reach children added
    // here.
    for (const DataNode& path : keys.Remove.Items())
        Remove(object, path, ++_changes);
    for (const auto& [type, values] : keys.Components.Entries())
        ApplyComponent(object, type, values, depth);
    for (const DataNode& child : keys.Children.Items()) {
        object.Children.push_back(PlanObject(child, "template", {}, depth + 1));
        object.Children.back().Added = child.Origin();
        // Overwrites any number the plan brought from its template. What lies inside the child
        // keeps its own lower numbers.
        object.Children.back().AddedAt = ++_changes;
    }
    for (const auto& [path, values] : keys.Set.Entries())
        ApplyOverride(object, path, values, depth);
}

int TemplatePlanner::CompletedAt(const std::string& file) const {
    const auto found = _completedAt.find(file);
    // A file with no count yet gets the current one, so no change made so far is later than it.
    return found == _completedAt.end() ? _changes : found->second;
}

void TemplatePlanner::ApplyComponent(ObjectPlan& object, std::string_view typeName, DataNode values, int depth) const {
    const TypeInfo& type = FindNamedType(typeName, values, {.Types = &_types});
    if (!values.IsMap() && !values.IsNull())
        values.FailExpecting("a map of fields");
    // TemplateBuilder climbs by this depth for a reference that begins with '/'. It is set before
    // the merge, while the values are still only those of this body.
    values.SetDepth(depth);

    auto component = FindComponentPlan(object, typeName);
    if (const DataNode* replaced = values.Find("replaces")) {
        component = FindComponentPlan(object, replaced->AsText());
        if (component == object.Components.end())
            replaced->Fail(fmt::format("'{}' has no {} to replace", object.Name, replaced->AsText()));
        // The old entry stays in place with its values and only changes type: A with x: 1,
        // replaced by B with y: 2, becomes B with both.
        component->Type = &type;
        // Not a field of the component, so it must not reach ReadRecord. It goes last because
        // 'replaced' points into the values.
        values.Remove("replaces");
    }
    if (component == object.Components.end()) {
        object.Components.push_back({&type, std::make_shared<DataNode>(std::move(values)), object.Template});
        return;
    }
    // Copies of a plan share their values through the pointer. Merging into a new node leaves the
    // cached base and other objects made from it unchanged.
    const auto merged = std::make_shared<DataNode>(*component->Values);
    merged->MergeKeys(values);
    component->Values = merged;
}

void TemplatePlanner::ApplyOverride(ObjectPlan& object, std::string_view path, const DataNode& values, int depth) {
    const PlanTarget found = FindTarget(object, path, values);
    // An override on an object may itself remove, add or set, as it goes through Apply again. For
    // 'Cart/Wheel' from depth 0, with each one level down, the values are applied at depth 2.
    if (found.ComponentType.empty())
        Apply(*found.Target, values, {}, depth + found.Depth);
    else
        ApplyComponent(*found.Target, found.ComponentType, values, depth + found.Depth);
}

}  // namespace throng
