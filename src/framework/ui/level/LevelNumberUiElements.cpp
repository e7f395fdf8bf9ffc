/*
 * Writes a level number into a text when shown. Show picks a format, gets an index from the
 * subclass and adds the offset before formatting; the subclasses take the index from the win
 * statistics or from the current level.
 */
#include "framework/ui/level/LevelNumberUiElements.h"

#include "engine/base/Text.h"
#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void LevelNumberUiElementBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("levelText", _levelText);
    fields("offset", _offset);
    fields("shouldUseCustomFormat", _shouldUseCustomFormat);
    fields("customFormat", _customFormat);
}

void LevelNumberUiElementBase::Show() {
    // The game's text settings are read just when the custom format is off.
    const std::string& format =
        _shouldUseCustomFormat ? _customFormat : GameContainer::Instance()->GetTextsSettings()->LevelFormat;
    // With the offset at 1, four completed levels, or a level at index 4, give the number 5.
    OrOwn(_levelText, *this)->SetText(FormatText(format, Index() + _offset));
}

int CompletedLevelsNumberUiElement::Index() const {
    return StatisticsManager::Instance().CompletedLevelsCount.Get();
}

int LevelIndexUiElement::Index() const {
    return CommonLevelsManager::Instance()->CurrentLevel()->LevelIndex();
}

}  // namespace throng
