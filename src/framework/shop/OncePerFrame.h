#pragma once

#include "engine/base/Ref.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

/// A gate that lets the first caller of a frame through.
class OncePerFrame : public Tracked {
public:
    bool TryPass() {
        if (!std::exchange(_isOpen, false))
            return false;
        DelayManager::Instance()->ExecuteInOneFrame(Bind(this, [this] { _isOpen = true; }));
        return true;
    }

private:
    bool _isOpen = true;
};

}  // namespace throng
