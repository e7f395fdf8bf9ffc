#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// Copies a tree of objects, pointing the references inside it at the copies.
class ObjectCloner final : private CloneContext {
public:
    /// The copy belongs to no scene yet and has had no callback but AfterFieldsSet.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original);

private:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original);
    Tracked* CloneOf(Identity original) const override;
    const TypeRegistry& Types() const override;

    struct Twin {
        std::uint32_t OriginalSlot;
        Tracked* Clone;
    };

    std::vector<Twin> _twins;
    std::vector<std::pair<Component*, const Component*>> _components;
};

}  // namespace throng
