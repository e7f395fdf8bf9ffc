/*
 * Answers what a skin asks for, what has been paid and whether it is owned. Requirements come from
 * the skin's own list, while ownership and payments are read from its handler.
 */
#include "framework/skins/ISkinReward.h"

#include "framework/skins/ISkinHandler.h"

#include <algorithm>

namespace throng {

SkinState ISkinReward::CurrentSkinState() const {
    // Ownership is tested first, so a skin that is worn but not owned still counts as Locked.
    if (!SkinHandler().HasResource(SkinValue(Id())))
        return SkinState::Locked;
    return IsUsed() ? SkinState::Used : SkinState::Unlocked;
}

SkinProgressInfo ISkinReward::GetInfo() const {
    return SkinGetInfos().empty() ? SkinProgressInfo() : SkinGetInfos().front();
}

SkinProgressInfo ISkinReward::GetSkinInfo(SkinGetType type) const {
    const auto found = std::ranges::find(SkinGetInfos(), type, &SkinProgressInfo::Type);
    return found == SkinGetInfos().end() ? SkinProgressInfo() : *found;
}

SkinProgressInfo ISkinReward::GetSkinProgressInfo(SkinGetType type) const {
    SkinValue query(Id());
    // The query's amount stays 0, since it only names the skin and the way to look up.
    query.Progress.Type = type;
    return SkinHandler().GetSkinProgressInfo(query);
}

bool ISkinReward::IsProgressCompleted(SkinGetType type) const {
    // A way that the skin does not list asks for 0, so it counts as completed with nothing paid.
    return GetSkinProgressInfo(type).Value >= GetSkinInfo(type).Value;
}

void ISkinReward::Collect(SkinValue info, bool shouldCollectAfterComplete) {
    info.SkinId = Id();
    // Set before any unlocking, because the Collect() that TryCollect may call takes no argument
    // and has only the skin's stored unlock type to go by.
    SetUnlockType(info.UnlockType);
    // Must precede TryCollect, which reads the total back from the handler: with 80 of 100 paid,
    // adding 20 gives 100 >= 100 and unlocks.
    SkinHandler().AddResource(info);
    if (shouldCollectAfterComplete)
        TryCollect(info.Progress.Type);
}

void ISkinReward::TryCollect(SkinGetType type) {
    if (IsProgressCompleted(type))
        Collect();
}

void ISkinReward::ResetProgressSkin() {
    SkinHandler().RemoveSkinFromProgress(Id());
}

}  // namespace throng
