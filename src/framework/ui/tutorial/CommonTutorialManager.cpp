/*
 * Keeps one saved flag per tutorial type that says whether its hint may still be shown.
 */
#include "framework/ui/tutorial/CommonTutorialManager.h"

#include "framework/save/Stash.h"

namespace throng {

namespace {

// The key holds the enum's number, so Tutorial1 gives can_show_tutorial_2; reordering the types
// would mix up saved flags.
std::string SaveKey(CommonTutorialPopupType type) {
    return fmt::format("can_show_tutorial_{}", static_cast<int>(type));
}

}  // namespace

bool CommonTutorialManager::GetTutorialAvailable(CommonTutorialPopupType type) const {
    return Stash::Load(SaveKey(type), true);
}

void CommonTutorialManager::SetTutorialAvailable(CommonTutorialPopupType type, bool value) {
    Stash::Save(SaveKey(type), value);
    Stash::SaveCache();
}

}  // namespace throng
