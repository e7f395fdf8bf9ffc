/*
 * Sets up a wheel whose slices take color, sprite and text from their prizes. A click on the spin
 * button disables it and starts a spin; Update ticks as slices pass, and OnStoppedOnIndex pays out
 * the prize and brings the button back.
 */
#include "framework/samples/meters/WheelSample.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/economy/panels/CommonUniversalScreen.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void SampleWheelPrize::Describe(Fields& fields) {
    BaseWheelSliceConfiguration::Describe(fields);
    fields("reward", Reward);
    fields("color", Color);
}

void SampleWheelSlice::Describe(Fields& fields) {
    BaseWheelSlice::Describe(fields);
    fields("wedge", _wedge);
    fields("icon", _icon);
    fields("amount", _amount);
}

void SampleWheelSlice::Initialize(const SampleWheelPrize& prize, int) {
    _wedge->SetColor(prize.Color);
    _icon->SetSprite(prize.Reward->GetSprite());
    _amount->SetText(prize.Reward->GetText());
}

void SampleWheel::Describe(Fields& fields) {
    BaseWheel::Describe(fields);
    fields("spinButton", _spinButton);
    fields("prizePoint", _prizePoint);
    fields("tickSound", _tickSound);
}

void SampleWheel::Start() {
    Initialize(0);
    _spinButton->OnClick += Bind(this, [this] {
        _spinButton->SetInteractable(false);
        StartSpin(-1);
    });
}

// Divides the wheel's rotation by the slice angle and plays the sound when the rounded result
// changes. With eight slices of 45 degrees, 100 degrees gives slice 2, while 350 rounds to 8,
// which the remainder wraps to 0.
void SampleWheel::Update() {
    const int slice = RoundToInt(Object().LocalEulerAngles().z / SliceAngle()) % Configuration().slicesCount;
    if (std::exchange(_sliceAtPointer, slice) != slice)
        SfxAudioSystem::Instance()->Play(_tickSound);
}

void SampleWheel::OnStoppedOnIndex(int index) {
    const Ref<RewardSO> reward = Configuration().sliceConfigurations[index].Reward;
    // The button becomes clickable in the animation's callback, not here, so a click cannot start
    // another spin before that.
    PlayCurrencyAnimation(reward->RewardType(), {.SpawnPosition = _prizePoint->Position()},
                          Bind(this, [this] { _spinButton->SetInteractable(true); }), Bind(reward, &RewardSO::Collect));
}

}  // namespace throng
