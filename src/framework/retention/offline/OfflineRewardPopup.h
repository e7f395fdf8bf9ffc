#pragma once

#include "framework/ui/screens/PopupBase.h"

namespace throng {

class MainCurrencyRewardSO;
class TextUniversal;

struct OfflineRewardScreenShowInfo : ScreenBaseShowInfo {
    Ref<MainCurrencyRewardSO> Reward;
};

/// Announces the offline income, which has been paid already, and multiplies it for a video.
class OfflineRewardPopup : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

protected:
    void Hide() override;

private:
    void CollectByAd();
    void VideoEnded(bool isWatched);

    Ref<TextUniversal> _rewardText;
    std::string _rewardTextFormat = "{0}";
    Ref<Button> _collectByAdButton;
    int _rewardMultiplier = 2;  ///< Of the whole income, the first payment included.
    Ref<MainCurrencyRewardSO> _reward;
};

}  // namespace throng
