/*
 * Binds a reward to its on-screen element, from the show animation to collection. Initialize has
 * to come first, because Refresh and Collect use the stored reward without a null test. The
 * currency variant replaces the direct collection with a flying animation.
 */
#include "framework/economy/rewards/RewardUIElementBase.h"

#include "engine/canvas/graphics/Image.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/economy/panels/CommonUniversalScreen.h"
#include "framework/economy/rewards/DelayedSound.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void RewardUIElementBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rewardText", _rewardText);
    fields("rewardImage", _rewardImage);
    fields("collectSwitcher", _collectSwitcher);
    fields("sequence", _sequence);
    fields("spawnSoundDelay", _spawnSoundDelay);
    fields("spawnSound", _spawnSound);
}

void RewardUIElementBase::Initialize(Ref<RewardSO> info) {
    // Stored before Refresh, which reads the text and sprite from it.
    _reward = info;
    Refresh();
    _collectSwitcher.SwitchActivity(true);
    _sequence.Create();
    if (_sequence.IsValid())
        _sequence.Show(nullptr);
    PlaySoundAfter(*this, _spawnSoundDelay, _spawnSound);
}

void RewardUIElementBase::Refresh() {
    if (_rewardText)
        _rewardText->SetText(_reward->GetText());
    _rewardImage->SetSprite(_reward->GetSprite());
}

void RewardUIElementBase::Collect(bool shouldCollectReward) {
    _collectSwitcher.SwitchActivity(false);
    if (shouldCollectReward)
        _reward->Collect();
    // Raised last, so listeners find the switcher off and, if it was asked for, the reward
    // collected. It is raised even when shouldCollectReward is false.
    OnCollected.Raise(this);
}

void RewardUIElementBase::Hide() {
    if (_sequence.IsValid())
        _sequence.Hide(nullptr);
}

Ref<SceneObject> RewardUIElementBase::ImageTransform() const {
    return _rewardImage->Object();
}

Ref<Sprite> RewardUIElementBase::GetSprite() const {
    return _rewardImage->GetSprite();
}

// The flag is ignored. The base Collect gets false because the reward's own Collect is passed
// separately; true would pay twice.
void CurrencyRewardUIElement::Collect(bool) {
    // The payment is bound to the reward, so that it is made even if this element goes while the pieces fly.
    PlayCurrencyAnimation(Reward()->RewardType(), {.SpawnPosition = ImageTransform()->Position()},
                          Bind(this, [this] { RewardUIElementBase::Collect(false); }),
                          Bind(Reward(), &RewardSO::Collect));
}

}  // namespace throng
