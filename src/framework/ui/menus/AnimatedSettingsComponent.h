#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <vector>

namespace throng {

class Image;
class SwitchableUiImage;

/// The settings panel: its background fills in and its toggles for music, sound and haptics grow one after another.
/// It runs on real time, so that it also works while the game stands still.
class AnimatedSettingsComponent : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override { SwitchOpening(_isAnimatedOpeningSwitch); }
    void Hide() override { SetIsOpen(false); }

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool isOpen);
    void SwitchSettingsAvailability() { SetIsOpen(!_isOpen); }
    /// Brings the panel's looks into line with IsOpen.
    void SwitchOpening(bool isAnimated);

private:
    void OnDisable() override;
    Routine AnimateOpening();
    void Play(const Tween& tween);
    void StopAnimating();
    void ScaleButtons(float scale) const;

    Ref<SceneObject> _buttonsRoot;
    std::vector<Ref<SwitchableUiImage>> _settingsButtons;  ///< They open and close the panel.
    Ref<SwitchableUiImage> _trackButton;
    Ref<SwitchableUiImage> _sfxButton;
    Ref<SwitchableUiImage> _hapticButton;
    std::vector<Ref<SwitchableUiImage>> _animatedShowButtons;
    Ref<Image> _backgroundMask;
    Ref<Image> _background;
    float _scalingDuration = 0.2f;
    float _delayBetweenShowButtons = 0;
    bool _isDefaultOpen = false;
    Curve _openCurve = Curve::Linear();

    bool _isOpen = false;
    bool _isAnimatedOpeningSwitch = false;
    RoutineHandle _opening;
    std::vector<Tween> _tweens;
};

}  // namespace throng
