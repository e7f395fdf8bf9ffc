/*
 * Lays out a mask popup for one tutorial hint. Initialize finds the first layout whose type
 * matches the request, places the mask and the additional transforms by it, and switches on that
 * layout's own hint. Values in the request take precedence over those of the layout. Hints are
 * switched off both before a new one is shown and on hiding.
 */
#include "framework/ui/tutorial/CommonTutorialMaskPopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "framework/effects/behaviours/AttachedGameObject.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void CommonTutorialMaskPopup::TutorialInfos::Describe(Fields& fields) {
    fields("type", Type);
    fields("position", Position);
    fields("anchorMin", AnchorMin);
    fields("anchorMax", AnchorMax);
    fields("size", Size);
    fields("sprite", Sprite);
    fields("switchable", Switchable);
    fields("additionalTransforms", AdditionalTransforms);
}

// The override counts as a whole: {300, 0} differs from zero and replaces both components, while
// {0, 0} gives the layout's Size.
Vector2 CommonTutorialMaskPopup::TutorialInfos::ResultSize(const ICommonTutorialShowInfo& overrides) const {
    return overrides.OverrideSize != Vector2() ? overrides.OverrideSize : Size;
}

// Zero means no override here too, so a request can't ask for the anchored position {0, 0} unless
// the layout has it.
Vector2 CommonTutorialMaskPopup::TutorialInfos::ResultPosition(const ICommonTutorialShowInfo& overrides) const {
    return overrides.OverridePosition != Vector2() ? overrides.OverridePosition : Position;
}

void CommonTutorialMaskPopup::TutorialInfos::SwitchHint(bool isActive) const {
    if (Switchable)
        Switchable->SwitchActivity(isActive);
}

void CommonTutorialMaskPopup::TutorialInfos::Place(RectTransform& rect,
                                                   const ICommonTutorialShowInfo& overrides) const {
    rect.SetAnchors(AnchorMin, AnchorMax);
    rect.SetSizeDelta(ResultSize(overrides));
    rect.SetAnchoredPosition(ResultPosition(overrides));
    // Comes after the anchored position, which would otherwise move the rect away from the world
    // position again.
    if (overrides.OverrideWorldPosition != Vector3())
        rect.Object().SetPosition(overrides.OverrideWorldPosition);
}

void CommonTutorialMaskPopup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("maskPoint", _maskPoint);
    fields("maskImage", _maskImage);
    fields("backgroundAttacher", _backgroundAttacher);
    fields("infos", _infos);
}

void CommonTutorialMaskPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto hint = std::dynamic_pointer_cast<ICommonTutorialShowInfo>(data);
    if (!hint)
        return;
    SwitchHintsOff();
    const auto layout = std::ranges::find(_infos, hint->TutorialType, &TutorialInfos::Type);
    // Without a layout there is nothing to point at, so the popup closes instead of leaving the
    // player behind a mask.
    if (layout == _infos.end()) {
        ClosePopup();
        return;
    }
    _maskImage->SetSprite(layout->Sprite);
    layout->Place(*_maskPoint, *hint);
    // These get the same overrides as the mask, so a world position puts them all on one spot.
    for (const Ref<RectTransform>& rect : layout->AdditionalTransforms)
        layout->Place(*rect, *hint);
    layout->SwitchHint(true);
    // The dimmer is a child of the mask and moves with it, so it is put back once the mask has its
    // final place.
    _backgroundAttacher->Refresh();
}

void CommonTutorialMaskPopup::Hide() {
    PopupBase::Hide();
    SwitchHintsOff();
}

void CommonTutorialMaskPopup::SwitchHintsOff() const {
    for (const TutorialInfos& layout : _infos)
        layout.SwitchHint(false);
}

}  // namespace throng
