/*
 * Shows an income and turns clicks on its two buttons into events, leaving the payment to whoever
 * listens. Show connects the buttons and Hide disconnects them, while SetPopUp writes the amount
 * and starts the timed reveal.
 */
#include "framework/idle/IdlePopUp.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiTweens.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void IdlePopUp::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("collectButton", _collectButton);
    fields("collectIncreaseButton", _collectIncreaseButton);
    fields("noThanksButtonCanvasGroup", _noThanksButtonCanvasGroup);
    fields("incomeText", _incomeText);
    fields("beforeShowTime", _beforeShowTime);
    fields("showTime", _showTime);
    fields("currencySpawnPoint", _currencySpawnPoint);
}

void IdlePopUp::Show() {
    PopupBase::Show();
    // AddUnique keeps a repeated Show without a Hide from raising the event twice for one click.
    _collectButton->OnClick.AddUnique(Bind(this, &IdlePopUp::RaiseCollect));
    _collectIncreaseButton->OnClick.AddUnique(Bind(this, &IdlePopUp::RaiseCollectIncrease));
}

void IdlePopUp::Hide() {
    PopupBase::Hide();
    _collectButton->OnClick -= Bind(this, &IdlePopUp::RaiseCollect);
    _collectIncreaseButton->OnClick -= Bind(this, &IdlePopUp::RaiseCollectIncrease);
}

void IdlePopUp::SetPopUp(int income) {
    _incomeText->SetText(fmt::format("+ {}", income));
    _noThanksButtonCanvasGroup->SetAlpha(0);
    _collectButton->SetInteractable(false);

    // A reveal still running from an earlier call would otherwise enable the button too soon.
    _reveal.Kill();
    // With the defaults the button takes clicks at 2 seconds, as the fade begins, and is fully
    // visible at 3.
    _reveal = Tweens::Sequence(this)
                  .AppendInterval(_beforeShowTime)
                  .AppendCallback(Bind(this, [this] { _collectButton->SetInteractable(true); }))
                  .Append(Tweens::Fade(_noThanksButtonCanvasGroup, 1, _showTime).SetEase(Ease::Linear));
}

}  // namespace throng
