/*
 * Turns a card's state into display texts and passes a tap on as an event; the listener carries
 * out the purchase.
 */
#include "framework/idle/IdleCard.h"

#include "engine/base/Text.h"
#include "framework/idle/IdleController.h"

namespace throng {

namespace {

std::string PriceText(IdleCardStates state, int price) {
    if (state == IdleCardStates::LockedMax)
        return "MAX";
    return state == IdleCardStates::ADS ? "FREE" : std::to_string(price);
}

}  // namespace

IdleCardUpdateData IdleCardDynamicData::GetUpdateData() const {
    // Levels count from 0 but are shown from 1: level 0 reads " 1" with the default format.
    return {.state = state,
            .levelText = FormatText(IdleController::Instance().GameData()->LevelFormatText, level + 1),
            .priceText = PriceText(state, price)};
}

bool IdleCard::CanBuy() const {
    return dynamicData.state == IdleCardStates::Unlocked || dynamicData.state == IdleCardStates::ADS;
}

bool IdleCard::TryBuyCard() {
    if (!CanBuy())
        return false;
    // True means only that the request was raised.
    TryBuyCardEvent.Raise(this);
    return true;
}

}  // namespace throng
