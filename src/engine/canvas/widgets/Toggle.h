#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace throng {

/// A switch that a click flips.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() : Selectable(0.92f) {}

    void Describe(Fields& fields) override;

    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    void OnPointerClick(PointerEventData& pointer) override;

private:
    void OnEnable() override { ShowState(); }
    void ShowState();

    bool _isOn = false;
    Ref<SceneObject> _onMark;   ///< Active while it is on.
    Ref<SceneObject> _offMark;  ///< Active while it is off.
};

}  // namespace throng
