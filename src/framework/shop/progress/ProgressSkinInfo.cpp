/*
 * Pairs a skin type with the text, picture and switchable that present it, and holds the
 * arithmetic and steps for a skin won by progress. An entry writes its text and picture only if
 * its type matches the skin's; otherwise it just switches its own part off. The fill helpers turn
 * a count of progress into a fraction of the requirement, and a fraction back into a number.
 */
#include "framework/shop/progress/ProgressSkinInfo.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void ProgressSkinInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("text", Text);
    fields("illustrationSprite", IllustrationSprite);
    fields("switchable", Switchable);
}

void ProgressSkinInfo::ApplyData(std::string_view type, Ref<TextUniversal> text, Ref<Image> image) const {
    // An entry without a type is passed over, so its switchable is turned neither on nor off.
    if (Type.empty())
        return;
    const bool isMatch = Type == type;
    if (isMatch && text)
        text->SetText(Text);
    if (isMatch && image)
        image->SetSprite(IllustrationSprite);
    SwitchActivity(isMatch);
}

void ProgressSkinInfo::SwitchActivity(bool isActive) const {
    if (Switchable)
        Switchable->SwitchActivity(isActive);
}

namespace ProgressSkin {

int Requirement(const ISkinReward& skin) {
    return skin.GetSkinInfo(SkinGetType::PercentProgress).Value;
}

float FillAt(const ISkinReward& skin, int progress) {
    const int required = Requirement(skin);
    // With 50 required, 25 gives 0.5 and 60 is clamped to 1. A requirement of zero or less counts
    // as full, which also avoids dividing by zero.
    return required > 0 ? Clamp01(static_cast<float>(progress) / static_cast<float>(required)) : 1;
}

// The result is in units of the requirement: a fill of 0.5 gives 25 when 50 are required. The
// scale is 100 only when nothing is required.
int PercentAt(const ISkinReward& skin, float fill) {
    const int required = Requirement(skin);
    return RoundToInt(fill * static_cast<float>(required > 0 ? required : 100));
}

Ref<Sprite> Picture(const ISkinReward& skin, bool isComplete) {
    return isComplete || !skin.InactiveSprite() ? skin.GetSprite() : skin.InactiveSprite();
}

void Claim(ISkinReward& skin) {
    skin.Collect();
    skin.Use();
    skin.ResetProgressSkin();
}

void ShowFill(float amount, Image& bar, Ref<Image> inverseBar) {
    bar.SetFillAmount(amount);
    if (inverseBar)
        inverseBar->SetFillAmount(1 - amount);
}

}  // namespace ProgressSkin

}  // namespace throng
