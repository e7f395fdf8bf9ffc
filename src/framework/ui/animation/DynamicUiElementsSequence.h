#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/animation/DynamicUiUtils.h"

namespace throng {

/// Plays several dynamic elements as one animation. Starting or closing it drops the callback of the one before.
class DynamicUiElementsSequence : public Component {
public:
    void Describe(Fields& fields) override;

    /// With no elements listed, it takes all that are on and below its object.
    void Create();
    void AnimateShow(Action<> callback = nullptr);
    void AnimateHide(Action<> callback = nullptr);
    void ForceSetTargetValue(AnimationTargetValueType type);
    void Close();
    void FindAllDynamicElements();

    const DynamicUiSequenceInfo& SequenceInfo() const { return _sequenceInfo; }

private:
    void Animate(AnimationTargetValueType type, Action<> callback);

    bool _isUnscaled = true;
    DynamicUiSequenceInfo _sequenceInfo;
    Tween _currentSequence;
};

}  // namespace throng
