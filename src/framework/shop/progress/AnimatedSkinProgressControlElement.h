#pragma once

#include "framework/ui/controls/AnimatedScreenControlElement.h"

namespace throng {

class ProgressSkinUiController;

/// Starts a skin bar's fill when it appears. If that fills the bar, the elements that wait for this one stay hidden
/// and the skin is revealed.
class AnimatedSkinProgressControlElement : public AnimatedScreenControlElement {
public:
    void Describe(Fields& fields) override;
    bool CanShown() const override { return CanShow() && !_isWaitSkin; }
    void Hide() override;

protected:
    void FinishShow() override;

private:
    void OnExtraFillStarted();
    void WaitForSkin();
    void ScheduleReveal();
    void Reveal();
    void StopWaitingForSkin();
    void SwitchBlock(bool isBlocking);

    Ref<ProgressSkinUiController> _skinUiController;
    float _delayToShowScreen = 0;  ///< Real seconds from the end of the fill to the reveal.

    bool _isWaitSkin = false;
    bool _isBlocking = false;
    RoutineHandle _pendingReveal;
};

}  // namespace throng
