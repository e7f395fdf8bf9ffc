/*
 * Walks a list of pairs of state and switcher, turning on those listed for the new state and off
 * the others; a state without a pair turns them all off.
 */
#include "framework/shop/buttons/ShopButtonStateSwitcher.h"

#include "engine/data/Fields.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void ShopButtonStateSwitcher::StateInfo::Describe(Fields& fields) {
    fields("state", State);
    fields("switcher", Switcher);
}

void ShopButtonStateSwitcher::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("stateInfos", _stateInfos);
}

void ShopButtonStateSwitcher::SetState(SkinState state) {
    for (const StateInfo& info : _stateInfos)
        info.Switcher->SwitchActivity(info.State == state);
}

}  // namespace throng
