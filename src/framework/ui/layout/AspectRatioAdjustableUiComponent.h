#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace throng {

/// A change to make on screens of some shape.
class AspectRatioAdjustableImplementation : public Describable {
public:
    virtual void Apply() {}
};

/// Sets an object's scale.
class ScaleAspectRatioAdjustableImpl : public AspectRatioAdjustableImplementation {
public:
    void Describe(Fields& fields) override;

    void Apply() override { _transform->SetLocalScale(_scale); }

private:
    Ref<SceneObject> _transform;
    Vector3 _scale{1};
};

/// The changes for screens of about one shape.
struct AspectRatioSettings {
    float Accuracy = 0.1f;
    float AspectRatio = 0;  ///< The long side over the short one.
    std::vector<std::shared_ptr<AspectRatioAdjustableImplementation>> Implementations;

    void Describe(Fields& fields);
};

/// When it is created, applies the first of its settings that fits the screen.
class AspectRatioAdjustableUiComponent : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<AspectRatioSettings> _settings;
};

}  // namespace throng
