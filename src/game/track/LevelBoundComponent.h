#pragma once

#include "engine/scene/Component.h"

namespace throng {

class CommonLevel;

/// A piece of the track that runs by itself from its start until the current level is disposed.
class LevelBoundComponent : public Component {
protected:
    void Start() final;

    virtual void Begin() = 0;
    virtual void End() = 0;

private:
    void OnLevelDisposed();

    Ref<CommonLevel> _level;
};

}  // namespace throng
