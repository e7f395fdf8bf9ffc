#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

#include <optional>

namespace throng {

/// Owns the scenes, and through them every live object.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// Loads and activates at once. Single first unloads the other scenes. A faulty scene is logged and gives null.
    Ref<Scene> Load(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Reads the scene in the next frame, and activates it in a later one once that is allowed.
    /// The load of a faulty scene is logged and never completes.
    std::shared_ptr<SceneOperation> LoadAsync(std::string name, SceneMode mode = SceneMode::Single);
    void Unload(Ref<Scene> scene);
    /// Unloads in the next frame.
    std::shared_ptr<SceneOperation> UnloadAsync(Ref<Scene> scene);

    /// Where objects with no parent are made. There always is one.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _active = scene; }
    Ref<Scene> Find(std::string_view name) const;

    Event<Scene&> OnSceneLoaded;

    // What engine/scene/Objects.h is built on.
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };
    SceneObject& Add(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent, std::optional<Pose> pose = {});
    void Keep(SceneObject& object);
    std::vector<Ref<SceneObject>> Roots() const;
    void Schedule(Ref<Tracked> victim, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Ends the frame: destroys what is due and frees what has been destroyed.
    void CollectGarbage();

private:
    struct Doomed {
        Ref<Tracked> Victim;
        double DueTime = 0;
    };

    Scene& Activate(std::string_view name, const SceneObject& contents, SceneMode mode);
    Task<> RunLoad(std::string name, SceneMode mode, std::shared_ptr<SceneOperation> operation);
    Task<> RunUnload(Ref<Scene> scene, std::shared_ptr<SceneOperation> operation);
    static void Complete(SceneOperation& operation);

    Scene _kept{"Kept"};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    std::vector<Doomed> _doomed;
    std::vector<std::shared_ptr<void>> _remains;
};

/// The current engine's scenes.
SceneManager& Scenes();

}  // namespace throng
