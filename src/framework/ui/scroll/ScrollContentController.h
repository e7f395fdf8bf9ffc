#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/scroll/IScrollChild.h"

#include <optional>
#include <vector>

namespace throng {

class CustomScrollRect;

/// Focuses the cell that is nearest the middle of a scroll view, and eases it to the middle after a drag.
class ScrollContentController : public Component, public IScreenComponent {
public:
    Event<IScrollChild&> EventCurrentIndexChanged;

    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    /// Collects the active cells again and jumps to the default one. Call it after changing the cells.
    void FullRefresh();
    /// Jumps to that cell, if there is one.
    void FocusOnIndex(int index);
    /// Picks the current cell and scales the cells.
    void RefreshScroll();
    void StopFocus();

    const std::vector<Ref<IScrollChild>>& Children() const { return _children; }
    /// -1 when there is none.
    int CurrentElementIndex() const { return _currentElementIndex; }
    void SetCurrentElementIndex(int index);
    /// Unless negative, it replaces the default index of the data.
    int CustomDefaultFocusIndex() const { return _customDefaultFocusIndex; }
    void SetCustomDefaultFocusIndex(int index) { _customDefaultFocusIndex = index; }

private:
    void OnDisable() override { StopFocus(); }

    CustomScrollRect& Scroll() const;
    Ref<IScrollChild> ChildAt(int index) const;
    void OnScrolled(Vector2 /*position*/) { RefreshScroll(); }
    void ScaleByDistance(const IScrollChild& child) const;
    void StartFocus();
    Routine EaseToCurrent();

    Ref<CustomScrollRect> _scroll;  ///< Its own by default.
    int _defaultFocusIndex = 0;
    float _focusSpeed = 1;  ///< Easing takes 1 / speed real seconds.
    float _delayBeforeFocus = 0;
    float _maxVelocityForFocus = 200;
    Vector2 _focuserNormalizeBorders{0, 1};  ///< It eases only from a horizontal position in this range.
    bool _shouldChangeScale = false;
    Curve _scaleDispersion;  ///< A cell's scale by its distance from the view.

    std::vector<Ref<IScrollChild>> _children;
    int _currentElementIndex = -1;
    int _customDefaultFocusIndex = -1;
    std::optional<RoutineHandle> _focusRoutine;  ///< Kept after its end, so that one drag eases once.
};

}  // namespace throng
