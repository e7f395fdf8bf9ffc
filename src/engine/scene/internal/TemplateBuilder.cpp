/*
 * Turns a tree of ObjectPlans into objects and fills their components from data. MakeObject builds
 * the tree and remembers which plan each object and component came from; Build then reads the
 * fields with the builder as resolver, keeping _holder at the object whose component is being
 * read. Resolve passes a reference to the asset loader, or lets FollowPath walk from _holder and
 * PickFromObject choose there. If a step of the path does not lead to exactly one object, the
 * remembered plans help to find the file responsible.
 */
#include "engine/scene/internal/TemplateBuilder.h"

#include "engine/scene/internal/AssetLoader.h"

namespace throng {

void TemplateBuilder::Build(Template& result, const ObjectPlan& plan, AssetLoader& loader) {
    TemplateBuilder builder(loader, result);
    result._root = builder.MakeObject(plan);
    ReadContext context{.Types = &loader.Types(), .Refs = &builder};
    for (const auto& [component, plan] : builder._components) {
        builder._holder = &component->Object();
        try {
            ReadRecord(*component, *plan->Values, context);
        } catch (const DataError& error) {
            // A rule broken for want of a field, on a component that the object's template lacks.
            if (!plan->AddedOver.File || !error.IsForWantOfField() || !error.IsAt(plan->Values->Origin()))
                throw;
            throw DataError(plan->AddedOver,
                            fmt::format("this template has no {}, so the one that {}:{} lays over it (on '{}') has "
                                        "only the fields set there: {}",
                                        plan->Type->Name, *plan->Values->Origin().File, plan->Values->Origin().Line,
                                        component->Object().Name(), error.Message()));
        }
    }
    // Runs after all fields are read, so a callback can rely on the fields of other components in
    // the template.
    for (const auto& [component, plan] : builder._components)
        component->AfterFieldsSet();
}

std::unique_ptr<SceneObject> TemplateBuilder::MakeObject(const ObjectPlan& plan) {
    auto object = std::make_unique<SceneObject>(plan.Name);
    object->_tag = plan.Tag;
    object->_layer = plan.Layer;
    object->_isActiveSelf = plan.IsActive;
    object->_localPosition = plan.Position;
    object->_localRotation = plan.Rotation;
    object->_localScale = plan.Scale;
    _result._origins.emplace(object.get(), plan.Origin);
    // Only the address is kept, so the plan tree must neither move nor be freed while the builder
    // is in use.
    _plans.emplace(object.get(), &plan);
    for (const ComponentPlan& component : plan.Components) {
        try {
            _components.emplace_back(&object->AttachComponent(*component.Type), &component);
        } catch (const std::invalid_argument& error) {
            // Reported again at the component's data, so the message carries a place in the file.
            component.Values->Fail(error.what());
        }
        const Component& added = *object->Components().back();
        for (const auto& other : object->Components()) {
            // Two components clash by kind, even if their types differ. With A already there and B
            // of the same kind, the message proposes B: {replaces: A}, the form that
            // ApplyComponent in the planner takes.
            if (other.get() != &added && added.SoleKind() && added.SoleKind() == other->SoleKind()) {
                const std::string& base = other->GetTypeInfo().Name;
                component.Values->Fail(fmt::format("'{}' already has a {}, and an object holds one {}: write {}: "
                                                   "{{replaces: {}}}",
                                                   plan.Name, base, TypeName(*added.SoleKind()), component.Type->Name,
                                                   base));
            }
        }
    }
    for (const ObjectPlan& child : plan.Children)
        object->AttachChild(MakeObject(child));
    return object;
}

Tracked& TemplateBuilder::Resolve(const DataNode& reference, const RefTarget& target) {
    // The loader is asked before the text is taken for a path, so an asset wins where both would
    // fit.
    if (reference.IsMap() || target.IsAsset || _loader.NamesAssetFor(reference.AsText(), target))
        return _loader.Resolve(reference, target);
    const std::string_view text = reference.AsText();
    // '../Door:Hinge' splits into the path '../Door' and the type 'Hinge'. Without a colon the
    // whole text is the path, and ':Hinge' has an empty path, which stays at the holder.
    const std::size_t colon = text.rfind(':');
    const std::string_view typeName = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    return PickFromObject(FollowPath(text.substr(0, colon), reference), target, typeName, reference);
}

SceneObject& TemplateBuilder::FollowPath(std::string_view path, const DataNode& where) const {
    SceneObject* object = _holder;
    const auto climb = [&] {
        if (!object->Parent())
            where.Fail("the path leads out of the template");
        object = object->Parent().Get();
    };
    // Depth is how far the holder lies below the root object of the file the reference was written
    // in. At depth 2, '/Door' climbs twice and searches from there, so it means the same when that
    // file is nested in a larger template.
    for (int levels = path.starts_with('/') ? where.Origin().Depth : 0; levels > 0; --levels)
        climb();
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            climb();
        } else if (!step.empty() && step != ".") {
            const auto forEachChild = [](SceneObject& parent, auto visit) {
                for (int i = 0; i < parent.ChildCount(); ++i)
                    visit(parent.Child(i), parent.Child(i).Name());
            };
            const StepMatches<SceneObject> found = FindStep(*object, step, forEachChild);
            // Throws only if a later change explains the failure; otherwise it returns and
            // FailUnlessOne reports the plain error.
            if (found.Matches.size() != 1)
                BlameLaterFile(*object, step, found.Matches, where);
            FailUnlessOne(found, step, where);
            object = found.Matches.front().Target;
        }
    }
    return *object;
}

void TemplateBuilder::BlameLaterFile(const SceneObject& start, std::string_view name,
                                     const std::vector<PathStep<SceneObject>>& found, const DataNode& where) const {
    if (!where.Origin().File)
        return;
    const std::string& file = *where.Origin().File;
    const auto planOf = [this](const SceneObject& object) { return _plans.at(&object); };
    // Only a change made after the file that holds the path was complete: one of its own is plain to its author.
    const int completedAt = _loader.Planner().CompletedAt(file);
    if (found.empty()) {
        // Removals are recorded on the parent that lost the child, so the plans of the start and
        // everything below it are searched.
        std::vector<const ObjectPlan*> open{planOf(start)};
        while (!open.empty()) {
            const ObjectPlan* plan = open.back();
            open.pop_back();
            for (const ObjectPlan::Removal& removal : plan->Removed) {
                // With the file completed at 4, a removal numbered 4 is passed over and one
                // numbered 5 is blamed. Names also holds what lay below the removed object, so a
                // path to 'Handle' finds the removal of the 'Door' around it.
                if (removal.At <= completedAt || std::ranges::find(removal.Names, name) == removal.Names.end())
                    continue;
                const std::string withIt = removal.Name == name ? "" : fmt::format(", and with it '{}'", name);
                throw DataError(removal.Where,
                                fmt::format("this removes '{}'{}, which the path '{}' at {}:{} leads to: keep it, or "
                                            "put another object named '{}' in its place",
                                            removal.Name, withIt, where.AsText(), file, where.Origin().Line, name));
            }
            for (const ObjectPlan& child : plan->Children)
                open.push_back(&child);
        }
        return;
    }
    // The topmost object on the way to a match that was added later, if any.
    const auto addedLater = [&](const SceneObject& match) {
        const ObjectPlan* topmost = nullptr;
        // The climb goes from the match up to the start, so the last hit is the topmost. If a
        // later file added 'Cart' with a 'Wheel' in it, the error points to 'Cart'.
        for (const SceneObject* object = &match; object != &start; object = object->Parent().Get()) {
            if (planOf(*object)->AddedAt > completedAt)
                topmost = planOf(*object);
        }
        return topmost;
    };
    const auto later = std::ranges::find_if(found, [&](const auto& match) { return addedLater(*match.Target); });
    const auto earlier = std::ranges::find_if(found, [&](const auto& match) { return !addedLater(*match.Target); });
    // Blame needs one match that was there before and one that came later. If all are of one sort,
    // the path was not made ambiguous by a later addition alone.
    if (later == found.end() || earlier == found.end())
        return;
    const ObjectPlan& added = *addedLater(*later->Target);
    FailAddedSecond(added.Added, added.Name, name, where.AsText(), where.Origin());
}

Tracked& PickFromObject(SceneObject& object, const RefTarget& target, std::string_view typeName,
                        const DataNode& where) {
    // Once a type is named, only components are considered, even if the target would accept the
    // object.
    if (typeName.empty() && target.Accepts(object))
        return object;
    for (const auto& component : object.Components()) {
        // The name is compared exactly with the component's own type name; among several that fit,
        // the first attached wins.
        if (target.Accepts(*component) && (typeName.empty() || component->GetTypeInfo().Name == typeName))
            return *component;
    }
    where.Fail(fmt::format("'{}' has no {}", object.Path(), typeName.empty() ? TypeName(target.Type) : typeName));
}

}  // namespace throng
