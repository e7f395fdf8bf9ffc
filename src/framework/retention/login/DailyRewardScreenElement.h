#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Image;
class RewardSO;
class Sprite;
class TextUniversal;

enum class DailyRewardStates { Received, CurrentReceive, NotReceived };

/// One day's card in the login reward popup.
class DailyRewardScreenElement : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<RewardSO> reward, int dayIndex, DailyRewardStates state);

private:
    Ref<Sprite> BackgroundOf(DailyRewardStates state) const;

    Ref<Sprite> _receivedBackgroundSprite;
    Ref<Sprite> _currentReceiveBackgroundSprite;
    Ref<Sprite> _notReceivedBackgroundSprite;
    Ref<Image> _backgroundImage;
    Ref<Image> _rewardImage;  ///< Keeps the template's picture, whatever the reward.
    Ref<TextUniversal> _topText;
    Ref<TextUniversal> _bottomText;
};

}  // namespace throng
