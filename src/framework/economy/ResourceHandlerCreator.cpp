/*
 * Creates the object that carries component resource handlers on first request, and hands back the
 * same one afterwards. The reference lives in engine state, reached through EngineState.
 */
#include "framework/economy/ResourceHandlerCreator.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "framework/effects/behaviours/ObjectLifetime.h"

namespace throng {

namespace {

struct HandlersState {
    Ref<SceneObject> Root;
};

}  // namespace

Ref<SceneObject> ResourceHandlerCreator::HandlersRoot() {
    Ref<SceneObject>& root = EngineState<HandlersState>().Root;
    if (!root) {
        root = CreateObject("ResourceHandlers");
        root->AddComponent<DontDestroyGameObject>();
    }
    return root;
}

}  // namespace throng
