#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace throng {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    /// The name of its asset: "Scenes/Main".
    const std::string& Name() const { return _holder.Name(); }
    std::vector<Ref<SceneObject>> Roots() const { return _holder.Children(); }

private:
    friend class SceneManager;
    friend class SceneObject;

    SceneObject _holder;
};

enum class SceneMode { Single, Additive };

/// A scene on its way in or out.
class SceneOperation {
public:
    /// A load stays at this progress until it is allowed to activate.
    static constexpr float HeldProgress = 0.9f;

    bool AllowActivation = true;
    Event<> OnCompleted;

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1; }

private:
    friend class SceneManager;

    float _progress = 0;
};

}  // namespace throng
