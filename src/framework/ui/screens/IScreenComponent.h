#pragma once

#include "framework/ui/screens/ScreenInfos.h"

namespace throng {

/// Something that is told, once, that its owner has been created.
class IScreenComponentCreate {
public:
    virtual ~IScreenComponentCreate() = default;

    virtual void Create() {}
};

/// A component that follows the screen above it. It overrides only the steps that it needs.
class IScreenComponent : public IScreenComponentCreate {
public:
    /// Lower goes first, in every step.
    virtual float Order() const { return 0; }
    /// Before each show.
    virtual void Initialize(const ShowInfoPtr& /*data*/) {}
    virtual void Show() {}
    /// At the start of a hide. It comes again if the hide is started over.
    virtual void Hide() {}
};

}  // namespace throng
