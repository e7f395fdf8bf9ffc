#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace throng {

class CustomContentSizeFitter;
class GridLayoutGroup;
class ISkinReward;
class RectTransform;
class RewardSO;
class SkinsResourcesConfig;
class TextUniversal;

/// What one titled grid of a shop's page offers.
struct ShopSubsectionBaseInfo {
    std::string SubsectionName;
    std::vector<Ref<RewardSO>> SubsectionSkins;
    /// With no skins listed above, every skin that this configuration offers.
    Ref<SkinsResourcesConfig> SkinsConfig;
    /// (0, h) sets only the height, and zero keeps the template's size.
    Vector2 Size{};

    void Describe(Fields& fields);

    /// The entries that are skins, in order.
    std::vector<Ref<ISkinReward>> SubsectionSkinsRewards() const;
};

/// A titled grid of skin buttons.
class ShopSubsectionBase : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const std::string& text, Vector2 size);
    /// The grid places the buttons in the frame of the first activation, and may then be switched off.
    void SwitchActivity(bool isActive);

    Ref<SceneObject> ShopElementsRoot() const { return _shopElementsRoot; }
    Ref<RectTransform> RootRectTransform() const;

private:
    Ref<TextUniversal> _sectionText;  ///< Optional.
    bool _shouldDisableGrid = true;
    Ref<GridLayoutGroup> _gridLayout;
    Ref<SceneObject> _shopElementsRoot;
    Ref<RectTransform> _rootRectTransform;
    Ref<CustomContentSizeFitter> _customContentSizeFitter;  ///< Optional; it overrules the size.
};

}  // namespace throng
