#pragma once

#include "engine/scene/Component.h"

namespace throng {

class MeshRenderer;

/// Gives a renderer materials of its own.
class MaterialCloner : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

private:
    void OnCreate() override;

    Ref<MeshRenderer> _meshRenderer;  ///< When data names none, its object's own.
};

}  // namespace throng
