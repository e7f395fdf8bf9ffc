#pragma once

#include "engine/canvas/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace throng {

enum class CurrentControlType { None, Ui, Input };

/// A touch area: tracks the fingers that are pressed on it and announces them under its two keys.
class ButtonPointerListener : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    using PointerEvent = Event<const std::string&, ButtonPointerListener&>;

    // Shared by all listeners; the key and the sender tell them apart.
    static PointerEvent& OnDown();
    static PointerEvent& OnUp();

    void Describe(Fields& fields) override;

    void OnPointerDown(PointerEventData& pointer) override { ProcessPointerDown(pointer, CurrentControlType::Ui); }
    void OnPointerUp(PointerEventData& pointer) override { ProcessPointerUp(pointer, CurrentControlType::Ui); }
    /// While one source holds the listener, the others are ignored.
    void ProcessPointerDown(PointerEventData& pointer, CurrentControlType controlType);
    void ProcessPointerUp(PointerEventData& pointer, CurrentControlType controlType);
    /// Lets go of every finger, with one OnUp.
    void ForcePointerUp();

    /// The finger being announced; null outside OnDown and OnUp.
    Ref<PointerEventData> ProcessPointer() const { return _processPointer; }
    int PointersCounts() const { return static_cast<int>(_pointers.size()); }
    Ref<PointerEventData> LastPointer() const { return _pointers.empty() ? nullptr : _pointers.back(); }

private:
    void Announce(PointerEvent& event, const std::string& key, Ref<PointerEventData> pointer);
    void FinishRelease(Ref<PointerEventData> pointer);

    std::string _downKey;
    std::string _upKey;
    std::vector<Ref<PointerEventData>> _pointers;
    Ref<PointerEventData> _processPointer;
    CurrentControlType _currentControlType = CurrentControlType::None;
};

}  // namespace throng
