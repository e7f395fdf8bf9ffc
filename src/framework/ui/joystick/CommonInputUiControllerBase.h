#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class CommonInputReader;
class CommonInputUiElementBase;
struct NewInputInfo;

/// A screen part that runs an input reader while it is shown and draws its drags as a joystick.
class CommonInputUiControllerBase : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    bool IsInputPressed() const { return _isInputPressed; }
    void TryRefreshDirection();

protected:
    CommonInputUiElementBase& Element() const { return *_inputUiElement; }
    /// Where the joystick is, in logical pixels.
    Vector2 ControllerPosition() const;

    virtual void SetIsInputPressed(bool isPressed);
    virtual bool CanShow() const { return true; }
    virtual void RefreshDirection() {}
    virtual void OnReaderDrag(const NewInputInfo&) {}
    virtual void ReaderOnOnPointerUpEvent();
    virtual void ReaderOnOnPointerDownEvent(Vector2 /*screenPosition*/) { SetIsInputPressed(true); }

private:
    Ref<CommonInputUiElementBase> _inputUiElement;
    Ref<CommonInputReader> _inputReader;
    bool _isInputPressed = false;
};

}  // namespace throng
