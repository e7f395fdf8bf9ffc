/*
 * Matches two hierarchies by object name and copies local transforms from the source to the
 * target. ChangeRig does the copying under the chosen name rule, while FixScale works on the
 * target alone and can be called separately. Both root references must be set before either call.
 */
#include "framework/effects/models/RagdollSkeletonConverter.h"

#include "engine/base/Text.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

namespace throng {

void RagdollSkeletonConverter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("fromRagdollRoot", _fromRagdollRoot);
    fields("toRagdollRoot", _toRagdollRoot);
    fields("checkType", _checkType);
    fields("shouldRename", _shouldRename);
}

void RagdollSkeletonConverter::ChangeRig() {
    const std::vector<Ref<SceneObject>> targets = MonoBehaviourUtils::ActiveHierarchy(*_toRagdollRoot);
    for (const Ref<SceneObject>& source : MonoBehaviourUtils::ActiveHierarchy(*_fromRagdollRoot)) {
        // The first match in hierarchy order wins, so under ContainsInTo a source "Arm" takes
        // whichever of "LeftArm" and "RightArm" comes first. Names are read afresh for each
        // source, so a renamed target is compared by its new name from then on.
        const auto match =
            std::ranges::find_if(targets, [&](const auto& to) { return Matches(source->Name(), to->Name()); });
        if (match == targets.end())
            continue;
        SceneObject& target = **match;
        target.SetLocalPosition(source->LocalPosition());
        target.SetLocalRotation(source->LocalRotation());
        target.SetLocalScale(source->LocalScale());
        if (_shouldRename)
            target.SetName(source->Name());
    }
}

void RagdollSkeletonConverter::FixScale() {
    // Read before the reset below, which would lose it. Only x is used, so the root is taken to be
    // scaled evenly: at 0.5, a bone at local x 2 moves to 1.
    const float scale = _toRagdollRoot->LocalScale().x;
    _toRagdollRoot->SetLocalScale(Vector3(1));
    for (const Ref<SceneObject>& bone : MonoBehaviourUtils::ActiveHierarchy(*_toRagdollRoot))
        bone->SetLocalPosition(bone->LocalPosition() * scale);
}

bool RagdollSkeletonConverter::Matches(const std::string& from, const std::string& to) const {
    switch (_checkType) {
    case CheckType::Equals: return from == to;
    case CheckType::ContainsInTo: return Contains(to, from);
    case CheckType::ContainsInFrom: return Contains(from, to);
    }
    return false;
}

}  // namespace throng
