#pragma once

#include "engine/base/DateTime.h"

#include <algorithm>
#include <string>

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

/// When a notification is shown, and how often.
struct NotificationTimeInfo {
    DateTime FireDate;
    int TimesToShowCount;
    TimeSpan RepeatInterval;

    explicit NotificationTimeInfo(DateTime fireDate, int timesToShow = 1, TimeSpan repeatInterval = {})
        : FireDate(fireDate), TimesToShowCount(std::max(timesToShow, 1)), RepeatInterval(repeatInterval) {}
};

}  // namespace throng
