/*
 * Covers the notification manager where notifications are not supported, and the events it raises
 * on starting. One test registers a known and an unknown category and reads the log; the other
 * subscribes to the events before the manager becomes active.
 */
#include "framework/device/notifications/NotificationManager.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::HasSubstr;
using Notifications = FrameworkTest;

TEST_F(Notifications, ADesktopRefusesThemAndAnUnknownCategoryIsReported) {
    AddFile("Gift.asset", "{type: NotificationData, categoryIdentifier: gift}");
    AddFile("Notifications.prefab", "components: {NotificationManager: {dataProvider: {localCategories: [Gift]}}}");
    Boot();
    const auto first = Spawn<NotificationManager>("Notifications");
    // A second copy must not take the place of the first.
    Spawn("Notifications");
    ASSERT_EQ(NotificationManager::I(), first);

    first->RegisterNotification("gift", NotificationTimeInfo(TestDevice().Clock));
    first->RegisterNotification("nudge", NotificationTimeInfo(TestDevice().Clock));

    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("category: nudge")));
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(HasSubstr("category: gift"))));
    // One error for each request: the platform refusal applies to the known category as well,
    // while the category message concerns only the unknown one.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(2, "NOTIFICATIONS WORK ONLY ON IOS AND ANDROID"));
}

TEST_F(Notifications, TheRegistrarsReportsArePassedOn) {
    Boot();
    const Ref<SceneObject> object = CreateObject("Notifications");
    // Keeps the new component from starting until both handlers are attached. Its reports come on
    // activation, so later subscribers would miss them.
    object->SetActive(false);
    const auto manager = object->AddComponent<NotificationManager>();
    std::string reports;
    manager->AppLaunchFromPushDetected += Unowned([&] { reports += "launch "; });
    manager->RuntimePushDetected += Unowned([&] { reports += "runtime"; });
    object->SetActive(true);

    EXPECT_EQ(reports, "launch runtime");
}

}  // namespace

}  // namespace throng
