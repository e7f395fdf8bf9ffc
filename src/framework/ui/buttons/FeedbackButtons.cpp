/*
 * Buttons that answer a click with feedback. They all run the base Click first and then hand their
 * own described setting to the haptics or to an audio system. The subscription to the button
 * itself is left to ButtonBase.
 */
#include "framework/ui/buttons/FeedbackButtons.h"

#include "engine/data/Fields.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"

namespace throng {

void ImpactButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("impact", _impact);
}

void ImpactButton::Click() {
    ButtonBase::Click();
    // Read at the click, so a change through SetImpactInfo counts from the next press.
    _impact.Impact();
}

void HapticButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("impactFeedbackType", _impactFeedbackType);
}

void HapticButton::Click() {
    ButtonBase::Click();
    CurrentDevice().GetHaptics().Play(_impactFeedbackType);
}

void MusicSoundButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("clickSound", _clickSound);
}

void MusicSoundButton::Click() {
    ButtonBase::Click();
    // Played by the music system, so this sound is handled apart from those of SfxSoundButton.
    MusicAudioSystem::Instance()->Play(_clickSound);
}

void SfxSoundButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("clickSound", _clickSound);
}

void SfxSoundButton::Click() {
    ButtonBase::Click();
    SfxAudioSystem::Instance()->Play(_clickSound);
}

}  // namespace throng
