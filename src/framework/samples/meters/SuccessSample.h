#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Button;
class SuccessfulActionUiController;
class TextUniversal;

/// Stops a timing meter at a tap and names the result; the next tap sets it going again.
class SampleMeterStopper : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Toggle();

    Ref<SuccessfulActionUiController> _meter;
    Ref<Button> _button;
    Ref<SceneObject> _stopLabel;
    Ref<SceneObject> _againLabel;
    Ref<TextUniversal> _result;
    bool _isStopped = false;
};

class SuccessSampleScreen : public ScreenBase {};

}  // namespace throng
