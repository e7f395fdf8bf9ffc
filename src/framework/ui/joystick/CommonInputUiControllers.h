#pragma once

#include "framework/ui/joystick/CommonInputUiControllerBase.h"

namespace throng {

/// A joystick that stays where it was put.
class CommonInputUiControllerFixed : public CommonInputUiControllerBase {
public:
    enum class DirectionCalculateType { None, InputOffset, OffsetFromThis };

    void Describe(Fields& fields) override;
    void Show() override;

protected:
    void RefreshDirection() override;
    void OnReaderDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerDownEvent(Vector2 screenPosition) override;

private:
    DirectionCalculateType _directionType = DirectionCalculateType::OffsetFromThis;
    Vector2 _currentDirection;
};

/// A joystick that jumps to where the finger goes down.
class CommonInputUiControllerFloating : public CommonInputUiControllerBase {
public:
    void Describe(Fields& fields) override;

protected:
    bool CanShow() const override { return IsInputPressed() || !_shouldHide; }
    void RefreshDirection() override;
    void OnReaderDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerDownEvent(Vector2 screenPosition) override;

private:
    bool _shouldHide = false;
    Vector2 _inputDirection;
    float _inputMagnitude = 0;
};

/// A floating joystick that goes back to its own place when the finger lifts.
class CommonInputUiControllerFloatingFixed : public CommonInputUiControllerFloating {
public:
    void Create() override;

protected:
    void SetIsInputPressed(bool isPressed) override;

private:
    Vector2 _startPosition;
};

}  // namespace throng
