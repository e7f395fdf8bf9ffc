#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <string>
#include <vector>

namespace throng {

class Component;
class Scene;

/// Whether a search also enters children that are switched off. The object asked is always searched.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene or of a template: a name, a pose, components and children.
/// Make one with CreateObject or Instantiate and end it with Destroy (engine/scene/Objects.h).
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Level/Track/Gate".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and everything above it is switched on. Never true in a template.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);
    bool IsTemplate() const { return !GetScene(); }
    Ref<Scene> GetScene() const;

    /// Null for a root object.
    Ref<SceneObject> Parent() const;
    /// Null makes it a root object of its scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A copy, so that the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Follows a path of children's names: "Body/Head".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales, which is exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetWorldScale(Vector3 scale);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// Keeps the rotation when the target is the object's own position.
    void LookAt(Vector3 target, Vector3 up = Axis::Up);

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }

    const Matrix4& LocalToWorld() const {
        if (_isPoseStale)
            RefreshPose();
        return _localToWorld;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeInfoOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T may be a base class or an interface. Children are searched depth first, each parent before its children.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Calls a callback of each component, under guard.
    template <class... Parameters, class... Args>
    void Send(void (Component::*callback)(Parameters...), Args&&... arguments) {
        for (std::size_t i = 0; i < _components.size(); ++i)
            RunGuarded(*this, [&] { (_components[i].get()->*callback)(arguments...); });
    }

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class ObjectCloner;
    friend class TemplateBuilder;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const;
    template <class T>
    void CollectComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive) const;

    Component& AttachComponent(const TypeInfo& type);
    std::unique_ptr<Component> DetachComponent(const Component& component);
    SceneObject& AttachChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachFromParent();
    void MoveUnder(SceneObject& parent, Keep keep);
    void SendToTree(void (Component::*callback)());
    void NotifyChildrenChanged();

    void RefreshActive();
    void PropagateActive(bool isActive, std::vector<Ref<Component>>& affected);
    void FinishComponents();
    void ExpireTree();
    static void FinishComponent(Component& component);

    void MarkPoseStale();
    void RefreshPose() const;

    // A crowd's bones are posed every frame, and their objects lie far apart in memory. What a change of pose reads and
    // writes comes first, so that it mostly shares a cache line with the local rotation and position.
    mutable bool _isPoseStale = true;  ///< When set, it is set in all descendants too.
    /// Whether a child may have worked out its pose since the children were last marked stale. Without one, marking
    /// this object stale need not visit its children, which costs a cache miss apiece in a large crowd.
    mutable bool _mayHaveFreshChild = false;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isEnding = false;
    int _poseWatchers = 0;
    Quaternion _localRotation;
    Vector3 _localPosition;
    Vector3 _localScale{1};
    int _layer = 0;
    mutable Matrix4 _localToWorld{1};
    mutable Quaternion _worldRotation;

    SceneObject* _parent = nullptr;
    Scene* _sceneOfRoot = nullptr;  ///< Set only in the hidden object that holds a scene's root objects.
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get()))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    CollectComponents(found);
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    Ref<T> found = GetComponent<T>();
    for (std::size_t i = 0; !found && i < _children.size(); ++i) {
        if (inactive == Inactive::Include || _children[i]->_isActiveSelf)
            found = _children[i]->GetComponentInChildren<T>(inactive);
    }
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    CollectComponentsInChildren(found, inactive);
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
}

template <class T>
void SceneObject::CollectComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    }
}

template <class T>
void SceneObject::CollectComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
    CollectComponents(found);
    for (const auto& child : _children) {
        if (inactive == Inactive::Include || child->_isActiveSelf)
            child->CollectComponentsInChildren(found, inactive);
    }
}

}  // namespace throng
