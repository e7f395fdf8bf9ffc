#pragma once

#include "engine/data/DataNode.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace throng {

/// A tree of objects that belongs to no scene and gets no callbacks. It is there to be read and instantiated.
class Template final : public Asset {
public:
    SceneObject& Root() const { return *_root; }
    /// The data that last set the keys of one of its objects, for a fault that only the whole tree shows. Nothing is
    /// known of an object from elsewhere.
    DataOrigin OriginOf(const SceneObject& object) const {
        const auto found = _origins.find(&object);
        return found == _origins.end() ? DataOrigin{} : found->second;
    }

private:
    friend class TemplateBuilder;

    std::unique_ptr<SceneObject> _root;
    std::unordered_map<const SceneObject*, DataOrigin> _origins;
};

}  // namespace throng
