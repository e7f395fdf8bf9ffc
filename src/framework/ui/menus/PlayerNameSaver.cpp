/*
 * Puts the saved player name into an input field and saves each change while the screen is shown.
 * Show fills the field before it adds the listener, and Hide removes that listener.
 */
#include "framework/ui/menus/PlayerNameSaver.h"

#include "engine/data/Fields.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/texts/InputFieldUniversal.h"

namespace throng {

namespace {

const std::string& DefaultName() {
    return GameContainer::Instance()->GetTextsSettings()->PlayerDefaultName;
}

}  // namespace

void PlayerNameSaver::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("inputField", _inputField);
}

void PlayerNameSaver::Show() {
    const Ref<InputFieldUniversal> field = OrOwnAdded(_inputField, *this);
    const std::string name = StatisticsManager::Instance().PlayerName();
    // SaveName does the reverse and turns an empty text into the default name, so the two must
    // change together. Someone who types the default name finds the field empty at the next show.
    field->SetText(name == DefaultName() ? "" : name);
    field->ValueChangedAddListener(Bind(this, &PlayerNameSaver::SaveName));
}

void PlayerNameSaver::Hide() {
    OrOwnAdded(_inputField, *this)->ValueChangedRemoveListener(Bind(this, &PlayerNameSaver::SaveName));
}

void PlayerNameSaver::SaveName(const std::string& name) {
    StatisticsManager::Instance().SetPlayerName(name.empty() ? DefaultName() : name);
}

}  // namespace throng
