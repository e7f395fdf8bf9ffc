#pragma once

#include "framework/shop/progress/ProgressSkinInfo.h"
#include "framework/ui/screens/PopupBase.h"

#include <string>
#include <vector>

namespace throng {

class CharacterSkinControllerBase;

/// The skin to reveal, and what to do about the player's answer.
struct CommonProgressSkinScreenInfo : ScreenBaseShowInfo {
    Ref<ISkinReward> Reward;
    Action<> CompleteCallback;  ///< After either answer.
    Action<> CollectCallback;
    Action<> SkipCallback;
};

/// Shows a skin whose bar is full on preview characters. The player takes it for a video, or lets it go.
class CommonProgressSkinScreen : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

protected:
    void Hide() override;
    virtual void FinishCallback();
    virtual void CollectReward();
    virtual void PreFinishCallback();

    Ref<ISkinReward> Reward() const { return _reward; }
    const std::vector<Ref<CharacterSkinControllerBase>>& CharacterSkinControllers() const {
        return _characterSkinControllers;
    }

private:
    void OnGetClicked();
    void OnVideoEnded(bool isWatched);
    void OnSkipClicked();
    void Finish();

    std::vector<Ref<CharacterSkinControllerBase>> _characterSkinControllers;
    Ref<Button> _getButton;
    Ref<Button> _skipButton;
    std::string _addSkinAdPlacement = "add_skin_screen";
    float _invokeDelay = 0;  ///< Real seconds from finishing to the completion callback.
    bool _shouldHideAfterComplete = true;
    float _hideDelay = 0;  ///< Real seconds from the video's end to finishing.
    bool _shouldDisableOtherSkins = true;
    Ref<TextUniversal> _newSkinText;
    Ref<TextUniversal> _skinNameText;
    Ref<Image> _illustrationImage;
    std::vector<ProgressSkinInfo> _uiInfos;
    GameObjectsSwitcher _collectedSwitcher;  ///< On once the skin is the player's.

    Ref<ISkinReward> _reward;
    std::shared_ptr<CommonProgressSkinScreenInfo> _showInfo;
    bool _isAwaitingAnswer = false;
};

}  // namespace throng
