#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// What a notification of one category says and how it looks.
struct NotificationInfo {
    std::string NotificationId;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::string CategoryIdentifier;
    std::string Data;
    bool ShowBadge = false;
    std::string ChannelName;
    std::string ChannelDescription;
    std::string LargeIconId;
    std::string SmallIconId;
};

class NotificationData : public Asset {
public:
    void Describe(Fields& fields) override;
    const NotificationInfo& GetInfo() const { return _info; }

private:
    NotificationInfo _info;
};

/// When a notification is shown, and how often.
struct NotificationTimeInfo {
    DateTime FireDate;
    int TimesToShowCount;
    TimeSpan RepeatInterval;

    explicit NotificationTimeInfo(DateTime fireDate, int timesToShow = 1, TimeSpan repeatInterval = {})
        : FireDate(fireDate), TimesToShowCount(std::max(timesToShow, 1)), RepeatInterval(repeatInterval) {}
};

/// The game's notifications, by category.
class NotificationDataProvider {
public:
    void Describe(Fields& fields) { fields("localCategories", _localCategories); }
    /// An unknown category is logged and gives an empty record.
    NotificationInfo GetNotificationInfo(std::string_view categoryId) const;

private:
    std::vector<Ref<NotificationData>> _localCategories;
};

}  // namespace throng
