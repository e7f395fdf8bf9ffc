#pragma once

#include "engine/scene/Objects.h"

namespace throng {

/// Destroys its object a while after it starts.
class AutoDestroyGameObject : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("destroyTime", _destroyTime);
    }

private:
    void Start() override { Destroy(Object(), _destroyTime); }

    float _destroyTime = 0;
};

/// Keeps its object when the scene is unloaded.
class DontDestroyGameObject : public Component {
private:
    void OnCreate() override { KeepAcrossScenes(Object()); }
};

}  // namespace throng
