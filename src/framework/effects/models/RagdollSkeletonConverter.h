#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// Copies the pose of one skeleton onto another whose bones have like names.
class RagdollSkeletonConverter : public Component {
public:
    enum class CheckType {
        Equals,
        ContainsInTo,    ///< The target bone's name contains the source's.
        ContainsInFrom,  ///< The source bone's name contains the target's.
    };

    void Describe(Fields& fields) override;
    void ChangeRig();
    /// Brings the target skeleton's root to a scale of 1 and moves its bones so that it keeps its size.
    void FixScale();

private:
    bool Matches(const std::string& from, const std::string& to) const;

    Ref<SceneObject> _fromRagdollRoot;
    Ref<SceneObject> _toRagdollRoot;
    CheckType _checkType = CheckType::Equals;
    bool _shouldRename = false;
};

}  // namespace throng
