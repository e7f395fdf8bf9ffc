/*
 * Holds the loaded scenes and takes objects through their life. An object is attached first and
 * activated afterwards; a doomed one waits in a queue until it is due. Destruction runs the
 * callbacks, then detaches and expires the object, and keeps its memory until the garbage is
 * collected at the end of the frame. The asynchronous operations are tasks that end in the same
 * Load and Unload as the direct calls.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Component.h"
#include "engine/scene/internal/ObjectCloner.h"

namespace throng {

namespace {

/// While a scene loads beside the one shown: about 10 ms of a frame.
constexpr int FileReadsEachFrame = 6;

void RefuseTemplate(const SceneObject& object) {
    // An object that has been destroyed has lost its way up to a scene and would look like a
    // template, so only living ones are tested.
    if (object.IsAlive() && object.IsTemplate())
        throw std::logic_error(object.Path() + " is a template and cannot be changed in this way");
}

}  // namespace

Scene::Scene(std::string name) : _holder(std::move(name)) {
    _holder._sceneOfRoot = this;
}

SceneManager::SceneManager() {
    // Nothing else activates this holder, and objects moved under an inactive holder would be
    // switched off.
    _kept._holder.RefreshActive();
}

SceneManager::~SceneManager() {
    // All trees expire before any is freed, so that a reference from one scene into another
    // already reads null during destruction.
    _kept._holder.ExpireTree();
    for (const auto& scene : _scenes)
        scene->_holder.ExpireTree();
}

Ref<Scene> SceneManager::Load(std::string_view name, SceneMode mode) {
    const Ref<SceneObject> contents = Assets().Load<SceneObject>(name);
    return contents ? &Activate(name, *contents, mode) : nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(std::string name, SceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    RunLoad(std::move(name), mode, operation);
    return operation;
}

void SceneManager::Unload(Ref<Scene> scene) {
    const auto place = std::ranges::find(_scenes, scene.Get(), &std::unique_ptr<Scene>::get);
    if (place == _scenes.end())
        return;
    // Ownership is taken out of the list before any callback runs, since callbacks may load or
    // unload scenes and so change the list.
    const std::shared_ptr<Scene> leaving = std::move(*place);
    _scenes.erase(place);
    if (_active == scene)
        _active = nullptr;
    _remains.push_back(leaving);
    // The first child is looked up afresh each time, because callbacks may remove siblings or add
    // new objects to the leaving scene.
    while (leaving->_holder.ChildCount() > 0)
        DestroyNow(leaving->_holder.Child(0));
    leaving->Expire();
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(Ref<Scene> scene) {
    auto operation = std::make_shared<SceneOperation>();
    RunUnload(scene, operation);
    return operation;
}

Scene& SceneManager::ActiveScene() {
    if (_scenes.empty())
        _scenes.emplace_back(std::make_unique<Scene>("Untitled"))->_holder.RefreshActive();
    // The active scene is null once it has been unloaded; the first one in the list then takes its
    // place.
    if (!_active)
        _active = _scenes.front().get();
    return *_active;
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

SceneObject& SceneManager::Add(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent, std::optional<Pose> pose) {
    SceneObject& holder = parent ? *parent : ActiveScene()._holder;
    RefuseTemplate(holder);
    SceneObject& added = holder.AttachChild(std::move(object));
    // A world pose can be converted to a local one only when the parent is known, hence after
    // attaching.
    if (pose)
        added.SetPositionAndRotation(pose->Position, pose->Rotation);
    added.RefreshActive();
    holder.NotifyChildrenChanged();
    return added;
}

void SceneManager::Keep(SceneObject& object) {
    RefuseTemplate(object);
    // Climbs to the root first: keeping "Level/Track/Gate" moves "Level" with everything in it.
    if (const Ref<SceneObject> parent = object.Parent())
        Keep(*parent);
    else
        object.MoveUnder(_kept._holder, throng::Keep::LocalPose);
}

std::vector<Ref<SceneObject>> SceneManager::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& scene : _scenes)
        std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    std::ranges::copy(_kept.Roots(), std::back_inserter(roots));
    return roots;
}

void SceneManager::Schedule(Ref<Tracked> victim, float delay) {
    // At time 12.5 a delay of 2 is due at 14.5. A delay of 0 is already due at the next
    // collection.
    if (victim)
        _doomed.push_back({victim, Time::Now() + delay});
}

void SceneManager::DestroyNow(SceneObject& object) {
    RefuseTemplate(object);
    // The flag makes the refresh below switch the branch off, and stops callbacks from moving the
    // object to another parent.
    object._isEnding = true;
    object.RefreshActive();
    object.FinishComponents();
    // One of those callbacks may have destroyed the object, or one above it, all the way.
    if (!object.IsAlive())
        return;
    // Even a root object has a parent here, the hidden holder of its scene. It is read now because
    // detaching clears it.
    SceneObject& parent = *object._parent;
    _remains.push_back(object.DetachFromParent());
    object.ExpireTree();
    parent.NotifyChildrenChanged();
}

void SceneManager::DestroyNow(Component& component) {
    RefuseTemplate(component.Object());
    SceneObject::FinishComponent(component);
    // Its own callback may have destroyed the component or its object, and it must not be detached
    // twice.
    if (component.IsAlive())
        _remains.push_back(component.Object().DetachComponent(component));
}

void SceneManager::CollectGarbage() {
    // By index, since a destruction may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].DueTime > Time::Now())
            continue;
        // The entry is emptied first, so a destruction that fails is not tried again. The local
        // copy is needed because callbacks may grow the list and move its entries.
        const Ref<Tracked> victim = std::exchange(_doomed[i].Victim, nullptr);
        RunGuarded("Destroy", [&] {
            if (const Ref<SceneObject> object = victim.As<SceneObject>())
                DestroyNow(*object);
            else if (const Ref<Component> component = victim.As<Component>())
                DestroyNow(*component);
        });
    }
    // This also drops entries that are not yet due but whose target has been destroyed in another
    // way.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Victim; });
    _remains.clear();
}

Scene& SceneManager::Activate(std::string_view name, const SceneObject& contents, SceneMode mode) {
    // Cloning comes before unloading, so an exception from it leaves the old scenes in place.
    const std::unique_ptr<SceneObject> clone = ObjectCloner::Clone(contents);
    if (!clone->Components().empty())
        Log::Error("{}: a scene's components belong on its children", name);
    while (mode == SceneMode::Single && !_scenes.empty())
        Unload(_scenes.back().get());

    // The active scene is not set here. After a single load the old one is gone and ActiveScene
    // falls back to this one; an additive load leaves the choice as it was.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::string(name)));
    while (clone->ChildCount() > 0)
        scene._holder.AttachChild(clone->Child(0).DetachFromParent());
    // All children are attached by now, so the first callback already finds the whole scene.
    scene._holder.RefreshActive();
    OnSceneLoaded.Raise(scene);
    return scene;
}

Task<> SceneManager::RunLoad(std::string name, SceneMode mode, std::shared_ptr<SceneOperation> operation) {
    co_await After(NextFrame{});
    co_await Assets().LoadPartsInSteps(name, FileReadsEachFrame);
    // The progress stays at 0 in this case.
    if (!Assets().Load<SceneObject>(name))
        co_return;
    operation->_progress = SceneOperation::HeldProgress;
    co_await After(WaitUntil{[operation] { return operation->AllowActivation; }});
    Load(name, mode);
    Complete(*operation);
}

Task<> SceneManager::RunUnload(Ref<Scene> scene, std::shared_ptr<SceneOperation> operation) {
    co_await After(NextFrame{});
    Unload(scene);
    Complete(*operation);
}

void SceneManager::Complete(SceneOperation& operation) {
    // Set before the event, so that its handlers see IsDone as true.
    operation._progress = 1;
    operation.OnCompleted.RaiseAndClear();
}

}  // namespace throng
