/*
 * Plays a sound whose volume follows the distance between this object's collider and the level's
 * centre point. The collider only measures the range. Play borrows a source from the audio system
 * and notes its play count, Update adjusts the volume each time it runs, and HeldSource checks
 * that count before the source is touched.
 */
#include "framework/levels/Sound3dSfxSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"
#include "framework/levels/GameContainer.h"

namespace throng {

void Sound3dSfxSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sound", _sound);
    fields("volumeCurve", _volumeCurve);
    fields("sourceCollider", _sourceCollider);
    fields("loop", _loop);
    fields("disableType", _disableType);
}

void Sound3dSfxSource::OnCreate() {
    // The collider set in the data comes first, then one on the same object, then a new sphere.
    if (!_sourceCollider)
        _sourceCollider = GetComponent<Collider>();
    if (!_sourceCollider)
        _sourceCollider = Object().AddComponent<SphereCollider>();
    _sourceCollider->SetEnabled(false);
    _sourceCollider->SetTrigger(true);
}

void Sound3dSfxSource::Start() {
    _currentAudioUnit = _sound;
    // The range is half the width of the bounds along x, so a collider 10 wide is heard up to 5
    // away. It is measured once, and later scaling does not change it.
    _size = _sourceCollider->WorldBounds().Size().x / 2;
    if (_loop)
        DelayManager::Instance()->ExecuteInOneFrame(Bind(this, &Sound3dSfxSource::Play));
}

void Sound3dSfxSource::Update() {
    const Ref<AudioSystemAudioSource> source = HeldSource();
    if (!source)
        return;
    // Setting the volume of a source that someone else is fading out would keep it from ever ending.
    if (source->IsFree() || source->IsStopping())
        Stop();
    else
        SetVolume(VolumeByDistance());
}

void Sound3dSfxSource::OnDisable() {
    // Forgetting lets the sound play on without further control from here, while stopping ends it.
    // Any other setting leaves the source held.
    if (_disableType == DisableType::ForgetUnit)
        ForgetPreviousUnit();
    else if (_disableType == DisableType::Stop)
        Stop();
}

void Sound3dSfxSource::Play() {
    if (!_currentAudioUnit)
        return;
    // The sound already held is stopped first, so this object never controls two at once.
    Stop();
    _unit = SfxAudioSystem::Instance()->Play(_currentAudioUnit);
    _unitPlayCount = _unit ? _unit->PlayCount() : 0;
    SetVolume(VolumeByDistance());
}

void Sound3dSfxSource::Stop() {
    if (const Ref<AudioSystemAudioSource> source = HeldSource())
        SfxAudioSystem::Instance()->Stop(source);
    ForgetPreviousUnit();
}

void Sound3dSfxSource::SetVolume(float volume) {
    _volume = volume;
    if (const Ref<AudioSystemAudioSource> source = HeldSource())
        source->GetAudioSource()->SetVolume(volume);
}

bool Sound3dSfxSource::IsPlaying() const {
    const Ref<AudioSystemAudioSource> source = HeldSource();
    return source && source->IsPlaying();
}

Ref<AudioSystemAudioSource> Sound3dSfxSource::HeldSource() const {
    // A source can be reused for another sound. If its count was 7 when taken and is 8 now, it is
    // no longer ours, and null keeps us from changing or stopping it.
    return _unit && _unit->PlayCount() == _unitPlayCount ? _unit : nullptr;
}

float Sound3dSfxSource::VolumeByDistance() const {
    const Ref<SceneObject> center = GameContainer::Instance()->PlayableGameCenterPoint();
    if (!center)
        return 0;
    const float distance = glm::distance(center->Position(), _sourceCollider->Object().Position());
    // With a range of 5 and a distance of 2 the curve is read at 0.6, and its right end is the
    // centre. At or beyond the range the volume is 0, which also avoids dividing by a range of 0.
    return distance < _size ? _volumeCurve.Evaluate(1 - distance / _size) : 0;
}

}  // namespace throng
