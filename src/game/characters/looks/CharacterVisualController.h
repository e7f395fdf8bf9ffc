#pragma once

#include "framework/skins/looks/CharacterSkinControllerBase.h"
#include "game/characters/CharacterTeam.h"
#include "game/settings/CharacterColorType.h"

namespace throng {

class CharacterObjectsSkinController;
class CharacterSkinController;
class DefaultSkinReward;
class ISkinReward;
class LocalRendererSkinInfo;
struct CharacterColorInfo;

/// Dresses and paints a character, handing each look to the controller that can apply it.
class CharacterVisualController : public CharacterSkinControllerBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) override;
    void ClearSkin() override;

    /// None leaves the body as it is.
    void ApplyColorType(CharacterColorType colorType, const CharacterColorInfo& colorInfo);
    /// None stands for the colour skin in use.
    void TryRefreshColor(CharacterColorType type);
    void ClearObjects();
    /// Puts on the gloves in use.
    void SetGloves();

    CharacterTeam Team() const { return _team; }
    void SetTeam(CharacterTeam team) { _team = team; }

private:
    void ApplySkinInfo(Ref<SkinInfo> info);
    void Wear(Ref<ISkinReward> skin);
    void WearAccessoriesOf(const LocalRendererSkinInfo& set);

    Ref<CharacterSkinController> _characterSkinController;
    Ref<CharacterObjectsSkinController> _objectsSkinController;
    bool _shouldApplyOnlyForPlayer = false;  ///< Keeps the skins from changing its colour.
    Ref<DefaultSkinReward> _defaultSkin;
    bool _isProgressSkin = false;  ///< Shows a set with its own hat and cloak, not the player's.

    CharacterTeam _team = CharacterTeam::None;
    RendererSkinInfo _paint;  ///< The look that colours the body; the skin controller refers to it.
};

}  // namespace throng
