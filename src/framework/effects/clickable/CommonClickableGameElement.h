#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

#include <limits>

namespace throng {

class Animator;
class Camera;
class CommonClickableGameElement;

/// What a clickable element does when it is pressed and released. It sits on the element's object.
class CommonClickableGameElementImplementation : public Component, public IFullInititable {
public:
    Event<> OnComplete;

    void Describe(Fields& fields) override;
    void Initialize() override {}
    void Dispose() override {}
    virtual void Down() {}
    virtual void Up() {}
    virtual void Complete() { OnComplete.Raise(); }

    CommonClickableGameElement& ClickableGameElement() const;

protected:
    float RayDistance() const { return _rayDistance; }

private:
    float _rayDistance = std::numeric_limits<float>::max();
};

/// Completes when the finger lifts over the element.
class CommonClickableGameElementClickImplementation : public CommonClickableGameElementImplementation {
public:
    void Up() override;
};

/// An object of the world that a CommonClickableGameElementsController can press.
class CommonClickableGameElement : public Component, public IFullInititable {
public:
    Event<> OnDownEvent;
    Event<> OnUpEvent;
    bool ShouldTrackClick = true;
    Ref<Camera> ClickCamera;  ///< Set by the controller at each press.

    void Describe(Fields& fields) override;
    void Initialize() override { Implementation().Initialize(); }
    void Dispose() override { Implementation().Dispose(); }

    virtual void ButtonDown();
    virtual void ButtonUp();
    bool IsDown() const { return _isDown; }
    /// False until the first release.
    bool IsUp() const { return _isUp; }
    CommonClickableGameElementImplementation& Implementation() const;

private:
    void SetDown(bool isDown);

    Ref<Animator> _animator;  ///< Gets the triggers "Down" and "Up".
    bool _isDown = false;
    bool _isUp = false;
};

}  // namespace throng
