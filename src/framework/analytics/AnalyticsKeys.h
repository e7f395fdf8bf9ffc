/*
 * Gathers the strings used in analytics so that callers need not repeat literals. They are grouped
 * by subject, and names such as Parameters, Values and Result recur in several groups, so the
 * enclosing namespace decides which string is meant. Renaming a constant leaves the data as it is,
 * but changing its text changes what is sent. The texts are character pointers, so comparing two
 * with == compares addresses, not contents.
 */
#pragma once

namespace throng {

/// The whole analytics vocabulary: event names, parameter names and fixed values.
namespace AnalyticsKeys {

// Has the same text as Skins::UnlockSkinTypes::Default but is a separate constant; changing one
// leaves the other.
inline constexpr auto Default = "default";

namespace Levels {
inline constexpr auto LevelStart = "level_start";
inline constexpr auto LevelFinish = "level_finish";

namespace Parameters {
// The constant's name and its text differ here: Level gives "level_name", while Number gives
// "level_number".
inline constexpr auto Level = "level_name";
inline constexpr auto Number = "level_number";
inline constexpr auto Count = "level_count";
inline constexpr auto Loop = "level_loop";
inline constexpr auto Type = "level_type";
inline constexpr auto Diff = "level_diff";
inline constexpr auto Random = "level_random";
// Within Parameters, GameMode means this string; outside it, Levels::GameMode is the namespace of
// the values.
inline constexpr auto GameMode = "game_mode";
inline constexpr auto Result = "result";
inline constexpr auto Time = "time";
inline constexpr auto Progress = "progress";
inline constexpr auto Score = "score";
}  // namespace Parameters

namespace Values {
// Values for the Result parameter, as in the pair "result" and "win".
inline constexpr auto Win = "win";
inline constexpr auto Lose = "lose";
inline constexpr auto Leave = "leave";
// Sent as "restart", so look for that word in the data and not for "reload".
inline constexpr auto Reload = "restart";
}  // namespace Values

namespace GameMode {
inline constexpr auto Classic = "classic";
}

namespace LevelDifficulties {
inline constexpr auto Easy = "easy";
inline constexpr auto Normal = "normal";
inline constexpr auto Hard = "hard";
}  // namespace LevelDifficulties
}  // namespace Levels

namespace RateUs {
inline constexpr auto RateUsEvent = "rate_us";

namespace Parameters {
inline constexpr auto Reason = "show_reason";
// Differs from the plain "result" of the Levels and Ads groups, so the three are not
// interchangeable.
inline constexpr auto Result = "rate_result";
}  // namespace Parameters

namespace Values {
// The only number in the vocabulary; as a parameter's value it is an int and not text.
inline constexpr int CloseMark = 0;
inline constexpr auto IdleShow = "idle_show";
inline constexpr auto IdleShowRepeat = "idle_show_repeat";
}  // namespace Values
}  // namespace RateUs

namespace Ads {
inline constexpr auto VideoAdsAvailable = "video_ads_available";
inline constexpr auto VideoAdsStarted = "video_ads_started";
inline constexpr auto VideoAdsWatch = "video_ads_watch";

namespace Parameters {
// Inside this namespace the unqualified name AdType means this string and hides the enum of the
// same name.
inline constexpr auto AdType = "ad_type";
inline constexpr auto Placement = "placement";
inline constexpr auto Result = "result";
inline constexpr auto Connection = "connection";
}  // namespace Parameters

namespace AdTryShowResult {
// These values speak of availability, while those of AdShowedResult speak of the show itself.
inline constexpr auto Success = "success";
inline constexpr auto NotAvailable = "not_available";
}  // namespace AdTryShowResult

namespace AdShowedResult {
inline constexpr auto Watched = "watched";
inline constexpr auto Canceled = "canceled";
inline constexpr auto Clicked = "clicked";
inline constexpr auto Start = "start";
}  // namespace AdShowedResult

namespace Placement {
// Not a full list of placements: others, such as "debug_test", are default values of fields in
// their own classes.
inline constexpr auto SkipDailyMission = "skip_daily_mission";
}
}  // namespace Ads

namespace Skins {
// This group has no Parameters namespace, so its five names stand side by side.
inline constexpr auto SkinUnlock = "skin_unlock";
inline constexpr auto SkinType = "skin_type";
inline constexpr auto SkinName = "skin_name";
inline constexpr auto SkinRarity = "skin_rarity";
inline constexpr auto UnlockType = "unlock_type";

namespace UnlockSkinTypes {
inline constexpr auto Default = "default";
inline constexpr auto RandomAds = "random_ads";
inline constexpr auto SpecificAds = "specific_ads";
inline constexpr auto RandomCurrency = "random_currency";
inline constexpr auto SpecificCurrency = "specific_currency";
inline constexpr auto PercentProgress = "percent_progress";
inline constexpr auto ChestRoom = "chest_room";
inline constexpr auto FacebookFollow = "facebook_follow";
inline constexpr auto InstagramFollow = "instagram_follow";
inline constexpr auto TwitterFollow = "twitter_follow";
}  // namespace UnlockSkinTypes
}  // namespace Skins

namespace AdRevenue {
// Ad revenue goes under the name "purchase", which the constant's name does not reveal.
inline constexpr auto EventName = "purchase";

namespace Parameters {
// These names use camel case, unlike the snake case above. They match the fields of
// AnalyticsAdRevenueInfo, except that MediationNetworkType has no key.
inline constexpr auto AdUnitIdentifier = "adUnitIdentifier";
inline constexpr auto Currency = "currency";
inline constexpr auto NetworkName = "networkName";
inline constexpr auto Value = "value";
inline constexpr auto Location = "location";
inline constexpr auto Placement = "placement";
}  // namespace Parameters
}  // namespace AdRevenue

}  // namespace AnalyticsKeys

}  // namespace throng
