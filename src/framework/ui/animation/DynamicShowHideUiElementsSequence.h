#pragma once

#include "engine/base/Action.h"
#include "engine/base/Ref.h"

namespace throng {

class DynamicUiElementsSequence;
class Fields;

/// A show animation, and a hide animation that is either its reverse or a sequence of its own.
class DynamicShowHideUiElementsSequence {
public:
    void Describe(Fields& fields);

    /// Puts every element at its start. `defaultShow` serves when data names no show animation.
    void Create(Ref<DynamicUiElementsSequence> defaultShow = nullptr);
    // These three are only for a valid pair.
    void Show(Action<> callback);
    void ShowAtOnce();
    void Hide(Action<> callback);
    /// Stops whatever is playing, with no callback.
    void Close();

    bool IsValid() const { return _isValid; }
    Ref<DynamicUiElementsSequence> ShowAnimation() const { return _showAnimation; }
    Ref<DynamicUiElementsSequence> HideAnimation() const { return _hideAnimation; }

private:
    Ref<DynamicUiElementsSequence> _showAnimation;
    bool _shouldAnimateHide = true;
    Ref<DynamicUiElementsSequence> _hideAnimation;  ///< Played towards its own Target values.
    bool _isValid = false;
};

}  // namespace throng
