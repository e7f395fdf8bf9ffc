#pragma once

#include "framework/retention/wheel/BaseWheel.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class AudioSystemUnit;
class Button;
class Image;
class RewardSO;
class TextUniversal;

struct SampleWheelPrize : WheelOfFortune::BaseWheelSliceConfiguration {
    Ref<RewardSO> Reward;
    throng::Color Color;

    void Describe(Fields& fields);
};

class SampleWheelConfiguration : public WheelOfFortune::BaseWheelConfiguration<SampleWheelPrize> {};

/// A coloured wedge with a reward's picture and amount.
class SampleWheelSlice : public WheelOfFortune::BaseWheelSlice<SampleWheelPrize> {
public:
    void Describe(Fields& fields) override;
    void Initialize(const SampleWheelPrize& prize, int index) override;

private:
    Ref<Image> _wedge;
    Ref<Image> _icon;
    Ref<TextUniversal> _amount;
};

/// A wheel that a button spins, that ticks as its slices pass, and whose prize flies to its panel.
class SampleWheel : public WheelOfFortune::BaseWheel<SampleWheelSlice, SampleWheelConfiguration, SampleWheelPrize> {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnStoppedOnIndex(int index) override;

    Ref<Button> _spinButton;
    Ref<SceneObject> _prizePoint;
    Ref<AudioSystemUnit> _tickSound;
    int _sliceAtPointer = 0;
};

class WheelSampleScreen : public ScreenBase {};

}  // namespace throng
