#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace throng {

/// A tree of objects that belongs to no scene and gets no callbacks. It is there to be read and instantiated.
class Template final : public Asset {
public:
    SceneObject& Root() const { return *_root; }

private:
    friend class TemplateBuilder;

    std::unique_ptr<SceneObject> _root;
};

}  // namespace throng
