#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace throng {

class Fields;
class Image;
class ISkinReward;
class Sprite;
class SwitchableUiElementBase;
class TextUniversal;

/// Show options that name the skin for a screen's progress bar.
class IUiProgressSkinInfo {
public:
    virtual ~IUiProgressSkinInfo() = default;

    /// Null when no skin is left to earn.
    virtual Ref<ISkinReward> Reward() const = 0;
};

/// The caption and the picture for one type of skin.
struct ProgressSkinInfo {
    std::string Type;
    std::string Text;
    Ref<Sprite> IllustrationSprite;
    Ref<SwitchableUiElementBase> Switchable;

    void Describe(Fields& fields);
    /// Shows this entry if it is for that type. The text and the image may be null.
    void ApplyData(std::string_view type, Ref<TextUniversal> text, Ref<Image> image) const;
    void SwitchActivity(bool isActive) const;
};

/// What both kinds of bar do with their skin.
namespace ProgressSkin {

/// The percentage that the skin asks for.
int Requirement(const ISkinReward& skin);
/// From 0 to 1. A skin that asks for nothing is full.
float FillAt(const ISkinReward& skin, int progress);
/// The number that a bar shows at that fill.
int PercentAt(const ISkinReward& skin, float fill);
/// Its locked picture until it is complete, if it has one.
Ref<Sprite> Picture(const ISkinReward& skin, bool isComplete);
/// Unlocks it, puts it on and draws the next one.
void Claim(ISkinReward& skin);
/// The inverse bar may be null.
void ShowFill(float amount, Image& bar, Ref<Image> inverseBar);

}  // namespace ProgressSkin

}  // namespace throng
