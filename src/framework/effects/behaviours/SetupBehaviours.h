#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Objects.h"

namespace throng {

class MeshRenderer;
class SpriteRenderer;

/// Sets where its renderers come in the order of blended drawing.
class SortingOrder : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    int _sortingRender = 0;
    std::string _sortingRenderName;  ///< A sorting layer of Settings/Engine; a later layer draws over an earlier one.
    Ref<MeshRenderer> _mesh;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _shouldChangeTransform = true;  ///< Also lifts the object a little for each step of order.
};

/// Gives a renderer materials of its own.
class MaterialCloner : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<MeshRenderer> _meshRenderer;
};

class AutoDestroyGameObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { Destroy(Object(), _destroyTime); }

    float _destroyTime = 0;
};

class DontDestroyGameObject : public Component {
private:
    void OnCreate() override { KeepAcrossScenes(Object()); }
};

/// Keeps the assets that it lists loaded.
class BuildObjectsLinker : public Asset {
public:
    void Describe(Fields& fields) override { fields("linked", _linked); }

private:
    std::vector<Ref<Asset>> _linked;
};

}  // namespace throng
