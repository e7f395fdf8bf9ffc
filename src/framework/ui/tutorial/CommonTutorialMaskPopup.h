#pragma once

#include "framework/ui/screens/PopupBase.h"
#include "framework/ui/tutorial/CommonTutorialShowInfo.h"

namespace throng {

class AttachedGameObject;
class Image;
class RectTransform;
class Sprite;
class SwitchableUiElementBase;

/// Dims the screen except for the spot that a hint is about.
class CommonTutorialMaskPopup : public PopupBase {
public:
    /// The layout of one hint.
    struct TutorialInfos {
        CommonTutorialPopupType Type = CommonTutorialPopupType::None;
        Vector2 Position;
        Vector2 AnchorMin{0.5f};
        Vector2 AnchorMax{0.5f};
        Vector2 Size;
        Ref<throng::Sprite> Sprite;
        Ref<SwitchableUiElementBase> Switchable;               ///< The hint's own texts and pictures, if any.
        std::vector<Ref<RectTransform>> AdditionalTransforms;  ///< Placed as the mask is.

        void Describe(Fields& fields);
        Vector2 ResultSize(const ICommonTutorialShowInfo& overrides) const;
        Vector2 ResultPosition(const ICommonTutorialShowInfo& overrides) const;
        void SwitchHint(bool isActive) const;
        void Place(RectTransform& rect, const ICommonTutorialShowInfo& overrides) const;
    };

    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;

protected:
    void Hide() override;

private:
    void SwitchHintsOff() const;

    Ref<RectTransform> _maskPoint;
    Ref<Image> _maskImage;
    Ref<AttachedGameObject> _backgroundAttacher;  ///< Holds the dimmer, a child of the mask, in place on the screen.
    std::vector<TutorialInfos> _infos;
};

}  // namespace throng
