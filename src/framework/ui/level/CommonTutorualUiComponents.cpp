/*
 * Switches hint objects on or off so that those matching a tutorial type stay visible. When shown,
 * the level variant takes that type from the current level.
 */
#include "framework/ui/level/CommonTutorualUiComponents.h"

#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"

namespace throng {

void CommonTutorualUiComponentBase::LevelTutorialInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("tutorial", Tutorial);
}

void CommonTutorualUiComponentBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("levelTutorialInfos", _levelTutorialInfos);
}

// A type that no entry has hides all the hints. If entries share an object, the last of them
// decides whether it shows.
void CommonTutorualUiComponentBase::ApplyTutorial(std::string_view type) {
    for (const LevelTutorialInfo& info : _levelTutorialInfos)
        info.Tutorial->SetActive(info.Type == type);
}

void CommonLevelTutorualUiComponent::Show() {
    ApplyTutorial(CommonLevelsManager::Instance()->CurrentLevel()->TutorialType());
}

}  // namespace throng
