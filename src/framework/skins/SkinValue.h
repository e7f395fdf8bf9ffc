#pragma once

#include <string>

namespace throng {

class Fields;

/// The ways in which a skin can be unlocked or paid towards.
enum class SkinGetType {
    MainCurrency = 0,
    PremiumCurrency = 1,
    ChestRoom = 2,
    Days = 3,
    Level = 4,
    Ads = 5,
    PercentProgress = 6,
    None = 7,
    FacebookFollow = 9,
    InstagramFollow = 10,
    TwitterFollow = 11,
};

enum class SkinState { Locked, Unlocked, Used };

namespace SkinRarity {
inline constexpr auto Common = "common";
inline constexpr auto Epic = "epic";
}  // namespace SkinRarity

namespace SkinTypes {
inline constexpr auto Default = "default";
inline constexpr auto Sets = "sets";
inline constexpr auto Hat = "hat";
inline constexpr auto Hair = "hair";
inline constexpr auto Cloak = "cloak";
inline constexpr auto Gloves = "glove";
inline constexpr auto Fatality = "fatality";
}  // namespace SkinTypes

/// An amount on one way of unlocking: what a skin asks for, or what has been paid so far.
struct SkinProgressInfo {
    SkinGetType Type = SkinGetType::MainCurrency;
    int Value = 0;

    void Describe(Fields& fields);
};

/// A request to a skin handler: to add that progress to a skin, or, with a progress of 0, to unlock it.
struct SkinValue {
    std::string SkinId;
    SkinProgressInfo Progress;
    std::string UnlockType;  ///< How the skin was obtained, for analytics.

    SkinValue() = default;
    explicit SkinValue(std::string skinId);
    SkinValue(int value, SkinGetType type, std::string unlockType);

    void Describe(Fields& fields);
};

}  // namespace throng
