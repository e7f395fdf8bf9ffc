#pragma once

#include "framework/levels/CommonLevel.h"
#include "framework/ui/markers/TransformWorldObjectConnector.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Animator;
class CommonClickableGameElementsController;
class CommonInputReader;
class CustomCullingGroupBase;

/// Opens the playground sample: builds its level, shows its screen and gives a hint the first time.
class Playground : public Component {
private:
    void Start() override;
};

class PlaygroundScreen : public ScreenBase {};

/// A lawn with a figure that a joystick walks, gifts that markers point at and a tap collects, a crate to drag, and
/// trees that come into view by distance.
class PlaygroundLevel : public CommonLevel {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

protected:
    Ref<Tracked> FindWorldObjectConnector(std::string_view type) override;

private:
    void Walk(Vector2 direction);
    void Collect(Ref<WorldObjectConnectorTransformTarget> gift);

    Ref<Animator> _walker;
    float _walkSpeed = 7;
    Ref<CommonInputReader> _inputReader;
    Ref<TransformWorldObjectConnector> _connector;
    Ref<CommonClickableGameElementsController> _clicks;
    Ref<CustomCullingGroupBase> _culling;
};

}  // namespace throng
