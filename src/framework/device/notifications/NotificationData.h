#pragma once

#include "engine/scene/Asset.h"
#include "framework/device/notifications/NotificationInfo.h"

#include <string_view>
#include <vector>

namespace throng {

/// The authored notification of one category.
class NotificationData : public Asset {
public:
    void Describe(Fields& fields) override;
    const NotificationInfo& GetInfo() const { return _info; }

private:
    NotificationInfo _info;
};

/// The game's notifications, by category.
class NotificationDataProvider {
public:
    void Describe(Fields& fields) { fields("localCategories", _localCategories); }
    std::vector<NotificationInfo> LocalCategoriesInfo() const;
    /// An unknown category is logged and gives an empty record.
    NotificationInfo GetNotificationInfo(std::string_view categoryId) const;

private:
    std::vector<Ref<NotificationData>> _localCategories;
};

}  // namespace throng
