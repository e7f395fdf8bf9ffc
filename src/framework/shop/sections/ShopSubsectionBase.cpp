/*
 * Resolves which skins a subsection offers, and sets up the title, size and grid of its object.
 * ShopSection reads the skins to make the buttons, calls Initialize once they are in place, and
 * calls SwitchActivity whenever the page is shown or left.
 */
#include "framework/shop/sections/ShopSubsectionBase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/data/Fields.h"
#include "framework/core/time/DelayManager.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/skins/ISkinReward.h"
#include "framework/skins/SkinsResourcesConfig.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/scroll/CustomContentSizeFitter.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void ShopSubsectionBaseInfo::Describe(Fields& fields) {
    fields("subsectionName", SubsectionName);
    fields("subsectionSkins", SubsectionSkins);
    fields("skinsConfig", SkinsConfig);
    fields("size", Size);
}

std::vector<Ref<ISkinReward>> ShopSubsectionBaseInfo::SubsectionSkinsRewards() const {
    // Listed skins win outright: the configuration is read only when the list is empty, and the
    // two are never merged. With neither, the result is empty.
    const auto& entries = SubsectionSkins.empty() && SkinsConfig ? SkinsConfig->AvailableSkins : SubsectionSkins;
    std::vector<Ref<ISkinReward>> skins;
    for (const Ref<RewardSO>& entry : entries) {
        if (const Ref<ISkinReward> skin = entry.As<ISkinReward>())
            skins.push_back(skin);
    }
    return skins;
}

void ShopSubsectionBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sectionText", _sectionText);
    fields("shouldDisableGrid", _shouldDisableGrid);
    fields("gridLayout", _gridLayout);
    fields("shopElementsRoot", _shopElementsRoot);
    fields("rootRectTransform", _rootRectTransform);
    fields("customContentSizeFitter", _customContentSizeFitter);
}

void ShopSubsectionBase::Initialize(const std::string& text, Vector2 size) {
    if (_sectionText)
        _sectionText->SetText(text);
    if (_customContentSizeFitter) {
        _customContentSizeFitter->SetDirty(true);
        return;
    }
    const Ref<RectTransform> rect = RootRectTransform();
    // Keeps the template's size along an axis the given size leaves at zero. For (0, 300) on a
    // template of (400, 200), the normalized size is (0, 1), so (1, 0) * (400, 200) + (0, 300)
    // gives (400, 300).
    rect->SetSizeDelta(size + (Vector2(1) - Normalized(size)) * rect->SizeDelta());
}

void ShopSubsectionBase::SwitchActivity(bool isActive) {
    // Once the grid is off, later activations schedule nothing. If the page was left too early,
    // the grid stays enabled and the next activation tries again.
    if (isActive && _shouldDisableGrid && _gridLayout->IsEnabled())
        DelayManager::Instance()->ExecuteInOneFrame(Bind(_gridLayout, [grid = _gridLayout] {
            // The page may have been left again before the canvas was laid out.
            if (grid->IsActiveAndEnabled())
                grid->SetEnabled(false);
        }));
}

Ref<RectTransform> ShopSubsectionBase::RootRectTransform() const {
    return OrOwn(_rootRectTransform, *this);
}

}  // namespace throng
