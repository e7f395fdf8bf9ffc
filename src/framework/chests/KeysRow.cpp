/*
 * Lights the first keys of a created row and can bounce the last lit one.
 */
#include "framework/chests/KeysRow.h"

#include "framework/economy/panels/CurrencyAnimationControllerBase.h"

namespace throng {

void KeysRow::Describe(Fields& fields) {
    ElementsCreator::Describe(fields);
    fields("animationController", _animationController);
}

void KeysRow::SetKeysCount(int count, bool withAnimation) {
    int number = 0;
    for (const Ref<SwitchableUiElementBase>& key : CreatedElements()) {
        // Keys are numbered from 1: with a count of 2, keys 1 and 2 light up and key 3 goes dark.
        key->SwitchActivity(++number <= count);
        if (withAnimation && number == count && _animationController)
            _animationController->BounceTargetPoint(key->Object());
    }
}

}  // namespace throng
