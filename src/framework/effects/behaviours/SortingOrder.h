#pragma once

#include "engine/scene/Component.h"

namespace throng {

class MeshRenderer;
class SpriteRenderer;

/// Sets where its renderers come in the order of blended drawing.
class SortingOrder : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

private:
    void OnCreate() override;

    int _sortingRender = 0;
    std::string _sortingRenderName;  ///< A sorting layer of Settings/Engine; a later layer draws over an earlier one.
    Ref<MeshRenderer> _mesh;         ///< When data names none, its object's own.
    Ref<SpriteRenderer> _spriteRenderer;  ///< When data names none, its object's own.
    bool _shouldChangeTransform = true;   ///< Also lifts the object a little for each step of order.
};

}  // namespace throng
