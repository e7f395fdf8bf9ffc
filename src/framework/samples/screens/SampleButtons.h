#pragma once

#include "framework/ui/buttons/ButtonBase.h"
#include "framework/ui/screens/ScreensManager.h"

#include <vector>

namespace throng {

class ToastInfoBase;

/// Opens a screen or a popup, behind a transition if it names one.
class SampleScreenButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Click() override;

private:
    void Open();

    ClassRef _screen;
    ClassRef _transition;
};

/// Raises several toasts at once.
class SampleToastButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Click() override;

private:
    std::vector<Ref<ToastInfoBase>> _toasts;
};

/// Blocks the interface for a while, and shows a sign meanwhile.
class SampleBlockButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Click() override;

private:
    void Release();

    float _seconds = 1;
    Ref<SceneObject> _sign;
};

}  // namespace throng
