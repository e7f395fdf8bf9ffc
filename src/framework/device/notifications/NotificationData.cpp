/*
 * Turns authored notification assets into plain records and finds one by its category. The search
 * runs over a fresh list of copies, so the caller's record is independent of the assets.
 */
#include "framework/device/notifications/NotificationData.h"

namespace throng {

// NotificationInfo has no Describe of its own, so a field added to it stays undescribed until it
// gets a line here.
void NotificationData::Describe(Fields& fields) {
    fields("notificationId", _info.NotificationId);
    fields("title", _info.Title);
    fields("subtitle", _info.Subtitle);
    fields("body", _info.Body);
    fields("categoryIdentifier", _info.CategoryIdentifier);
    fields("data", _info.Data);
    fields("showBadge", _info.ShowBadge);
    fields("channelName", _info.ChannelName);
    fields("channelDescription", _info.ChannelDescription);
    fields("largeIconId", _info.LargeIconId);
    fields("smallIconId", _info.SmallIconId);
}

std::vector<NotificationInfo> NotificationDataProvider::LocalCategoriesInfo() const {
    std::vector<NotificationInfo> infos;
    for (const Ref<NotificationData>& category : _localCategories)
        infos.push_back(category->GetInfo());
    return infos;
}

NotificationInfo NotificationDataProvider::GetNotificationInfo(std::string_view categoryId) const {
    for (const NotificationInfo& info : LocalCategoriesInfo()) {
        // With two records of one category, the first in list order wins.
        if (info.CategoryIdentifier == categoryId)
            return info;
    }
    Log::Warning("Trying to find category: {} that doesn't exist in config", categoryId);
    return {};
}

}  // namespace throng
