#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/screens/PopupBase.h"

namespace throng {

class CanvasGroup;
class TextUniversal;

/// Offers the passive income: several times over for a video, and after a moment also as it is.
class IdlePopUp : public PopupBase {
public:
    Event<> CollectEvent;
    Event<> CollectIncreaseEvent;

    void Describe(Fields& fields) override;
    void Show() override;
    void SetPopUp(int income);
    Ref<SceneObject> CurrencySpawnPoint() const { return _currencySpawnPoint; }

protected:
    void Hide() override;

private:
    void RaiseCollect() { CollectEvent.Raise(); }
    void RaiseCollectIncrease() { CollectIncreaseEvent.Raise(); }

    Ref<Button> _collectButton;
    Ref<Button> _collectIncreaseButton;
    Ref<CanvasGroup> _noThanksButtonCanvasGroup;
    Ref<TextUniversal> _incomeText;
    float _beforeShowTime = 2;  ///< Seconds until the plain collect starts to fade in.
    float _showTime = 1;
    Ref<SceneObject> _currencySpawnPoint;
    Tween _reveal;
};

}  // namespace throng
