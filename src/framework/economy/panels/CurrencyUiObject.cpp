/*
 * Ends a flying piece: its tweens stop first, then listeners are told, and the pool gets it back
 * last, ready for reuse.
 */
#include "framework/economy/panels/CurrencyUiObject.h"

#include "framework/core/pools/PoolUtils.h"

namespace throng {

void CurrencyUiObject::StopTweener() {
    for (const Tween& tween : _currentTweeners)
        tween.Kill();
    _currentTweeners.clear();
}

void CurrencyUiObject::DestroyObject() {
    StopTweener();
    OnCurrencyObjectDestroyed.RaiseAndClear();
    PoolUtils::ReturnToPool(Object());
}

}  // namespace throng
