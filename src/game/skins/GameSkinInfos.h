#pragma once

#include "framework/skins/looks/SkinLooks.h"
#include "game/settings/CharacterColorType.h"

namespace throng {

class AnimationClip;
class CloaksSkinReward;
class HatsSkinReward;

/// A full-body set, with the colour, hat and cloak that go with it.
class LocalRendererSkinInfo : public RendererSkinInfo {
public:
    CharacterColorType ColorType = CharacterColorType::None;  ///< None leaves the colour alone.
    Ref<HatsSkinReward> Hat;
    Ref<CloaksSkinReward> Cloak;

    void Describe(Fields& fields) override;
};

/// A colour for the player's characters.
class ColorSkinInfo : public SkinInfo {
public:
    throng::CharacterColorType CharacterColorType = throng::CharacterColorType::None;

    void Describe(Fields& fields) override;
};

/// The move that finishes a fight.
class FatalitySkinInfo : public SkinInfo {
public:
    Ref<throng::AnimationClip> AnimationClip;

    void Describe(Fields& fields) override;
};

/// A look that holds attached objects.
class AttachedObjectSkinInfo : public SkinInfo {
public:
    throng::ObjectSkinInfo ObjectSkinInfo;

    void Describe(Fields& fields) override;
};

}  // namespace throng
