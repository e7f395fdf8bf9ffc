/*
 * Implements the object tree, in which an object owns its children and components and points back
 * to its parent. At the top of a scene sits a hidden holder that knows the scene; a tree whose top
 * has no such link is a template and never becomes active. Changes to the hierarchy or to a switch
 * lead to RefreshActive, which settles the flags of the whole branch before it runs callbacks.
 * Callbacks may change the tree again, so the loops that run them go by index or over copied
 * references.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace throng {

namespace {

/// The components whose callbacks are due. Activations nest, so each uses the end of the one list.
struct ActivationStack {
    std::vector<Ref<Component>> Components;
};

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    return std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // The item must be in the list. Its pointer is moved out before the erasure, which therefore
    // deletes nothing.
    const auto place = FindOwned(owners, item);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // No destructor may reach a part of the tree that has already gone.
    if (IsAlive())
        ExpireTree();
}

std::string SceneObject::Path() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    // Setting the same layer again sends nothing.
    if (std::exchange(_layer, layer) != layer && !IsTemplate())
        Send(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) == isActive)
        return;
    // Under an inactive parent only the object's own switch changes: the refresh finds the same
    // result as before and runs no callback.
    RefreshActive();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

Ref<Scene> SceneObject::GetScene() const {
    // Climbs to the top of the tree, where a template has no scene and so gives null.
    return _parent ? _parent->GetScene() : _sceneOfRoot;
}

Ref<SceneObject> SceneObject::Parent() const {
    // Hides the scene's holder from callers, which is also why paths start at the root object.
    // Code that needs the holder uses the field itself.
    return _parent && !_parent->_sceneOfRoot ? _parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (IsTemplate() || (parent && parent->IsTemplate()))
        throw std::logic_error("a template's hierarchy cannot change");
    // Such a move would cut the branch off from its scene and close it into a ring.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(_name + " cannot be put inside itself");
    // The scene cannot be null here, since templates were refused above.
    MoveUnder(parent ? *parent : GetScene()->_holder, keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    return _parent ? static_cast<int>(FindOwned(_parent->_children, *this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    index = Clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    std::unique_ptr<SceneObject> self = TakeOwned(siblings, *this);
    // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // inserts to give B, C, A, D.
    siblings.insert(siblings.begin() + index, std::move(self));
    _parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        // For "Body/Head" the child "Body" is asked for "Head". The first child of a matching name
        // decides: if it has no "Head", the result is null even when a later "Body" has one.
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (const Ref<SceneObject> found = child->_name == name ? child.get() : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    // Attaching comes first, so the component already knows its object and type when the next
    // steps run.
    Component& component = AttachComponent(type);
    component.AfterFieldsSet();
    component.CreateIfDue();
    component.RefreshRunning();
    return component;
}

Component& SceneObject::AttachComponent(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.CreateAs<Component>();
    if (!component)
        throw std::invalid_argument(type.Name + " is not a component");
    component->_object = this;
    component->_type = &type;
    return *_components.emplace_back(std::move(component));
}

std::unique_ptr<Component> SceneObject::DetachComponent(const Component& component) {
    std::unique_ptr<Component> detached = TakeOwned(_components, component);
    // References turn null here, but the memory lasts as long as the caller keeps the returned
    // pointer.
    detached->Expire();
    return detached;
}

SceneObject& SceneObject::AttachChild(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    // The cached world pose was worked out under another parent. Activation is left to the caller,
    // who can first attach more children or set a pose.
    child->MarkPoseStale();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    // The result is the object's only owner, so dropping it deletes the object.
    return TakeOwned(std::exchange(_parent, nullptr)->_children, *this);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    // An object that is being destroyed stays put, because DestroyNow still has to detach it from
    // its parent.
    if (&parent == _parent || _isEnding)
        return;
    SceneObject& formerParent = *_parent;
    // The world pose depends on the former parent, so it is read before the move.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    parent.AttachChild(DetachFromParent());
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(position, rotation);
        SetWorldScale(scale);
        Send(&Component::OnWorldPoseKept);
    }
    SendToTree(&Component::OnParentChanged);
    // The new parent may be inactive where the former one was active, or the reverse.
    RefreshActive();
    formerParent.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

void SceneObject::SendToTree(void (Component::*callback)()) {
    Send(callback);
    // The size is read again on each pass, since a callback may add or remove children.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->SendToTree(callback);
}

void SceneObject::NotifyChildrenChanged() {
    // Components are checked first because the template test climbs to the top of the tree.
    if (!_components.empty() && !IsTemplate())
        Send(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActive() {
    // With no parent, only a scene's holder can be active. A template's top has neither parent nor
    // scene, so everything below it stays inactive too.
    const bool isActive = _isActiveSelf && !_isEnding && (_parent ? _parent->_isActive : _sceneOfRoot != nullptr);
    if (isActive == _isActive)
        return;
    // Every flag is final before the first callback runs, and a callback may change anything.
    auto& affected = EngineState<ActivationStack>().Components;
    // If an outer activation holds entries 0 to 4, this one works from 5 on and cuts the list back
    // to 5 at the end, which leaves the outer range intact.
    const std::size_t first = affected.size();
    PropagateActive(isActive, affected);
    const std::size_t last = affected.size();
    // The first step reaches all affected components before the second begins. A component that an
    // earlier callback destroyed reads null and is passed over.
    for (const auto step : {&Component::CreateIfDue, &Component::RefreshRunning}) {
        for (std::size_t i = first; i < last; ++i) {
            if (Component* component = affected[i].Get())
                (component->*step)();
        }
    }
    affected.resize(first);
}

void SceneObject::PropagateActive(bool isActive, std::vector<Ref<Component>>& affected) {
    _isActive = isActive;
    for (const auto& component : _components) {
        if (!isActive)
            component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : _children) {
        // A child that is switched off or ending is inactive already and stays so, along with its
        // branch.
        if (child->_isActiveSelf && !child->_isEnding)
            child->PropagateActive(isActive, affected);
    }
}

void SceneObject::FinishComponents() {
    // Descendants are marked only when the walk reaches them, so until then a callback can still
    // move a child out.
    _isEnding = true;
    // Walks a copy, in which components destroyed by an earlier callback read null.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component)
            component->FinishLife();
    }
    // A callback may have moved a child to safety.
    for (const Ref<SceneObject>& child : Children()) {
        if (child && child->_parent == this)
            child->FinishComponents();
    }
}

void SceneObject::FinishComponent(Component& component) {
    component.FinishLife();
}

void SceneObject::ExpireTree() {
    // Frees nothing and leaves the links in place: it only marks the object, its components and
    // all descendants as gone.
    Expire();
    for (const auto& component : _components)
        component->Expire();
    for (const auto& child : _children)
        child->ExpireTree();
}

}  // namespace throng
